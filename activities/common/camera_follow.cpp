/*
 * Each LateUpdate finds a goal from the target and moves the object one damped step towards it,
 * keeping the velocity between frames.
 */
#include "activities/common/camera_follow.h"

namespace activities {
namespace {

constexpr float kSmoothTime = 0.25f;

/// One step of a critically damped spring.
Vec2 SmoothDamp(Vec2 from, Vec2 goal, Vec2& velocity, float delta) {
  const float stiffness = 2 / kSmoothTime, x = stiffness * delta;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);  // Nearly exp(-x).
  const Vec2 gap = from - goal, pull = (velocity + stiffness * gap) * delta;
  const Vec2 to = goal + (gap + pull) * decay;
  // Positive once the step has passed the goal: the object then lands on it and the velocity is
  // cleared, or it would swing back.
  const bool overshoots = glm::dot(goal - from, to - goal) > 0;
  velocity = overshoots ? Vec2(0) : (velocity - stiffness * pull) * decay;
  return overshoots ? goal : to;
}

}  // namespace

REGISTER(CameraFollow);

void CameraFollow::LateUpdate() {
  if (!target) return;
  object->SetPosition(SmoothDamp(object->Position(), Goal(), velocity, app().time.delta));
}

Vec2 CameraFollow::Goal() const {
  if (followDirection == FollowDirection::Both) return target->ToWorld()(offset);
  const int axis = followDirection == FollowDirection::Horizontal ? 0 : 1;
  Vec2 goal = object->Position();
  // The other axis keeps the object's own position, so nothing pulls along it. Target x 10 with
  // offset 3 gives 7.
  goal[axis] = target->Position()[axis] - offset[axis];
  return goal;
}

}  // namespace activities
