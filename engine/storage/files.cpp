/*
 * Reads files whole, replaces them by way of a synced second file, and checks names and paths,
 * reporting filesystem errors in the return value.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

bool WriteAndSync(const fs::path& path, std::string_view bytes) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file < 0) return false;
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) break;
    // A write may take only part: of 10 bytes with 4 written, the last 6 go round again. A call
    // interrupted by a signal is repeated too.
    if (written > 0) bytes.remove_prefix(written);
  }
  const bool whole = bytes.empty() && fsync(file) == 0;
  // Closing comes first in the condition, so that the descriptor is released even when writing
  // failed.
  return close(file) == 0 && whole;
}

}  // namespace

bool FileExists(const fs::path& path) {
  std::error_code ignored;
  // The system call would stop at a zero byte and look up a shorter path.
  return path.native().find('\0') == std::string::npos && fs::is_regular_file(path, ignored);
}

std::optional<std::string> ReadFile(const fs::path& path, size_t maxBytes) {
  std::error_code problem;
  const auto size = fs::file_size(path, problem);
  if (problem || size > maxBytes) return std::nullopt;
  std::string bytes(size, '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), size)) return std::nullopt;
  return bytes;
}

bool ReplaceFile(const fs::path& path, std::string_view bytes) {
  std::error_code ignored;
  fs::create_directories(path.parent_path(), ignored);
  // In the same folder, as rename cannot cross filesystems. The process id keeps two processes
  // from sharing one file aside.
  const fs::path aside = fmt::format("{}.{}.new", path.string(), getpid());
  if (WriteAndSync(aside, bytes) && rename(aside.c_str(), path.c_str()) == 0) return true;
  Log("Could not save {}: {}", path.string(), std::strerror(errno));
  fs::remove(aside, ignored);
  return false;
}

bool IsPlainFileName(std::string_view name) {
  using namespace std::string_view_literals;
  return name.find_first_of("/\\\0"sv) == name.npos;
}

bool IsInside(const fs::path& path, const fs::path& folder) {
  std::error_code badPath, badFolder;
  const fs::path inner = fs::canonical(path, badPath), outer = fs::canonical(folder, badFolder);
  // Compared by whole path components, so /a/bc is not inside /a/b, while a folder is inside
  // itself. A path that does not exist gives false.
  return !badPath && !badFolder && std::ranges::mismatch(outer, inner).in1 == outer.end();
}

}  // namespace engine
