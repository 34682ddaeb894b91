/*
 * Checks the equations by drawing many of them, then plays the activity through its screens as a
 * child would. The drawing tests compare sides with Heavier, whole-number arithmetic kept apart
 * from Weigh. The fixture's Choose goes from an operation to the first question, and Fill reads
 * the numbers on screen and drags cards that give the wanted tilt; Fill needs the level that
 * Choose stored.
 */
#include "activities/math/balance-scale/equation.h"
#include "activities/math/common/branch.h"
#include "tools/testing/playthrough.h"

namespace testing {
namespace {

using namespace activities::balance;
using activities::CaptionOf;
using engine::ParseInt;

/// The sign of left minus right, in whole numbers.
int Heavier(const std::string& sign, Side left, Side right) {
  const auto [a, b] = left;
  const auto [c, d] = right;
  // The last case is division, compared by cross-multiplying so that nothing is rounded: 2 ÷ 3
  // against 4 ÷ 6 gives 2 * 6 - 4 * 3 = 0. It holds for positive divisors.
  const int by = sign == "+"   ? a + b - c - d
                 : sign == "-" ? a - b - c + d
                 : sign == "x" ? a * b - c * d
                               : a * d - c * b;
  return (by > 0) - (by < 0);
}

TEST(BalanceEquations, AlwaysBalanceEvenWhereMostOperandsAdmitNone) {
  engine::Random random(1);
  for (const Limits limits : {Limits{1, 6}, {1, 10}, {2, 7}}) {
    ASSERT_TRUE(Playable(limits));
    for (const Operation operation : kOperations) {
      for (int draw = 0; draw < 300; ++draw) {
        const auto [left, right] = DrawEquation(operation, limits, random);
        ASSERT_EQ(Heavier(SignOf(operation), left, right), 0);
        ASSERT_GE(std::min(right.first, right.second), 1);
        // A left side of zero, such as 4 - 4, must have been drawn again.
        ASSERT_GT(Weigh(operation, left), 0);
        ASSERT_TRUE(operation == Operation::Multiplication || right.first != left.first);
      }
    }
  }
}

TEST(BalanceEquations, LimitsWithoutThemAreRefused) {
  // In turn: a limit below 1; division left with k = 1 alone, which repeats the left pan; no k at
  // all, as 5 is not below 10 / 2; an empty range; a limit above the highest allowed.
  for (const Limits limits : {Limits{0, 10}, {1, 5}, {5, 10}, {7, 3}, {1, 1 << 30}})
    EXPECT_FALSE(Playable(limits)) << limits.lowerLimit << " to " << limits.upperLimit;
}

struct BalanceScale : Playthrough {
  void Choose(const std::string& operation, const std::string& chosenLevel) {
    level = chosenLevel;
    Tap(operation + "Btn");
    Wait(0.4f);
    CheckScreen("choice");
    const Seen button = One(level);
    // Repeated presses must start the game once; the count of "select" sounds checks it later.
    Hammer(button, 3);
    Wait(0.8f);
    CheckScreen("instruction");
    Tap("StartBtn");
    Wait(0.2f);
  }

  std::vector<Seen> Tray() {
    return All(level == "Medium" ? "AnswerPanelType2/Answer" : "AnswerPanelType1/Answer");
  }
  int Number(const Seen& holder, int child = 0) {
    return ParseInt(CaptionOf(holder.object->Child(child)));
  }

  /// Fills the right pan so that the left is heavier (1), lighter (-1) or level (0), if it can.
  bool Fill(int wanted) {
    const Side left{Number(One("Operand1")), Number(One("Operand2"))};
    const auto cards = Tray();
    for (const Seen& one : cards) {
      for (const Seen& other : cards) {
        // Hard needs two different cards; the other levels place one, so there only the pairs of a
        // card with itself are tried.
        if ((level == "Hard") == (&one == &other)) continue;
        const Side right = level == "Easy"     ? Side{Number(One("Operand3")), Number(one)}
                           : level == "Medium" ? Side{Number(one), Number(one, 2)}
                                               : Side{Number(other), Number(one)};
        if (Heavier(Text("Operator"), left, right) != wanted) continue;
        if (level == "Hard") Drag(other, One("Operand3"));
        // The tray is read again because the first drag may have moved the cards, and `one` is
        // matched by its object, not its old place.
        const auto moved = Tray();
        Drag(*std::ranges::find(moved, one.object, &Seen::object),
             One(level == "Medium" ? "Operand3&4" : "Operand4"));
        return true;
      }
    }
    return false;
  }

