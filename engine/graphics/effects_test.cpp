/*
 * Draws a short line on an object at x = 2 and checks where its vertices land on screen.
 */
#include "tools/testing/playthrough.h"

namespace testing {
namespace {

using Lines = Playthrough;

TEST_F(Lines, MoveWithTheirObjectOnlyInItsOwnSpace) {
  // In its own space the line moves 2 units of 72 pixels: 640 + 144 = 784.
  for (const auto& [worldSpace, middle] : {std::pair{true, 640.f}, {false, 640.f + 2 * 72}}) {
    LaunchSource(fmt::format(
        "objects: [{{at: [2, 0], LineRenderer: {{points: [[0, 0], [0, 1]], worldSpace: {}}}}}]",
        worldSpace));
    engine::DrawList list;
    app().Draw(list);
    ASSERT_FALSE(list.vertices.empty());
    for (const auto& vertex : list.vertices) EXPECT_NEAR(vertex.position.x, middle, 5);
  }
}

}  // namespace
}  // namespace testing
