/*
 * Turns a shot into a list of points by casting rays and mirroring them at side walls, then
 * spreads dots along such a list for drawing.
 */
#include "activities/words/word-shooter/aim_path.h"

namespace activities::words {
namespace {

constexpr float dotGap = 0.32f;
/// A mirrored ray starts this far along, so as not to meet the wall that it leaves.
constexpr float kClearance = 2;

}  // namespace

AimPath TraceAimPath(Physics& physics, Vec2 from, Vec2 direction) {
  auto hit = physics.Raycast(from, direction);
  if (!hit) return {};
  AimPath path{{from}, hit->object, nullptr};
  while (hit && path.points.size() < maxDots) {
    path.points.push_back(hit->point);
    path.last = hit->object;
    // Tested after the hit is stored, so the path ends on what stopped it, or on the last wall if
    // the next ray misses.
    if (hit->object->tag != "SideWall") break;
    direction = glm::reflect(Normalized(direction), hit->normal);
    hit = physics.Raycast(hit->point + kClearance * direction, direction);
  }
  return path;
}

std::vector<Vec2> DotsAlong(const std::vector<Vec2>& points) {
  std::vector<Vec2> dots;
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec2 start = points[i - 1], end = points[i];
    // A stretch of 1.6 gives 5 steps of 0.2; at least one step keeps a zero length from dividing
    // by zero.
    const float step = 1 / std::max(1.f, std::nearbyint(glm::distance(start, end) / dotGap));
    for (float t = 0; t < 1 && dots.size() < maxDots; t += step)
      dots.push_back(glm::mix(start, end, t));
  }
  return dots;
}

}  // namespace activities::words
