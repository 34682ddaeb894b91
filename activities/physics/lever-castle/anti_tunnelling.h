#pragma once

#include "activities/common/activity.h"

namespace activities::lever {

using CollidedDelegate = Event<Ref<Collider>>;

/// Watches a fast body: when one physics step carries it farther than half its smaller side, it
/// casts a ray along that step and reports whatever the step may have passed through. It only
/// reports; it does not move the body.
class DontGoThroughThings final : public Component {
 public:
  int layerMask = -1;  ///< The layers that the ray tests, a bit for each; all of them by default.
  CollidedDelegate Collided;

  float minimumExtent = 0, sqrMinimumExtent = 0;

  void Declare(Members& members) override { OPTIONAL_FIELDS(layerMask); }

 protected:
  void Awake() override;
  void FixedUpdate() override;

 private:
  Vec2 previousPosition{0};
  Ref<Rigidbody> myRigidbody;
};

/// Gives its object's friction joint a break force.
class test final : public Component {
 public:
  float force = 10;

  void Declare(Members& members) override { OPTIONAL_FIELDS(force); }
  void Validate() const override { Require(force >= 0, "a break force cannot be negative"); }

 protected:
  void OnEnable() override;
};

/// In the collider's own space, without its offset or its object's scale: a box's half size
/// around the origin, a circle's enclosing square; empty for other shapes.
Rect BoundsOf(const Collider& collider);
/// Grows from `obj`'s position to take in the corners of every running collider on it and under
/// it, carried into the world.
Rect BoundsColliders(const Object& obj);

}  // namespace activities::lever
