/*
 * Sends log lines to the captured sink, or to standard error when that is empty. Each capture puts
 * back the sink it replaced, so nested captures must end in reverse order.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

LogCapture::Sink captured;

void WriteToStandardError(LogLevel level, std::string_view line) {
  // Some lines come every frame; once is enough for whoever reads along.
  static std::string previous;
  // Only the text is compared, so the same words at another level are dropped too.
  if (std::exchange(previous, line) == line) return;
  const char* label = level == LogLevel::error     ? "error: "
                      : level == LogLevel::warning ? "warning: "
                                                   : "";
  std::fprintf(stderr, "%s%s\n", label, previous.c_str());
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
  captured ? captured(level, line) : WriteToStandardError(level, line);
}

LogCapture::LogCapture(Sink sink) : previous_(std::exchange(captured, std::move(sink))) {}
LogCapture::~LogCapture() { captured = std::move(previous_); }

}  // namespace engine
