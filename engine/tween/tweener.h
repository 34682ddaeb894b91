#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

enum class Ease { outQuad, linear, inOutSine, outBack };

/// A change under way on an object, with which it dies. Chain its settings straight after making
/// it, and do not keep the reference:  tween::Scale(star, 1, 0.5f).Delay(1).Then([this] { ... });
class Tween {
 public:
  /// What a tween writes. A tween that begins takes its channels over from those before it, which
  /// still run their course and call back.
  enum Channel { kNone = 0, kX = 1, kY = 2, kScale = 4, kRotation = 8, kColor = 16, kFill = 32 };
  /// Shows the tween `t` of the way along.
  using Apply = std::function<void(float t, const Tween&)>;
  /// Called when the delay is over, to note where things start from.
  using Begin = std::function<Apply()>;

  Tween& Delay(float seconds) { return delay_ = seconds, *this; }
  /// Starts over each time it ends.
  Tween& Loop() { return loops_ = true, *this; }
  /// Rounds positions to whole units.
  Tween& Snap() { return snaps_ = true, *this; }
  Tween& With(Ease ease) { return ease_ = ease, *this; }
  Tween& Then(std::function<void()> call) { return then_ = std::move(call), *this; }

  bool Snaps() const { return snaps_; }
  bool Owns(Channel channel) const { return channels_ & channel; }

 private:
  friend class Tweener;

  Ref<Object> target_;
  int channels_ = kNone;
  bool jolts_ = false, loops_ = false, snaps_ = false;
  float duration_ = 0, delay_ = 0, elapsed_ = 0;
  Ease ease_ = Ease::outQuad;
  Begin begin_;
  Apply apply_;
  std::function<void()> then_;
};

/// Runs the tweens. Game code makes them through tween.h.
class Tweener {
 public:
  /// With no channels it is a jolt: it adds to `Object::jolt`, which is summed anew every frame.
  Tween& Add(Ref<Object> target, int channels, float duration, Tween::Begin begin);
  /// Ends the object's tweens where they are, without calling back.
  void Kill(Object& target);
  void Update(float delta);

 private:
  void Advance(Tween& tween, const Ref<Object>& target, float delta);

  std::vector<std::unique_ptr<Tween>> tweens_;
};

}  // namespace engine
