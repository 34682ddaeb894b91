/*
 * Keeps a Box2D body and its object in step, both ways. Velocities, forces and impulses reach the
 * body through Native, which creates it on first use and first takes over what code has changed;
 * Show writes the simulated pose back to the object. `shown_` holds the pose last agreed on, and
 * only a difference from it counts as a change by code.
 */
#include "engine/app.h"
#include "engine/physics/world.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

/// Less than this is rounding, from the trip through the object's parents.
bool Differs(float a, float b) { return std::abs(a - b) > 1e-6f * std::max(10.f, std::abs(a)); }

/// Box2D aborts on a number that is not one.
template <class T>
T Checked(T value) {
  // Written as "less than" because every comparison with NaN is false, so this refuses NaN as well
  // as infinity.
  Require(glm::length(value) < 1e9f, "physics was given an absurd number");
  return value;
}

}  // namespace

REGISTER(Rigidbody);
REGISTER(PhysicsSettings);

Rigidbody::~Rigidbody() {
  if (body_) body_->GetWorld()->DestroyBody(body_);
}

void Rigidbody::Validate() const {
  Require(mass >= 1e-4f && drag >= 0 && angularDrag >= 0,
          "mass must be positive, and no drag negative");
}

Vec2 Rigidbody::Velocity() { return FromNative(Native().GetLinearVelocity()); }
void Rigidbody::SetVelocity(Vec2 velocity) {
  Native().SetLinearVelocity(ToNative(Checked(velocity)));
}
float Rigidbody::AngularVelocity() { return glm::degrees(Native().GetAngularVelocity()); }
void Rigidbody::SetAngularVelocity(float velocity) {
  Native().SetAngularVelocity(glm::radians(Checked(velocity)));
}
void Rigidbody::AddForce(Vec2 force) {
  // `true` wakes a sleeping body, which would otherwise ignore the force.
  Native().ApplyForceToCenter(ToNative(Checked(force)), true);
}
void Rigidbody::AddTorque(float torque) { Native().ApplyTorque(Checked(torque), true); }

// An impulse acts at once, so the body must have its shape and mass by then.
void Rigidbody::AddImpulse(Vec2 impulse) {
  b2Body& body = Native();
  app().physics.GetWorld().Sync();
  body.ApplyLinearImpulseToCenter(ToNative(Checked(impulse)), true);
}

void Rigidbody::AddAngularImpulse(float impulse) {
  b2Body& body = Native();
  app().physics.GetWorld().Sync();
  body.ApplyAngularImpulse(Checked(impulse), true);
}

b2Body& Rigidbody::Native() {
  const Pose wanted{Checked(object->Position()), Checked(object->Angle())};
  if (!body_) {
    b2BodyDef definition;
    definition.position = ToNative(wanted.position);
    definition.angle = glm::radians(wanted.angle);
    Physics::World& world = app().physics.GetWorld();
    body_ = world.native.CreateBody(&definition);
    world.bodies.emplace_back(this);
    // With both equal to the starting pose, a new body neither counts as moved nor glides in from
    // the origin.
    shown_ = previous_ = wanted;
  }

  // Only what code has changed is taken over, so steering along x leaves a fall along y alone.
  Pose pose = NativePose();
  bool moved = false;
  // If the object was shown at (1, 5), the body has since fallen to (1, 4.9) and code sets x to 2,
  // the body goes to (2, 4.9). `before` jumps along, so that Show does not glide across the gap.
  const auto follow = [&](float want, float shown, float& now, float& before) {
    if (!Differs(want, shown)) return;
    now = before = want;
    moved = true;
  };
  follow(wanted.position.x, shown_.position.x, pose.position.x, previous_.position.x);
  follow(wanted.position.y, shown_.position.y, pose.position.y, previous_.position.y);
  follow(wanted.angle, shown_.angle, pose.angle, previous_.angle);
  if (moved) {
    body_->SetTransform(ToNative(pose.position), glm::radians(pose.angle));
    shown_ = wanted;
  }

  // The cast relies on Type listing its values in the order of b2BodyType.
  const auto nativeType = static_cast<b2BodyType>(type);
  // Has to be worked out before the setters below, which erase the difference. Changing either
  // makes Box2D recompute the mass from the fixtures, so Weigh must run again.
  reshaped_ |= nativeType != body_->GetType() || freezeRotation != body_->IsFixedRotation();
  body_->SetType(nativeType);
  body_->SetFixedRotation(freezeRotation);
  body_->SetEnabled(Running());
  body_->SetGravityScale(gravityScale);
  body_->SetLinearDamping(drag);
  body_->SetAngularDamping(angularDrag);
  body_->SetBullet(continuous);
  return *body_;
}

// The colliders say how the mass is spread, and `mass` how much of it there is.
void Rigidbody::Weigh() {
  // For a body that is not dynamic the flag is left standing, so the weighing happens once it
  // becomes dynamic.
  if (type != Type::dynamic || (!std::exchange(reshaped_, false) && body_->GetMass() == mass))
    return;
  body_->ResetMassData();
  b2MassData spread;
  body_->GetMassData(&spread);
  // Inertia grows in step with mass: fixtures with a mass of 2 and an inertia of 0.8 give 0.8 * 5
  // / 2 = 2 for a `mass` of 5. Without fixtures there is no mass to divide by.
  spread.I = spread.mass > 0 && !freezeRotation ? spread.I * mass / spread.mass : 0;
  spread.mass = mass;
  body_->SetMassData(&spread);
}

Rigidbody::Pose Rigidbody::NativePose() const {
  return {FromNative(body_->GetPosition()), glm::degrees(body_->GetAngle())};
}

// A fraction of 0 shows the pose before the last step and 1 the newest: halfway from 1.0 to 1.2 is
// 1.1.
void Rigidbody::Show(float fraction) {
  if (!Running() || type == Type::fixed) return;
  const Pose now = NativePose();
  object->SetPosition(glm::mix(previous_.position, now.position, fraction));
  if (!freezeRotation) object->SetAngle(std::lerp(previous_.angle, now.angle, fraction));
  // Read back from the object, since the trip through its parents may round; Native compares
  // against what the object really says.
  shown_ = {object->Position(), object->Angle()};
}

void PhysicsSettings::Awake() {
  app().physics.gravity = gravity;
  for (const Vec2 pair : ignoreLayers) app().physics.IgnoreLayers(pair.x, pair.y);
}

}  // namespace engine
