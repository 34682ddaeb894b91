// The small tweens that the activities' screens play over and over.
#pragma once

#include "activities/common/activity.h"

namespace activities {

/// Whole turns about the screen's axis: `turns` of them, anticlockwise, or clockwise when negative.
inline Tween& FullTurn(Ref<Object> object, float duration, float turns = 1) {
  return tween::Rotate(object, {0, 0, 360 * turns}, duration, tween::Turn::whole);
}

/// An even punch of scale, `by` larger at its height, that settles back.
inline Tween& Pulse(Ref<Object> object, float by, float duration, int vibrato = 1) {
  return tween::PunchScale(object, Vec2(by), duration, vibrato, 1);
}

/// A shake of scale at full strength.
inline Tween& Wobble(Ref<Object> object, float duration) {
  return tween::ShakeScale(object, duration, Vec2(1));
}

}  // namespace activities
