/*
 * Plays the hand-washing activity through its screen, with taps, swipes and waits, and checks what
 * can then be seen and heard. The fixture's helpers launch it, open a chosen screen and bring the
 * lesson to its first keypad. One test washes from start to finish and begins again, one lets the
 * clock run out under a held finger, and one swipes and jumps through the slides.
 */
#include "tools/testing/playthrough.h"

namespace testing {
namespace {

struct HandWashing : Playthrough {
  void Choose(const std::string& button) {
    Launch("hand-washing");
    Tap("PlayBtn");
    Tap(button);
    Wait(0.6f);
  }
  void WetAndSoap() {
    Tap("StartBtn");
    Tap("HandWash/Tap");
    Tap("HandWash/Soap");
    WaitFor("KeyA");
  }
  /// The hand frames that are showing.
  std::string Frames() {
    // The names are joined without a separator, so a comparison with a single name also fails when
    // two frames show at once.
    std::string names;
    for (const Seen& seen : driver->Look()) {
      if (seen.path.find("CloseUp/") != seen.path.npos) names += seen.sprite.value();
    }
    return names;
  }
  int Slide() {
    // One slide may show at a time, and the dot with its index must be the one that carries the
    // active sprite.
    EXPECT_EQ(All("Slide").size(), 1u);
    const int slide = One("Slide").object->SiblingIndex();
    for (int i = 0; const Seen& dot : All("Dot(Clone)")) {
      EXPECT_EQ(dot.sprite == "ActiveDot", i++ == slide);
    }
    return slide;
  }
};

TEST_F(HandWashing, AnUnhurriedChildWashesInTimeAndPlaysAgain) {
  Launch("hand-washing");
  CheckScreen("menu");
  for (const std::string popup : {"Info", "Settings"}) {
    Tap(popup + "Btn");
    Wait(0.6f);
    CheckScreen(popup);
    Tap("CloseBtn");
  }
  Tap("PlayBtn");
  Wait(0.7f);
  CheckScreen("selection");
  Tap("WashBtn");
  Wait(3);
  CheckScreen("instructions");
  Tap("StartBtn");
  Wait(2);
  EXPECT_EQ(Text("ClockTxt"), "56") << "the clock waits for the instructions";
  EXPECT_EQ(Text("StepNoTxt"), "STEP\n1");
  CheckScreen("tap");
  TapAt({1076, 310});  // The soap, too soon.
  const Seen tap = One("HandWash/Tap");
  // The first press disables the tap, so three quick ones must start the water once, as the sound
  // count below confirms.
  Hammer(tap, 3);
  Wait(1);
  CheckScreen("wet");
  EXPECT_EQ(Heard("water"), 1);
  Wait(3);
  EXPECT_EQ(Text("StepNoTxt"), "STEP\n2");
  Tap("HandWash/Soap");
  Wait(0.75f);
  CheckScreen("soap");
  WaitFor("KeyA");

  for (int step = 3; const std::string motion :
                     {"palms", "backs", "between", "knuckles", "thumbs", "fingertips"}) {
    EXPECT_EQ(Text("StepNoTxt"), fmt::format("STEP\n{}", step++));
    CheckScreen(motion);
    const int keys = motion == "fingertips" ? 3 : 2;
    // Six moves make three rounds of a two-key motion or two rounds of a three-key one. On move 1
    // of "palms", key A is out of turn and must leave "palms-2" showing, and then key B counts.
    for (int move = 0; move < 6; ++move) {
      TapAt(One(fmt::format("Key{}", "ABC"[(move + 1) % keys])).box.Center());  // Out of turn.
      ASSERT_EQ(Frames(), fmt::format("{}-{}", motion, move % keys + 1));
      Wait(1);
      Tap(fmt::format("Key{}", "ABC"[move % keys]));
    }
  }
  // Longer than the 56 that the clock showed at step 1, so a clock still running after the wash
  // would be caught by the time-up count below.
  Wait(60);
  CheckScreen("clean");
  EXPECT_TRUE(Sees("CleanHands"));
  EXPECT_FALSE(Sees("Water"));
  EXPECT_EQ(Heard("win"), 1);
  EXPECT_EQ(Heard("time-up"), 0);

  Tap("PlayAgainBtn");
  WetAndSoap();
  EXPECT_EQ(Frames(), "palms-1");
  Tap("HomeBtn");
  WaitFor("MenuCanvas/PlayBtn");
}

TEST_F(HandWashing, TimeUpBlocksTheKeypadEvenUnderAHeldFinger) {
  Choose("WashBtn");
  WetAndSoap();
  const Seen key = One("KeyA");
  // The press begins in time and ends under the cover, so neither its release nor the tap after it
  // may move the hands.
  driver->Down(key.box.Center());
  WaitFor("TimeUp/Cover", 60);
  driver->Up();
  TapAt(key.box.Center());  // Under the cover.
  Wait(1);
  CheckScreen("time-up");
  EXPECT_EQ(Text("ClockTxt"), "0");
  EXPECT_EQ(Frames(), "palms-1");
  EXPECT_EQ(Heard("time-up"), 1);
}

TEST_F(HandWashing, SlidesFollowSidewaysSwipesAndDots) {
  Choose("LearnBtn");
  const auto swipe = [&](Vec2 by) { Drag({640, 300}, Vec2(640, 300) + by); };
  // A sideways move of 80 is too short and 81 is enough. At 45 degrees from the vertical (-150,
  // 150) is too steep, while (-200, 100), at about 63, counts.
  const std::pair<Vec2, int> swipes[] = {{{100, 0}, 0},    {{-80, 0}, 0},    {{-81, 0}, 1},
                                         {{-150, 150}, 1}, {{-90, -250}, 1}, {{-200, 100}, 2},
                                         {{200, -100}, 1}, {{100, 0}, 0}};
  for (const auto& [by, slide] : swipes) {
    swipe(by);
    EXPECT_EQ(Slide(), slide) << by.x << ", " << by.y;
  }
  for (int slide = 0; slide < 10; ++slide) {
    Wait(0.4f);
    CheckScreen(fmt::format("slide{}", Slide()));
    swipe({-200, 0});
  }
  EXPECT_EQ(Slide(), 9);

  Tap(All("Dot(Clone)").at(3));
  // This shows slide 8 at once, but the jump to 3 still lands when its wait ends.
  swipe({200, 0});  // While the jump waits.
  Wait(0.4f);
  EXPECT_EQ(Slide(), 3);
  // While a jump waits, a cover lies over the dots, Home and the host button.
  Tap(All("Dot(Clone)").at(6));
  EXPECT_FALSE(CanPress("Dot(Clone)") || CanPress("HomeBtn") || CanPress("HostBtn"));
  TapAt(All("Dot(Clone)").at(1).box.Center());
  Wait(0.4f);
  EXPECT_EQ(Slide(), 6);
  EXPECT_TRUE(CanPress("Dot(Clone)") && CanPress("HomeBtn"));
  Tap(All("Dot(Clone)").at(9));
  Tap("TryBtn");
  WaitFor("StartBtn");
}

}  // namespace
}  // namespace testing
