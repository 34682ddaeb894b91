#include "activities/physics/lever-castle/anti_tunnelling.h"
#include "tools/testing/playthrough.h"

namespace testing {
namespace {

using activities::lever::DontGoThroughThings;
using engine::Object;
using engine::Ref;
using engine::Rigidbody;

/// Notes the name of whatever its object's watcher reports.
struct PassedThrough final : engine::Component {
  std::vector<std::string> names;
  void Start() override {
    object->Get<DontGoThroughThings>()->Collided.Subscribe(
        this, [](PassedThrough* self, const Ref<engine::Collider>& collider) {
          self->names.push_back(collider->object->name);
        });
  }
};
REGISTER(PassedThrough);

struct FastBodies : Playthrough {
  FastBodies() {
    // Two thin gates on the way along y = 0, the far one on a body and on layer 9; the watched
    // body carries a collider of its own just ahead of its centre, which the ray crosses.
    LaunchSource(R"(
objects:
  - {name: Settings, PhysicsSettings: {gravity: [0, 0]}}
  - name: Plank
    Rigidbody: {gravityScale: 0}
    BoxCollider: {size: [2, 0.5], isTrigger: true}
    DontGoThroughThings: {}
    PassedThrough: {}
    children: [{name: Nose, at: [0.25, 0], size: [0.02, 0.02], BoxCollider: {isTrigger: true}}]
  - name: Pebble
    at: [0, 3]
    Rigidbody: {gravityScale: 0}
    CircleCollider: {radius: 0.5, isTrigger: true}
    DontGoThroughThings: {}
    PassedThrough: {}
  - {name: NearGate, at: [5, 0], size: [0.04, 1], BoxCollider: {isTrigger: true}}
  - {name: FarGate, layer: 9, at: [5.08, 0], size: [0.04, 1], Rigidbody: {type: kinematic}, BoxCollider: {isTrigger: true}}
  - {name: HighGate, at: [0.5, 3], size: [0.04, 1], BoxCollider: {isTrigger: true}}
  - name: Tied
    at: [0, -5]
    Rigidbody: {gravityScale: 0}
    CircleCollider: {}
    FrictionJoint: {}
    components: [{type: test, fields: {force: 25}}]
)");
  }
  Ref<Object> Find(const std::string& name) { return app().scene.Find(name); }
  std::vector<std::string> Reported(const std::string& name) {
    return Find(name)->Get<PassedThrough>()->names;
  }
  /// Sets it going along x at that many units a physics step, until it is past the gates.
  void Launch(const std::string& name, float perStep) {
    Find(name)->Get<Rigidbody>()->SetVelocity({perStep / 0.02f, 0});
    Wait(1);
  }
};

TEST_F(FastBodies, OnlyAStepLongerThanHalfTheSmallerSideIsChecked) {
  EXPECT_FLOAT_EQ(Find("Plank")->Get<DontGoThroughThings>()->minimumExtent, 0.25f);
  Launch("Plank", 0.2f);
  EXPECT_THAT(Reported("Plank"), IsEmpty());
}

TEST_F(FastBodies, ALongStepReportsTheFarthestFirstAndNeverItself) {
  Find("Plank")->SetPosition({0.1f, 0});  // So that a step ends between the two gates' far sides.
  Launch("Plank", 0.3f);
  EXPECT_THAT(Reported("Plank"), ElementsAre("FarGate", "NearGate"));
}

TEST_F(FastBodies, TheMaskLeavesOtherLayersOut) {
  Find("Plank")->Get<DontGoThroughThings>()->layerMask = ~(1 << 9);
  Find("Plank")->SetPosition({0.1f, 0});
  Launch("Plank", 0.3f);
  EXPECT_THAT(Reported("Plank"), ElementsAre("NearGate"));
}

TEST_F(FastBodies, WithoutABoxEveryMoveIsChecked) {
  EXPECT_EQ(Find("Pebble")->Get<DontGoThroughThings>()->minimumExtent, 0);
  Launch("Pebble", 0.05f);
  EXPECT_THAT(Reported("Pebble"), ElementsAre("HighGate"));
}

TEST_F(FastBodies, TheJointGetsItsBreakForce) {
  EXPECT_EQ(Find("Tied")->Get<engine::FrictionJoint>()->breakForce, 25);
}

TEST_F(FastBodies, BoundsAreTheCollidersOwnAndGrowFromTheObject) {
  using activities::lever::BoundsColliders;
  using activities::lever::BoundsOf;
  using engine::Rect;
  const Ref<Object> plank = Find("Plank");
  EXPECT_EQ(BoundsOf(*plank->Get<engine::BoxCollider>()), (Rect{{-1, -0.25f}, {1, 0.25f}}));
  EXPECT_EQ(BoundsOf(*Find("Pebble")->Get<engine::CircleCollider>()),
            (Rect{{-0.5f, -0.5f}, {0.5f, 0.5f}}));
  plank->SetPosition({3, 1});
  plank->scale = Vec2(2);
  const Rect bounds = BoundsColliders(*plank);
  EXPECT_NEAR(bounds.min.x, 1, 1e-4f);
  EXPECT_NEAR(bounds.min.y, 0.5f, 1e-4f);
  EXPECT_NEAR(bounds.max.x, 5, 1e-4f);
  EXPECT_NEAR(bounds.max.y, 1.5f, 1e-4f);
  // Without colliders it is the bare position.
  EXPECT_EQ(BoundsColliders(*Find("Settings")), (Rect{{0, 0}, {0, 0}}));
}

}  // namespace
}  // namespace testing
