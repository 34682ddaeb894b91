#pragma once

#include "activities/common/activity.h"

namespace activities {

enum class FollowDirection { Horizontal, Verticle, Both };
inline auto EnumNames(FollowDirection) { return std::array{"Horizontal", "Verticle", "Both"}; }

/// Glides its object after `target` and never overshoots it.
class CameraFollow final : public Component {
 public:
  Ref<Object> target;
  /// Taken from the target's position along one axis; with `Both`, a point in the target's space.
  Vec2 offset{0};
  FollowDirection followDirection = FollowDirection::Horizontal;

  void Declare(Members& members) override { OPTIONAL_FIELDS(target, offset, followDirection); }

 protected:
  void LateUpdate() override;

 private:
  Vec2 Goal() const;

  Vec2 velocity{0};
};

}  // namespace activities
