// The tweens that the sentence games use over and over.
#pragma once

#include "activities/common/activity.h"

namespace activities::sentences {

inline Tween& FullTurn(Ref<Object> object, float duration) {
  return tween::Rotate(object, {0, 0, 360}, duration, tween::Turn::whole);
}

/// An even punch of scale.
inline Tween& Pulse(Ref<Object> object, float by, float duration, int vibrato) {
  return tween::PunchScale(object, Vec2(by), duration, vibrato, 1);
}

/// A shake of scale at full strength.
inline Tween& Wobble(Ref<Object> object, float duration) {
  return tween::ShakeScale(object, duration, Vec2(1));
}

}  // namespace activities::sentences