  float RightPanLowerBy() { return One("RightPan/Dish").box.min.y - One("LeftPan/Dish").box.min.y; }

  std::string level;
};

TEST_F(BalanceScale, PlaysFromMenuToScoreAndAgain) {
  Launch("balance-scale");
  Wait(2);
  CheckScreen("menu");
  Tap("SettingsBtn");
  Wait(0.8f);
  Drag(One("SoundSlider/Fill Area/Handle").box.Center(), {0, 360});
  EXPECT_EQ(One("SoundLable").sprite, "sound-off");
  CheckScreen("settings");
  Drag(One("SoundSlider/Fill Area/Handle").box.Center(), {1200, 360});
  Tap("CloseBtn");
  Tap("PlayBtn");
  Tap("DivisionBtn");
  Choose("Addition", "Easy");
  EXPECT_EQ(Heard("select"), 1);

  int spoilt = 0;
  for (int question = 1; question <= 10; ++question) {
    EXPECT_EQ(Text("StatusTxt"), fmt::format("Question {} of 10", question));
    const int wrongs = Heard("wrong");
    for (const int heavier : {1, -1, -1}) {
      // Only odd questions are answered wrongly, up to three times each, so five of the ten are
      // spoilt and the score is 5.
      if (question % 2 == 0 || !Fill(heavier)) continue;
      // Longer than the one second a pan takes to move.
      Wait(1.1f);
      EXPECT_NEAR(RightPanLowerBy(), -60 * heavier, 0.1f);
      CheckScreen("unequal");
      const int heard = Heard("wrong");
      Drag(Tray().front(), One("Operand4"));  // It is full.
      EXPECT_EQ(Heard("wrong"), heard);
      Drag(One("Operand4/Answer"), One("AnswerPanel"));
      EXPECT_EQ(Tray().size(), 6u);
    }
    spoilt += Heard("wrong") > wrongs;
    ASSERT_TRUE(Fill(0));
    EXPECT_FALSE(CanPress("Answer"));
    Wait(1.1f);
    EXPECT_TRUE(Sees("Equal"));
    EXPECT_NEAR(RightPanLowerBy(), 0, 0.1f);
    Wait(2);
  }
  CheckScreen("congratulation");
  WaitFor("RestartBtn", 3);
  CheckScreen("score");
  EXPECT_EQ(spoilt, 5);
  EXPECT_EQ(Text("YourScoreTxt"), "5");
  EXPECT_EQ(Heard("win"), 1);
  Tap("RestartBtn");
  WaitFor("AdditionBtn", 1);
  Tap("HomeBtn");
  WaitFor("PlayBtn", 1);
}

// Each press acts when its own punch ends, whatever was pressed just before it.
TEST_F(BalanceScale, APressActsAfterItsOwnPunch) {
  Launch("balance-scale");
  Tap("PlayBtn");
  Tap("AdditionBtn");
  Tap("Easy");
  // Half of the 0.1-second punch, so Home is pressed while the level's action is still pending.
  Wait(0.05f);
  TapAt(One("HomeBtn").box.Center());
  WaitUntil([&] { return Heard("select") == 1; }, 0.1f);  // The level's press has acted,
  WaitFor("PlayBtn", 0.2f);
  EXPECT_FALSE(Sees("StartBtn")) << "and then Home's";
}

TEST_F(BalanceScale, TheTrayAlwaysHoldsASolution) {
  for (const char* operation : {"Addition", "Subtraction", "Multiplication", "Division"}) {
    for (const char* each : {"Easy", "Medium", "Hard"}) {
      SCOPED_TRACE(std::string(operation) + each);
      // A new seed gives each pairing of operation and level its own draws.
      ++seed;
      Launch("balance-scale");
      Tap("PlayBtn");
      Choose(operation, each);
      for (int question = 1; question <= 4; ++question) {
        if (question == 1) CheckScreen(level);
        ASSERT_TRUE(Fill(0));
        Wait(3.1f);
        EXPECT_EQ(Heard("right"), question);
      }
    }
  }
}

}  // namespace
}  // namespace testing
