#pragma once

#include <limits>

#include "engine/physics/body.h"

class b2Joint;
class b2World;

namespace engine {

/// Ties its object's body to `connectedBody`, or to the world when that is unset. The two are tied
/// as they lie when the joint first runs, and again whenever its anchor is moved.
class Joint : public Component {
 public:
  ~Joint() override;

  Ref<Rigidbody> connectedBody;
  Vec2 anchor{0};  ///< In this object's space.
  bool enableCollision = false;
  /// Pulled harder than this, in newtons, the joint lets go for good: it leaves its object.
  float breakForce = std::numeric_limits<float>::infinity();

  void Declare(Members& members) override {
    OPTIONAL_FIELDS(connectedBody, anchor, enableCollision, breakForce);
  }
  void Validate() const override;

 protected:
  /// `own` is this object's body, and `at` the anchor in the world.
  virtual b2Joint* Create(b2World& world, b2Body& own, b2Body& other, Vec2 at) const = 0;
  /// Passes on, before every step, the fields that code may change.
  virtual void Tune(b2Joint& joint) = 0;

  void Awake() override;
  void OnDisable() override { Release(); }

 private:
  friend struct Physics::World;

  void Sync();
  void Release();
  /// After a step of that length.
  void BreakIfStrained(float seconds);

  b2Joint* joint_ = nullptr;
  Vec2 builtAnchor_{0};
};

/// A joint with a motor, which turns the connected body in degrees a second, anticlockwise.
class MotorJoint : public Joint {
 public:
  bool useMotor = false;
  float motorSpeed = 0, maxMotorTorque = 1000;

  void Declare(Members& members) override {
    Joint::Declare(members);
    OPTIONAL_FIELDS(useMotor, motorSpeed, maxMotorTorque);
  }
};

class HingeJoint final : public MotorJoint {
 public:
  bool useLimits = false;
  Vec2 limits{0};  ///< The least and greatest turn of the connected body from how it was tied.

  void Declare(Members& members) override {
    MotorJoint::Declare(members);
    OPTIONAL_FIELDS(useLimits, limits);
  }

 protected:
  b2Joint* Create(b2World& world, b2Body& own, b2Body& other, Vec2 at) const override;
  void Tune(b2Joint& joint) override;
};

/// On a vehicle's frame: holds the connected wheel by its centre, on a spring along the frame's y.
class WheelJoint final : public MotorJoint {
 public:
  float frequency = 4, dampingRatio = 0.7f;

  void Declare(Members& members) override {
    MotorJoint::Declare(members);
    OPTIONAL_FIELDS(frequency, dampingRatio);
  }

 protected:
  b2Joint* Create(b2World& world, b2Body& own, b2Body& other, Vec2 at) const override;
  void Tune(b2Joint& joint) override;
};

/// Slows the connected body's sliding and turning relative to this one, up to a greatest force and
/// torque; a top-down world's stand-in for friction with the ground.
class FrictionJoint final : public Joint {
 public:
  float maxForce = 1, maxTorque = 1;

  void Declare(Members& members) override {
    Joint::Declare(members);
    OPTIONAL_FIELDS(maxForce, maxTorque);
  }

 protected:
  b2Joint* Create(b2World& world, b2Body& own, b2Body& other, Vec2 at) const override;
  void Tune(b2Joint& joint) override;
};

}  // namespace engine
