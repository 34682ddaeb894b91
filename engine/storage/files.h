#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Whether `path` names a regular file. Never throws, however odd the path.
bool FileExists(const std::filesystem::path& path);

/// Nothing when the file is missing, unreadable or longer than `maxBytes`.
std::optional<std::string> ReadFile(const std::filesystem::path& path, size_t maxBytes = 64 << 20);

/// Writes aside, syncs and renames, so that a kill or a full disk leaves the old file whole.
/// Makes the folder if need be. Logs and returns false on failure.
[[nodiscard]] bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// Whether outside text can be put after a folder's path without choosing another folder.
bool IsPlainFileName(std::string_view name);

/// Whether `path`, once links and ".." are followed, lies inside `folder`.
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder);

}  // namespace engine
