/*
 * Bends a two-bone arm with an Animator and checks where points of its picture land. Miss looks a
 * point up by its exact uv, so it must be a corner of the 8 by 2 grid.
 */
#include "tools/testing/playthrough.h"

namespace testing {
namespace {

using namespace engine;

struct SpriteMeshes : Playthrough {
  /// How far from `pixel` the point of the picture at `uv` (from its top left) is drawn.
  float Miss(Vec2 uv, Vec2 pixel) {
    DrawList list;
    app().Draw(list);
    const auto vertex = std::ranges::find(list.vertices, uv, &DrawList::Vertex::uv);
    if (vertex == list.vertices.end()) throw Error("the mesh has no such point");
    return glm::distance(vertex->position, pixel);
  }
};

TEST_F(SpriteMeshes, FollowPosedBonesAndTheirParents) {
  LaunchSource(R"(
objects:
  - name: Canvas
    Canvas: {}
    children:
      - name: Arm
        size: [400, 40]
        SpriteMesh: {sprite: ui/dot, bones: [Upper, Lower], columns: 8, rows: 2}
        Animator:
          states:
            - {name: Rest, next: Bent}
            - {name: Bent, tracks: [{target: Upper, y: [50]}, {target: Lower, rotation: [90]}]}
        children:
          - name: Upper
            at: [-100, 0]
            size: [200, 40]
            children:
              - {name: Lower, anchor: right, pivot: left, size: [200, 40]}
)");
  EXPECT_LT(Miss({1, 0.5f}, {840, 360}), 0.1f);
  Wait(1.5f);
  // Lower is four 50-pixel cells away and still weighs about 5^-6, which pulls the shoulder some
  // 0.02 pixels off.
  EXPECT_LT(Miss({0, 0.5f}, {440, 410}), 0.1f) << "the shoulder only rises";
  EXPECT_LT(Miss({1, 0.5f}, {640, 610}), 0.1f) << "the hand rises and turns about the elbow";
  // Upper takes this point to (640, 430) and Lower to (620, 410); it lies on the edge of both, so
  // it lands halfway.
  EXPECT_LT(Miss({0.5f, 0}, {630, 420}), 0.1f) << "the elbow's skin is shared";
}

}  // namespace
}  // namespace testing
