/*
 * Creates Box2D joints on demand and keeps them matched to their components. Before a step or a
 * query, Sync builds the native joint if there is none, or rebuilds it if the anchor has moved,
 * then hands the current settings to Tune. After a step, BreakIfStrained may drop it for good.
 * Between calls, joint_ is null whenever no native joint exists.
 */
#include "engine/app.h"
#include "engine/physics/world.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

template <class Native>
void TuneMotor(Native& joint, const MotorJoint& motor) {
  joint.EnableMotor(motor.useMotor);
  joint.SetMotorSpeed(glm::radians(motor.motorSpeed));
  joint.SetMaxMotorTorque(std::abs(motor.maxMotorTorque));
}

}  // namespace

REGISTER(HingeJoint);
REGISTER(WheelJoint);
REGISTER(FrictionJoint);

Joint::~Joint() { Release(); }

void Joint::Validate() const {
  Require(object->Get<Rigidbody>() != connectedBody, "a joint needs two different bodies");
  Require(breakForce >= 0, "a break force cannot be negative");
}

void Joint::Awake() { app().physics.GetWorld().joints.emplace_back(this); }

void Joint::Sync() {
  if (!Running()) return;
  if (anchor != builtAnchor_) Release();
  if (!joint_) {
    Physics::World& world = app().physics.GetWorld();
    b2Body& other = connectedBody ? connectedBody->Native() : *world.ground;
    joint_ =
        Create(world.native, object->Get<Rigidbody>()->Native(), other, object->ToWorld()(anchor));
    // Leads SayGoodbye from the native joint back to this component when Box2D destroys the joint
    // along with a body.
    joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    builtAnchor_ = anchor;
  }
  Tune(*joint_);
}

void Joint::Release() {
  if (joint_) joint_->GetBodyA()->GetWorld()->DestroyJoint(joint_);
  joint_ = nullptr;
}

void Joint::BreakIfStrained(float seconds) {
  if (!joint_ || !std::isfinite(breakForce) || seconds <= 0) return;
  // Box2D keeps the impulse of a step, so the force needs the inverse of its length: 0.6 over 0.02
  // s is 0.6 * 50 = 30 N. Exactly breakForce still holds.
  if (joint_->GetReactionForce(1 / seconds).Length() <= breakForce) return;
  Release();
  Remove();
}

b2Joint* HingeJoint::Create(b2World& world, b2Body& own, b2Body& other, Vec2 at) const {
  b2RevoluteJointDef definition;
  definition.Initialize(&own, &other, ToNative(at));
  definition.collideConnected = enableCollision;
  return world.CreateJoint(&definition);
}

void HingeJoint::Tune(b2Joint& joint) {
  auto& hinge = static_cast<b2RevoluteJoint&>(joint);
  TuneMotor(hinge, *this);
  hinge.EnableLimit(useLimits);
  // Box2D asserts that the lower limit is not above the upper, so limits of (30, 10) become 30 to
  // 30.
  hinge.SetLimits(glm::radians(limits.x), glm::radians(std::max(limits.x, limits.y)));
}

b2Joint* WheelJoint::Create(b2World& world, b2Body& own, b2Body& other, Vec2 at) const {
  b2WheelJointDef definition;
  definition.Initialize(&own, &other, ToNative(at), own.GetWorldVector({0, 1}));
  // Holds the wheel by its body's origin, even if the anchor lies elsewhere.
  definition.localAnchorB.SetZero();
  definition.collideConnected = enableCollision;
  // The spring depends on both masses, which is why the world syncs joints after it has weighed
  // the bodies.
  b2LinearStiffness(definition.stiffness, definition.damping, frequency, dampingRatio, &own,
                    &other);
  return world.CreateJoint(&definition);
}

void WheelJoint::Tune(b2Joint& joint) { TuneMotor(static_cast<b2WheelJoint&>(joint), *this); }

b2Joint* FrictionJoint::Create(b2World& world, b2Body& own, b2Body& other, Vec2 at) const {
  b2FrictionJointDef definition;
  definition.Initialize(&own, &other, ToNative(at));
  definition.collideConnected = enableCollision;
  return world.CreateJoint(&definition);
}

void FrictionJoint::Tune(b2Joint& joint) {
  auto& friction = static_cast<b2FrictionJoint&>(joint);
  friction.SetMaxForce(std::max(0.f, maxForce));
  friction.SetMaxTorque(std::max(0.f, maxTorque));
}

}  // namespace engine
