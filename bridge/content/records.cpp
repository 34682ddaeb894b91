/*
 * Formats the current local time as a date and a time.
 */
#include "bridge/content/records.h"

#include <fmt/chrono.h>

namespace content {

std::string LocalDateAndTime() {
  return fmt::format("{:%x %X}", fmt::localtime(std::time(nullptr)));
}

}  // namespace content
