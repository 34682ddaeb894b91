#include "activities/physics/gem-grid/gem_levels.h"

#include <fmt/format.h>
#include <algorithm>

namespace activities::physics {

std::set<int> GemNumbers(const GemLevel& level) {
  const int low = static_cast<int>(level.range.x), top = static_cast<int>(level.range.y);
  std::set<int> numbers{top};
  for (int n = low; n < top; ++n) numbers.insert(n);
  for (int n = static_cast<int>(level.newGems.x); n < static_cast<int>(level.newGems.y); ++n)
    numbers.insert(n);
  return numbers;
}

std::string LevelFault(const GemLevel& level, int gems, int pictures, int minWordLength) {
  const int low = static_cast<int>(level.range.x), top = static_cast<int>(level.range.y);
  const int newLow = static_cast<int>(level.newGems.x), newHigh = static_cast<int>(level.newGems.y);
  // A gem of 0 would ask for a product of 0, which leaves no wrong answers to draw.
  if (low < 1 || low >= top) return "its board needs numbers from 1 up to a higher top number";
  if (newLow < 1 || newLow >= newHigh) return "its new gems need a range of numbers from 1 up";
  if (top >= pictures || newHigh > pictures) return "some of its numbers have no gem picture";
  // However the gems fall, some number shows on more gems than a selection must exceed, and the
  // gaps of the grid let a finger reach them all.
  const auto kinds = static_cast<int>(GemNumbers(level).size());
  if (gems <= kinds * minWordLength)
    return fmt::format("{} gems of {} numbers may leave no run of {} alike", gems, kinds,
                       minWordLength + 1);
  return {};
}

int StoredLevel(int stored, int totalLevels) { return std::clamp(stored, 0, totalLevels); }

bool SameNumbers(const std::vector<std::string>& run) {
  return std::ranges::adjacent_find(run, std::ranges::not_equal_to{}) == run.end();
}

}  // namespace activities::physics
