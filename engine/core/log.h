#pragma once

#include <fmt/core.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// `error` is kept for faults of the program itself; bad input is reported as `info`.
enum class LogLevel { info, warning, error };

void WriteLog(LogLevel level, std::string_view line);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::info, fmt::format(format, std::forward<Args>(args)...));
}

/// Takes the log's lines in place of standard error for as long as it lives.
class LogCapture {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;
  explicit LogCapture(Sink sink);
  LogCapture(const LogCapture&) = delete;
  ~LogCapture();

 private:
  Sink previous_;
};

/// What the engine throws when it is asked for something that is not there or cannot be.
class Error : public std::runtime_error {
 public:
  template <class... Args>
  explicit Error(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// Throws `complaint` unless `holds`.
inline void Require(bool holds, std::string_view complaint) {
  if (!holds) throw Error("{}", complaint);
}

/// Runs game code so that a fault in it costs one call and a log line, never the child's game.
template <class Call>
void Guarded(std::string_view where, Call&& call) {
  try {
    call();
  } catch (const std::exception& fault) {
    WriteLog(LogLevel::error, fmt::format("{}: {}", where, fault.what()));
  }
}

}  // namespace engine
