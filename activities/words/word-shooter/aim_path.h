#pragma once

#include "activities/common/activity.h"

namespace activities::words {

/// The most points in a path, and the most dots that show it.
inline constexpr size_t maxDots = 120;

struct AimPath {
  std::vector<Vec2> points;  ///< The start, every bounce and the end; none if nothing is hit.
  Ref<Object> first, last;   ///< What is hit.
};

/// The way of a shot: mirrored at every "SideWall", as far as the first thing that is not one.
AimPath TraceAimPath(Physics& physics, Vec2 from, Vec2 direction);

/// Evenly spread along each stretch of the path, from its start.
std::vector<Vec2> DotsAlong(const std::vector<Vec2>& points);

}  // namespace activities::words
