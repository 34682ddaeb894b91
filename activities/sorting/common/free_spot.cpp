#include "activities/sorting/common/free_spot.h"

#include <tuple>

namespace activities {

using namespace engine;

Vec2 NearestFreeSpot(Vec2 wanted, Vec2 size, const Rect& allowed, std::span<const Rect> taken) {
  constexpr int kColumns = 60, kRows = 20;
  const auto cost = [&](Vec2 spot) {
    // Squared, so that many small overlaps are preferred to one box being buried.
    float covered = 0;
    for (const Rect& other : taken) {
      const Rect overlap = Rect::Around(spot, size).Intersect(other);
      const float area = overlap.Empty() ? 0 : overlap.Size().x * overlap.Size().y;
      covered += area * area;
    }
    return std::pair(covered, glm::distance(spot, wanted));
  };

  Vec2 best = allowed.Clamp(wanted);
  auto lowest = cost(best);
  for (int row = 0; row <= kRows; ++row) {
    for (int column = 0; column <= kColumns; ++column) {
      const Vec2 spot = allowed.At(Vec2(column, row) / Vec2(kColumns, kRows));
      if (const auto here = cost(spot); here < lowest)
        std::tie(best, lowest) = std::pair(spot, here);
    }
  }
  return best;
}

}  // namespace activities
