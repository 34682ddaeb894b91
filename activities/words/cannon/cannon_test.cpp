/*
 * Plays a small cannon scene written inline and checks a throw from the press to the ball's
 * removal. A drag made before the button has run InitialSetup must show no dots; holding the
 * button and moving lays them out, and releasing sends the ball along them.
 */
#include "tools/testing/playthrough.h"

namespace testing {
namespace {

using Cannon = Playthrough;

TEST_F(Cannon, DoesNothingWithoutABallAndThrowsOneAlongItsDots) {
  LaunchSource(R"(
objects:
  - name: Cannon
    at: [-7, -1.98]
    CannonScript: {TrajectoryPointPrefeb: Dot, BallPrefb: Ball, dotsContainer: Dots, ring: Ring, isRingPressed: true}
    children: [{name: Ring, children: [{name: Fuse}]}]
  - name: Dots
  - name: Templates
    active: false
    children:
      - {name: Dot, size: 0.1, Image: {sprite: ui/dot}}
      - {name: Ball, size: 0.6, Image: {sprite: emoji/soccer-ball}, Rigidbody: {mass: 12, gravityScale: 0}, CircleCollider: {}}
  - name: Canvas
    Canvas: {}
    children: [{name: LoadBtn, size: 100, Button: {onDown: Cannon.InitialSetup(true)}}]
)");
  Drag({100, 100}, {200, 200});
  EXPECT_FALSE(Sees("Dot(Clone)"));

  driver->Down(One("LoadBtn").box.Center());
  driver->Move({300, 200});
  // Taken before the release, because the dots are gone by the end of the flight and their places
  // are needed for comparison.
  const auto dots = All("Dot(Clone)");
  ASSERT_GE(dots.size(), 15u);
  driver->Up();
  for (int i = 0; i < 15; ++i) {
    Wait(0.1f);
    // The ball moves in fixed steps, and so may be one step from its dot.
    EXPECT_LT(glm::distance(One("Ball(Clone)").box.Center(), dots[i].box.Center()), 18) << i;
  }
  EXPECT_FALSE(Sees("Dot(Clone)"));
  Wait(2.6f);
  EXPECT_FALSE(app().scene.Find("Ball(Clone)"));
}

}  // namespace
}  // namespace testing
