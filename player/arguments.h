#pragma once

#include <chrono>

#include "engine/platform/host.h"

namespace player {

/// One launch: what the host hands over, and the chance and date that it runs with.
struct Launch {
  engine::Host::Extras extras;
  std::filesystem::path dataFolder;
  uint32_t seed = 0;
  std::chrono::year_month_day today{};
};

/// Exits with a message and `EX_USAGE` on a bad command line, as when no scene is named but in a
/// `driven` run, which alone may choose the seed and date.
Launch ParseArguments(int argc, char** argv, bool driven);

}  // namespace player
