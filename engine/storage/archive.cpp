/*
 * Unpacks a whole zip archive into a map from name to bytes, and packs such a map into a file,
 * through libzip. Both ways get their handle from one helper whose owner discards the archive when
 * dropped, so a throw part way frees it without writing. New entries reach the disk only when the
 * writer's final close succeeds.
 */
#include "engine/storage/archive.h"

#include <zip.h>

#include <memory>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr zip_int64_t kMaxEntries = 4096;

auto Open(const std::filesystem::path& file, int flags) {
  std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open(file.c_str(), flags, nullptr),
                                                     zip_discard);
  Require(zip != nullptr, "it cannot be opened as a zip archive");
  return zip;
}

}  // namespace

Archive ReadArchive(const std::filesystem::path& file, size_t maxBytes) {
  const auto zip = Open(file, ZIP_RDONLY);
  const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
  Require(count <= kMaxEntries, "it has too many entries");

  Archive archive;
  for (zip_int64_t index = 0; index < count; ++index) {
    zip_stat_t entry;
    Require(zip_stat_index(zip.get(), index, 0, &entry) == 0, "an entry is damaged");
    Require(entry.size <= maxBytes, "it is too large");
    // The limit covers the sum of the entries: with 100 bytes allowed, one of 60 leaves 40 and a
    // second of 50 is refused. The check above keeps this from wrapping below zero.
    maxBytes -= entry.size;

    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> reader(
        zip_fopen_index(zip.get(), index, 0), zip_fclose);
    // Asking for one byte too many catches a size that lies, and makes the checksum be checked.
    std::string bytes(entry.size + 1, '\0');
    const zip_int64_t read = reader ? zip_fread(reader.get(), bytes.data(), bytes.size()) : -1;
    Require(read == static_cast<zip_int64_t>(entry.size) &&
                zip_fread(reader.get(), &bytes.back(), 1) == 0,
            "an entry is damaged");
    bytes.pop_back();
    archive[entry.name] = std::move(bytes);
  }
  return archive;
}

void WriteArchive(const std::filesystem::path& file, const Archive& archive) {
  auto zip = Open(file, ZIP_CREATE | ZIP_TRUNCATE);
  for (const auto& [name, bytes] : archive) {
    // The final 0 leaves the bytes with `archive`. libzip reads them in zip_close, so they must
    // stay in place until then.
    zip_source_t* source = zip_source_buffer(zip.get(), bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(zip.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8);
    Require(index >= 0, zip_strerror(zip.get()));
    // Pictures and sounds are compressed already.
    if (!name.ends_with(".json")) zip_set_file_compression(zip.get(), index, ZIP_CM_STORE, 0);
  }
  // A failed close leaves the handle open, so its message can be read and `zip` still discards it.
  if (zip_close(zip.get()) != 0) throw Error("{}", zip_strerror(zip.get()));
  static_cast<void>(zip.release());  // Closing freed it.
}

}  // namespace engine
