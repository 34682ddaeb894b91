/*
 * Plays small scenes and checks where the physics leaves their objects. The fixture launches one
 * scene with a falling ball, a cart on wheel joints and a hinged plank, and two of the tests
 * replace it with their own. Tests find objects by name, change them as game code would, wait, and
 * then compare positions, velocities, contacts or query results.
 */
#include "tools/testing/playthrough.h"

namespace testing {
namespace {

using namespace engine;
using engine::Ref;

struct ContactProbe final : Component, ContactListener {
  std::vector<std::string> contacts;
  void OnCollisionEnter(const Contact& contact) override {
    contacts.push_back("hit " + contact.other->name);
  }
  void OnCollisionExit(const Contact& contact) override {
    contacts.push_back("left " + contact.other->name);
  }
  void OnTriggerEnter(const Contact& contact) override {
    contacts.push_back("in " + contact.other->name);
    // Destroys the other object in mid-delivery, which Tell has to notice before it calls a
    // further listener.
    contact.other->DestroyNow();
  }
};
REGISTER(ContactProbe);

struct PhysicsWorld : Playthrough {
  PhysicsWorld() {
    // The ground is 2 high and centred on y = -1, so its top is at 0. The ghost hangs in the
    // ball's path, but on a layer that the settings make layer 0 ignore.
    LaunchSource(R"(
objects:
  - {name: Settings, PhysicsSettings: {ignoreLayers: [[0, 9]]}}
  - {name: Ground, at: [0, -1], size: [100, 2], BoxCollider: {friction: 1}}
  - {name: Ghost, layer: 9, at: [0, 1.5], size: [2, 0.2], BoxCollider: {}}
  - {name: Coin, at: [0, 3], CircleCollider: {isTrigger: true}}
  - {name: Ball, at: [0, 5], Rigidbody: {mass: 2, interpolate: true}, CircleCollider: {}, ContactProbe: {}}
  - name: Cart
    at: [10, 1]
    size: [3, 0.3]
    Rigidbody: {}
    BoxCollider: {}
    WheelJoint: {connectedBody: Rear, anchor: [-1, -0.5], motorSpeed: -360}
    WheelJoint#2: {connectedBody: Front, anchor: [1, -0.5]}
    children:
      - {name: Rear, at: [-1, -0.5], Rigidbody: {}, CircleCollider: {friction: 1}}
      - {name: Front, at: [1, -0.5], Rigidbody: {}, CircleCollider: {friction: 1}}
  - {name: Plank, at: [-10, 5], size: [4, 0.2], Rigidbody: {drag: 3}, BoxCollider: {}, HingeJoint: {anchor: [-2, 0]}}
)");
  }
  Ref<Object> Find(std::string_view name) { return app().scene.Root()->Child(name); }
};

TEST_F(PhysicsWorld, ContactsArriveOnceAndHandlersMayDestroyThings) {
  const auto ball = Find("Ball");
  Wait(3);
  EXPECT_NEAR(ball->Position().y, 0.5f, 0.02f);
  ball->Get<Rigidbody>()->AddImpulse({0, 2});
  // An impulse of 2 on a mass of 2 adds 1 m/s.
  EXPECT_NEAR(ball->Get<Rigidbody>()->Velocity().y, 1, 0.01f);
  Wait(0.1f);
  // Three seconds of falling and resting give a single hit, and the ghost that the ball fell
  // through gives none.
  EXPECT_THAT(ball->Get<ContactProbe>()->contacts,
              ElementsAre("in Coin", "hit Ground", "left Ground"));
}

TEST_F(PhysicsWorld, SmallMovesFarFromTheOriginAreNotTakenForRounding) {
  const auto ball = Find("Ball");
  ball->Get<Rigidbody>()->gravityScale = 0;
  ball->SetPosition({4000, 0});
  for (int frame = 0; frame < 64; ++frame) {
    // Near 4000 a float still holds multiples of 1/64 exactly, so 64 of these moves add up to 1
    // and any shortfall comes from the physics.
    ball->Translate({1.f / 64, 0});
    Wait(1.f / 60);
  }
  EXPECT_NEAR(ball->Position().x, 4001, 0.01f);
}

TEST_F(PhysicsWorld, ABodyFollowsWhatCodeDoesToItsObject) {
  const auto ball = Find("Ball");
  ball->SetActive(false);
  ball->SetPosition({-3, 4});
  Wait(1);
  EXPECT_EQ(ball->Position(), Vec2(-3, 4));
  // An inactive ball neither falls nor stops the ray, which goes on to the ground.
  EXPECT_EQ(app().physics.Raycast({-3, 9}, {0, -1})->object, Find("Ground"));

  ball->SetActive(true);
  ball->scale = Vec2(2);
  // No step has run since the change, so the query itself must bring the body up to date. At scale
  // 2 the radius is 1, which puts the top at 4 + 1 = 5.
  const auto hit = app().physics.Raycast({-3, 9}, {0, -1});
  EXPECT_EQ(hit->object, ball);
  EXPECT_NEAR(hit->point.y, 5, 0.01f);
  ball->SetParent(Find("Ghost"));
  Wait(3);
  // The ball keeps its place and size under the new parent and comes to rest one radius above the
  // ground. The point at 1.9 is then just inside its top.
  EXPECT_LT(glm::distance(ball->Position(), Vec2(-3, 1)), 0.02f);
  EXPECT_THAT(app().physics.OverlapPoint({-3, 1.9f}), ElementsAre(ball->Get<Collider>()));

  // A shape shrunk to nothing must neither upset the step nor cover its own centre.
  ball->scale = Vec2(0);
  Wait(0.1f);
  EXPECT_THAT(app().physics.OverlapPoint(ball->Position()), IsEmpty());
}

TEST_F(PhysicsWorld, InterpolationDoesNotDisturbBodiesUnderABody) {
  LaunchSource(R"(
objects:
  - name: Runner
    Rigidbody: {gravityScale: 0, interpolate: true}
    children: [{name: Idler, at: [0, 2], Rigidbody: {gravityScale: 0, interpolate: true}}]
)");
  Find("Runner")->Get<Rigidbody>()->SetVelocity({5, 0});
  Wait(2);
  EXPECT_NEAR(Find("Runner")->Position().x, 10, 0.2f);
  // Showing the runner carries its child along. Were that taken for a move by code, the idler's
  // body would drift after it.
  EXPECT_NEAR(Find("Runner/Idler")->Position().x, 0, 0.01f);
}

TEST_F(PhysicsWorld, JointsHoldAndMotorsTurnInDegreesASecond) {
  Find("Cart")->Get<WheelJoint>()->useMotor = true;
  Wait(8);
  // A turn of -360 degrees a second is clockwise, which drives to the right: 2π * 0.5 of radius is
  // 3.14 m/s.
  EXPECT_NEAR(Find("Cart")->Get<Rigidbody>()->Velocity().x, 3.14f, 0.1f);
  EXPECT_NEAR(Find("Cart/Front")->Position().y, 0.5f, 0.02f);
  // The anchor pins the plank's left end at (-12, 5). Its drag lets it settle with its centre 2
  // below that.
  EXPECT_LT(glm::distance(Find("Plank")->Position(), Vec2(-12, 3)), 0.2f);
  // Destroying a body also ends the native joint that the cart still refers to. The frames and the
  // reload after it only have to run without failing.
  Find("Cart/Rear")->Destroy();
  Wait(0.5f);
  app().ReloadScene();
  Wait(0.5f);
}

TEST_F(PhysicsWorld, RaysSeeOnlyTheLayersOfTheirMask) {
  const auto layers = [&](uint32_t mask) {
    std::vector<std::string> names;
    for (const RayHit& hit : app().physics.RaycastAll({0, 9}, {0, -1}, 20, mask))
      names.push_back(hit.object->name);
    return names;
  };
  // The ray meets the tops at 5.5, 3.5, 1.6 and 0. Ignored layers matter to contacts alone, so the
  // ghost is hit.
  EXPECT_THAT(layers(Physics::kAllLayers), ElementsAre("Ball", "Coin", "Ghost", "Ground"));
  EXPECT_THAT(layers(1u << 9), ElementsAre("Ghost"));
  EXPECT_THAT(layers(~(1u << 9)), ElementsAre("Ball", "Coin", "Ground"));
  EXPECT_THAT(layers(0), IsEmpty());
  EXPECT_FALSE(app().physics.Raycast({0, 9}, {0, -1}, 20, 1u << 3));
}

TEST_F(PhysicsWorld, AFrictionJointHoldsBackUntilItIsPulledTooHard) {
  LaunchSource(R"(
objects:
  - {name: Settings, PhysicsSettings: {gravity: [0, 0]}}
  - name: Puck
    Rigidbody: {}
    CircleCollider: {}
    FrictionJoint: {maxForce: 2, maxTorque: 0}
  - name: Tethered
    at: [0, 5]
    Rigidbody: {}
    CircleCollider: {}
    FrictionJoint: {maxForce: 100, breakForce: 30}
)");
  const auto puck = app().scene.Root()->Child("Puck")->Get<Rigidbody>();
  puck->SetVelocity({4, 0});
  Wait(1);
  // A force of 2 on a mass of 1 takes 2 m/s off in a second.
  EXPECT_NEAR(puck->Velocity().x, 2, 0.1f);
  // The remaining 2 m/s take one more second. The rest of the wait shows that friction stops the
  // puck and does not push it back.
  Wait(1.5f);
  EXPECT_NEAR(puck->Velocity().x, 0, 0.01f);

  const auto tethered = app().scene.Root()->Child("Tethered");
  // 20 is under both maxForce and breakForce, so the joint cancels the push and stays.
  tethered->Get<Rigidbody>()->AddForce({20, 0});
  Wait(0.1f);
  EXPECT_TRUE(tethered->Find<FrictionJoint>());
  EXPECT_NEAR(tethered->Position().x, 0, 0.01f);
  for (int step = 0; step < 10; ++step) {
    // 60 is still under the maxForce of 100, so the joint resists in full and passes its
    // breakForce of 30.
    tethered->Get<Rigidbody>()->AddForce({60, 0});
    Wait(0.02f);
  }
  EXPECT_FALSE(tethered->Find<FrictionJoint>());
  EXPECT_GT(tethered->Get<Rigidbody>()->Velocity().x, 1);
}

}  // namespace
}  // namespace testing
