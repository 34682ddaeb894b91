#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {

class Object;

/// Whose doing what begins is: the control being tapped, while its handlers run. The tweens, the
/// timers and the sounds that a tap sets going are the tap's action, and the control stays off
/// until all of it has run its course, so that a second tap cannot act twice.
class Deeds {
 public:
  /// Puts down to `doer` what begins while it lives.
  class Scope {
   public:
    Scope(Deeds& deeds, Ref<Object> doer)
        : deeds_(deeds), outer_(std::exchange(deeds.doer_, std::move(doer))) {}
    ~Scope() { deeds_.doer_ = std::move(outer_); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    Deeds& deeds_;
    Ref<Object> outer_;
  };

  /// The control whose tap is being handled, if any.
  const Ref<Object>& Doer() const { return doer_; }

  /// A sound that is heard until `end`.
  void Sound(double now, double end) {
    std::erase_if(sounds_, [&](const auto& sound) { return !sound.first || sound.second <= now; });
    if (doer_) sounds_.emplace_back(doer_, end);
  }
  bool Sounding(const Object& doer, double now) const {
    return std::ranges::any_of(sounds_, [&](const auto& sound) {
      return sound.first.Pointer() == &doer && sound.second > now;
    });
  }
  /// What the scene that is left set going is not heard over the next.
  void Forget() { sounds_.clear(); }

 private:
  Ref<Object> doer_;
  std::vector<std::pair<Ref<Object>, double>> sounds_;
};

}  // namespace engine
