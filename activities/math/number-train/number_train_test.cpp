#include "activities/math/common/branch.h"
#include "tools/testing/playthrough.h"

namespace testing {
namespace {

using activities::CaptionOf;
using engine::ParseInt;

struct NumberTrain : Playthrough {
  void Begin() {
    Launch("number-train");
    Tap("PlayBtn");
    Wait(1.1f);
  }

  int Points() { return ParseInt(Text("Points")); }
  Vec2 Head() { return app().scene.Find("Train")->Position(); }
  int Wagons() {
    return std::ranges::count_if(app().scene.Find("Train")->Children(),
                                 [](const auto& child) { return child->name == "Wagon(Clone)"; });
  }

  /// The height of the nearest fruit, or of the smallest block once the fruit is behind.
  float BestHeight() {
    const Vec2 head = Head();
    std::pair<float, int> best{1e9, 0};
    float height = head.y;
    for (const char* tag : {"food", "block"}) {
      for (const auto& thing : app().scene.FindWithTag(tag)) {
        const std::pair rank{thing->Position().x, ParseInt(CaptionOf(thing))};
        if (rank.first < head.x - 1.2f || rank >= best) continue;
        best = rank;
        height = thing->Position().y;
      }
    }
    return best.first < head.x + 1.25f ? head.y : height;
  }
};

TEST_F(NumberTrain, ACarelessChildLosesAndPlaysAgain) {
  Launch("number-train");
  Wait(3.5f);
  CheckScreen("menu");
  for (const char* popup : {"SettingsBtn", "TutorialBtn"}) {
    Tap(popup);
    Wait(1);
    CheckScreen(popup);
    Tap("CloseBtn");
  }
  Tap("PlayBtn");
  WaitUntil([&] { return Heard("crunch") > 0; });
  EXPECT_GT(Logged("Vibrate"), 0);
  const auto block = All("Block").at(2).object;
  const int cost = ParseInt(CaptionOf(block));
  WaitUntil([&] { return !block->Active(); });
  Wait(0.1f);
  EXPECT_EQ(Points(), 15 - cost);
  EXPECT_EQ(Wagons(), Points());

  WaitFor("ReplayBtn", 60);
  Wait(1);
  CheckScreen("end");
  EXPECT_EQ(Heard("lose"), 1);
  EXPECT_FALSE(Sees("Points"));
  Tap("ReplayBtn");
  Wait(2);
  EXPECT_EQ(Points(), 15);
  Tap("HomeBtn");
  Tap("SettingsBtn");
}

TEST_F(NumberTrain, ACarefulChildLastsAndGrows) {
  Begin();
  // The train moves a fifth as far as the finger, so the finger sweeps five times as far as the
  // train should go, as fast as a child swipes, and takes a new hold at the screen's edge.
  const auto pixel = [](float height) { return 360 - 72 * height; };
  Vec2 finger{900, 360};
  driver->Down(finger);
  for (int frame = 0; frame < 180 * 60; ++frame) {
    ASSERT_EQ(Heard("lose"), 0) << "after " << frame / 60 << " s";
    const float heading = Head().y + app().scene.Find<engine::Rigidbody>()->Velocity().y / 12;
    finger.y += std::clamp(5 * (pixel(BestHeight()) - pixel(heading)), -30.f, 30.f);
    if (finger.y < 0 || finger.y > 720) {
      driver->Up();
      driver->Down(finger = {900, 360});
    }
    driver->Move(finger);
    if (frame == 590) CheckScreen("play");
  }
  Wait(0.1f);
  EXPECT_GT(Points(), 50);
  EXPECT_NEAR(Wagons(), Points(), 1);  // One may be on its way out.
}

TEST_F(NumberTrain, FollowsFingerAndKeysButStaysOnTheTrack) {
  Begin();
  const float start = Head().y;
  Drag({900, 500}, {900, 392});  // A fifth of the way the finger went.
  Wait(0.6f);
  EXPECT_NEAR(Head().y, start + 0.3f, 0.05f);

  app().input.FeedVertical(-1);
  Wait(1.4f);
  app().input.FeedVertical(0);
  EXPECT_NEAR(Head().y, -4.1f, 0.05f);

  // However hard it is flung at the fence, a row must still be paid for.
  const float row = app().scene.Find("Row1")->Position().x;
  while (Head().x < row + 1 && Points() > 1) {
    Drag({900, 700}, {900, 20});
    ASSERT_LT(Head().y, 2.6f);
  }
  EXPECT_LT(Points(), 15);
}

TEST_F(NumberTrain, CompartmentsUnrollWithoutJumps) {
  Begin();
  const auto wagons = All("Wagon(Clone)");
  for (int frame = 0; frame < 144; ++frame) {  // 2.4 s, until the first row, 12 units on.
    std::vector<Vec2> before;
    for (const Seen& wagon : wagons) before.push_back(wagon.object->Position());
    Wait(1.f / 60);
    for (size_t i = 0; i < wagons.size(); ++i)
      ASSERT_LT(glm::distance(wagons[i].object->Position(), before[i]), 0.1f) << i;
  }
  EXPECT_NEAR(wagons.at(4).object->Position().x - wagons.at(5).object->Position().x, 0.9f, 0.01f);
}

}  // namespace
}  // namespace testing
