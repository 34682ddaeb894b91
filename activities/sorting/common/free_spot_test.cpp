#include "activities/sorting/common/free_spot.h"

#include <gtest/gtest.h>

namespace activities {
namespace {

using engine::Rect;
using engine::Vec2;

TEST(FreeSpot, BoxesKeepClearOfEachOtherWhileThereIsRoomAndThenShareItFairly) {
  const Vec2 size{10, 10};
  const Rect allowed{{5, 5}, {95, 45}};  // Room for 9 x 4 boxes.
  std::vector<Rect> taken;
  const auto place = [&] {
    const Vec2 spot = NearestFreeSpot({50, 25}, size, allowed, taken);
    EXPECT_EQ(allowed.Clamp(spot), spot);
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
    EXPECT_LT(std::max(overlap.x, 0.f) * std::max(overlap.y, 0.f), 100) << "no box is buried";
  }
}

}  // namespace
}  // namespace activities
