#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace engine {

/// The files of a zip archive, by name.
using Archive = std::map<std::string, std::string>;

/// Throws when the file is not a whole zip archive or unpacks to more than `maxBytes`.
Archive ReadArchive(const std::filesystem::path& file, size_t maxBytes);
void WriteArchive(const std::filesystem::path& file, const Archive& archive);

}  // namespace engine
