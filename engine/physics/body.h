#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

class b2Body;

namespace engine {

/// Lets physics move its object. It follows when code moves, hides or reparents the object, and
/// takes its shape from the colliders on that object and under it.
class Rigidbody final : public Component {
 public:
  enum class Type { fixed, kinematic, dynamic };
  friend auto EnumNames(Type) { return std::array{"static", "kinematic", "dynamic"}; }

  ~Rigidbody() override;

  // Code may change any of these at any time.
  Type type = Type::dynamic;
  float mass = 1, gravityScale = 1, drag = 0, angularDrag = 0.05f;
  bool freezeRotation = false;
  bool continuous = false;   ///< Never tunnels, even through other moving bodies.
  bool interpolate = false;  ///< Glides between fixed steps; for what the camera follows.

  Vec2 Velocity();
  void SetVelocity(Vec2 velocity);
  /// In degrees a second.
  float AngularVelocity();
  void SetAngularVelocity(float velocity);
  /// For the coming step.
  void AddForce(Vec2 force);
  void AddTorque(float torque);
  void AddImpulse(Vec2 impulse);
  void AddAngularImpulse(float impulse);

  void Declare(Members& members) override {
    OPTIONAL_FIELDS(type, mass, gravityScale, drag, angularDrag, freezeRotation, continuous,
                    interpolate);
  }
  void Validate() const override;

 protected:
  void OnEnable() override { Native(); }

 private:
  friend struct Physics::World;
  friend class Collider;
  friend class Joint;

  struct Pose {
    Vec2 position{0};
    float angle = 0;
  };

  /// Brought up to date with the fields and the object.
  b2Body& Native();
  void Weigh();
  Pose NativePose() const;
  void Show(float fraction);

  b2Body* body_ = nullptr;
  Pose shown_;     // What the object was last seen or set to be; a difference is code's doing.
  Pose previous_;  // Before the last step.
  bool reshaped_ = true;
};

/// Sets the scene's gravity and which layers ignore each other.
class PhysicsSettings final : public Component {
 public:
  Vec2 gravity = Physics::kEarthGravity;
  std::vector<Vec2> ignoreLayers;  ///< Pairs of layer numbers.

  void Declare(Members& members) override { OPTIONAL_FIELDS(gravity, ignoreLayers); }

 protected:
  void Awake() override;
};

}  // namespace engine
