/*
 * Steps the tweens by the frame's time and writes their progress to their objects. Add stores a
 * tween whose settings are chained on afterwards. Update clears the jolts, then hands each tween
 * to Advance, which gives the target back if the tween is to go on. An empty target marks a tween
 * that is over or killed, and Update sweeps those out last.
 */
#include "engine/tween/tweener.h"

#include "engine/scene/component.h"

namespace engine {
namespace {

float Eased(Ease ease, float t) {
  switch (ease) {
    case Ease::outQuad:
      return t * (2 - t);
    case Ease::inOutSine:
      return (1 - Direction(180 * t).x) / 2;
    case Ease::outBack:
      // Overshoots and comes back: t = 0.5 already gives 1.0875.
      return 1 + (t - 1) * (t - 1) * (2.7f * (t - 1) + 1.7f);
    default:
      return t;
  }
}

}  // namespace

Tween& Tweener::Add(Ref<Object> target, int channels, float duration, Tween::Begin begin) {
  // Each tween has its own allocation, so references to it hold while the vector grows.
  Tween& tween = *tweens_.emplace_back(std::make_unique<Tween>());
  tween.target_ = std::move(target);
  tween.channels_ = channels;
  tween.jolts_ = channels == Tween::kNone;
  tween.duration_ = duration;
  tween.begin_ = std::move(begin);
  return tween;
}

void Tweener::Kill(Object& target) {
  target.jolt = {};
  for (const auto& tween : tweens_) {
    // Erasing here would upset the loop in Update when a callback kills.
    if (tween->target_.Pointer() == &target) tween->target_ = nullptr;
  }
}

void Tweener::Update(float delta) {
  for (const auto& tween : tweens_) {
    if (tween->jolts_ && tween->target_) tween->target_->jolt = {};
  }
  // Those that a callback adds wait for the next frame.
  for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
    Tween& tween = *tweens_[i];
    if (!tween.target_) continue;
    const Ref<Object> target = std::exchange(tween.target_, nullptr);
    // It lives on only if it gets through without a fault.
    Guarded("tween", [&] { Advance(tween, target, delta); });
  }
  std::erase_if(tweens_, [](const auto& tween) { return !tween->target_; });
}

void Tweener::Advance(Tween& tween, const Ref<Object>& target, float delta) {
  constexpr float kAllowance = 1e-5f;
  tween.elapsed_ += delta;
  const float running = tween.elapsed_ - tween.delay_;
  const bool ended = running + kAllowance >= tween.duration_;

  if (running >= 0) {
    if (!tween.apply_) {
      for (const auto& other : tweens_) {
        // The tween's own target is empty just now, so it does not strip itself.
        if (other->target_ == target && other->apply_) other->channels_ &= ~tween.channels_;
      }
      tween.apply_ = tween.begin_();
    }
    // A duration of 0 has ended at once, so it is never divided by.
    const float t = ended ? 1 : Eased(tween.ease_, running / tween.duration_);
    if (tween.jolts_ ? !ended : tween.channels_ != Tween::kNone) tween.apply_(t, tween);
  }

  const bool again = tween.loops_ && (tween.jolts_ || tween.channels_ != Tween::kNone);
  // Keeps the overrun and skips the delay: with duration 1 and delay 0.5, 1.52 becomes 0.52, which
  // is 0.02 into the next round.
  if (ended && again) tween.elapsed_ -= tween.duration_;
  if (!ended || again) {
    tween.target_ = target;
  } else if (tween.then_) {
    tween.then_();
  }
}

}  // namespace engine
