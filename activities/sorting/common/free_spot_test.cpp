/*
 * Checks NearestFreeSpot by crowding a small board box by box, then by giving it sizes and boards
 * that are zero, tiny, huge or infinite.
 */
#include "activities/sorting/common/free_spot.h"

#include <gtest/gtest.h>

#include <limits>

namespace activities {
namespace {

using engine::Rect;
using engine::Vec2;

TEST(FreeSpot, BoxesKeepClearOfEachOtherWhileThereIsRoomAndThenShareItFairly) {
  const Vec2 size{10, 10};
  // These bounds hold the centres of boxes, so the boxes themselves may cover 0 to 100 by 0 to 50.
  const Rect allowed{{5, 5}, {95, 45}};  // Room for 9 x 4 boxes.
  std::vector<Rect> taken;
  const auto place = [&] {
    const Vec2 spot = NearestFreeSpot({50, 25}, size, allowed, taken);
    EXPECT_EQ(allowed.Clamp(spot), spot);
    // The next call has to keep clear of this box too.
    taken.push_back(Rect::Around(spot, size));
  };
  for (int box = 0; box < 36; ++box) place();
  for (size_t box = 0; box < taken.size(); ++box) {
    for (size_t other = 0; other < box; ++other)
      EXPECT_TRUE(taken[box].Intersect(taken[other]).Empty()) << box << " covers " << other;
  }
  EXPECT_EQ(taken.front().Center(), Vec2(50, 25)) << "the first goes where it was wanted";

  place();
  for (size_t other = 0; other + 1 < taken.size(); ++other) {
    const Vec2 overlap = taken.back().Intersect(taken[other]).Size();
    // A box wholly covered would share 10 x 10 = 100. Sides are clamped first, since two negative
    // ones would multiply to a positive area.
    EXPECT_LT(std::max(overlap.x, 0.f) * std::max(overlap.y, 0.f), 100) << "no box is buried";
  }
}

// A damaged scene may give a token of no size, or a board beyond measure.
TEST(FreeSpot, OddSizesStillGiveASpotOnTheBoard) {
  const float inf = std::numeric_limits<float>::infinity();
  // The second box covers everything, so no box with an area finds a free spot.
  const std::vector<Rect> taken{{{0, 0}, {10, 10}}, {{-inf, -inf}, {inf, inf}}};
  for (const auto& [size, allowed] : std::vector<std::pair<Vec2, Rect>>{
           {{0, 0}, {{0, 0}, {100, 50}}},
           {{1e-30f, 1e-30f}, {{0, 0}, {100, 50}}},
           {{10, 10}, {{-1e30f, -1e30f}, {1e30f, 1e30f}}},
           {{inf, 10}, {{0, 0}, {100, 50}}},
           {{10, 10}, {{0, 0}, {0, 0}}},
       }) {
    const Vec2 spot = NearestFreeSpot({50, 25}, size, allowed, taken);
    // A NaN coordinate fails here too, as it equals nothing.
    EXPECT_EQ(allowed.Clamp(spot), spot) << size.x << " by " << size.y;
  }
}

}  // namespace
}  // namespace activities
