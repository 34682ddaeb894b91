#include <cstring>
#include <set>

#include "activities/physics/gem-grid/gem_levels.h"
#include "engine/storage/files.h"
#include "tools/testing/playthrough.h"

namespace testing {
namespace {

using activities::physics::GemLevel;
using activities::physics::LevelFault;
using activities::physics::SameNumbers;
using activities::physics::StoredLevel;

TEST(GemGridRules, GemsMatchOnlyWhenTheirNumbersAreEqual) {
  for (const auto& [run, same] : std::vector<std::pair<std::vector<std::string>, bool>>{
           {{"12", "2"}, false},
           {{"2", "12"}, false},
           {{"3", "3", "5"}, false},
           {{"4", "4", "4"}, true},
           {{"7"}, true},
       }) {
    EXPECT_EQ(SameNumbers(run), same) << run.front() << " then " << run.back();
  }
}

TEST(GemGridRules, ALevelMustAlwaysLeaveARunToSwipe) {
  // 24 gems, 11 pictures (numbers up to 10), runs of at least two.
  EXPECT_EQ(LevelFault({{1, 3}, {1, 4}}, 24, 11, 1), "");
  EXPECT_EQ(LevelFault({{7, 10}, {7, 11}}, 24, 11, 1), "");
  for (const auto& [level, gems, complaint] : {
           std::tuple{GemLevel{{0, 3}, {1, 4}}, 24, "from 1"},
           {GemLevel{{3, 3}, {1, 4}}, 24, "higher top"},
           {GemLevel{{1, 3}, {4, 4}}, 24, "new gems"},
           {GemLevel{{1, 11}, {1, 4}}, 24, "no gem picture"},
           {GemLevel{{1, 3}, {1, 12}}, 24, "no gem picture"},
           // Three numbers on three gems: each may show once, and no two match.
           {GemLevel{{1, 3}, {1, 4}}, 3, "no run of 2 alike"},
       }) {
    EXPECT_THAT(LevelFault(level, gems, 11, 1), HasSubstr(complaint));
  }
  EXPECT_THAT(LevelFault({{1, 3}, {1, 4}}, 9, 11, 3), HasSubstr("no run of 4 alike"));
  EXPECT_EQ(LevelFault({{1, 3}, {1, 4}}, 10, 11, 3), "");
}

TEST(GemGridRules, AStoredLevelOutOfRangeReadsAsTheNearest) {
  for (const auto& [stored, read] :
       {std::pair{-3, 0}, {0, 0}, {4, 4}, {10, 10}, {11, 10}, {INT32_MAX, 10}, {INT32_MIN, 0}}) {
    EXPECT_EQ(StoredLevel(stored, 10), read) << stored;
  }
}

struct GemGrid : Playthrough {
  /// From the menu into a level, with its popup closed.
  void Begin(int level) {
    Launch("gem-grid");
    Tap("PlayBtn");
    Tap(fmt::format("Level{}", level));
    ClosePopup();
  }
  void ClosePopup() {
    Tap("StartBtn");
    Wait(2);
  }

  /// The gems on the board that show `number`.
  std::vector<Seen> GemsShowing(const std::string& number) {
    std::vector<Seen> gems;
    for (const Seen& gem : All("Gems/GemTile(Clone)")) {
      if (gem.object->Child<engine::Label>("NumberTxt")->text == number) gems.push_back(gem);
    }
    return gems;
  }
  /// `length` gems that show one number: the most common, if it is not enough.
  std::vector<Seen> Run(size_t length) {
    std::map<std::string, std::vector<Seen>> byNumber;
    for (const Seen& gem : All("Gems/GemTile(Clone)"))
      byNumber[gem.object->Child<engine::Label>("NumberTxt")->text].push_back(gem);
    auto gems = std::ranges::max_element(byNumber, {}, [](auto& entry) {
                  return entry.second.size();
                })->second;
    gems.resize(std::min(gems.size(), length));
    return gems;
  }
  /// The finger goes down on the first gem and slides to each of the others along the gaps
  /// between them, touching no other gem, then is lifted.
  void Swipe(const std::vector<Seen>& gems) {
    const Vec2 gap(8);  // Half of the spacing of the grid.
    driver->Down(gems.front().box.Center());
    for (size_t i = 1; i < gems.size(); ++i) {
      const Vec2 from = gems[i - 1].box.max + gap, to = gems[i].box.max + gap;
      for (const Vec2 point : {from, Vec2(to.x, from.y), to, gems[i].box.Center()})
        driver->Move(point);
    }
    driver->Up();
  }
  int Product() { return std::stoi(Text("GemTxt")) * std::stoi(Text("totalSelection")); }
  /// An answer button that shows `right` or else does not.
  Seen AnswerThat(bool right) {
    const std::string product = std::to_string(Product());
    for (const Seen& seen : All("AnswerTxt")) {
      if ((seen.text == product) == right) return One(seen.object->Parent()->name);
    }
    throw engine::Error("no answer that is {}", right ? "right" : "wrong");
  }
  int GemsOnBoard() { return static_cast<int>(All("Gems/GemTile(Clone)").size()); }
  /// Swipes a run and taps the right answer.
  void Answer(size_t length = 2) {
    Swipe(Run(length));
    WaitFor("QuestionsAnswers", 2);
    Wait(0.8f);
    Tap(AnswerThat(true));
  }
  /// Answers a question that is not the last, and waits until the new gems are still.
  void AnswerOne(size_t length = 2) {
    Answer(length);
    Wait(3.1f);
  }
  /// Until the result card begins to show.
  void FinishLevel() {
    for (int question = 1; question < 5; ++question) AnswerOne(question % 2 ? 3 : 2);
    Answer();
    WaitFor("ResultCard", 3);
  }
  static constexpr const char* kOwn = "activities/physics/gem-grid";
  /// The scene's source with one change, packed as a scene named "test" beside it.
  static std::string Changed(const std::string& from, const std::string& to) {
    return Edited(SourceOf(kOwn), {{from, to}});
  }
};

TEST_F(GemGrid, PlaysALevelFromMenuToResultsAndOnToTheNext) {
  Launch("gem-grid");
  Wait(3);
  CheckScreen("menu");
  Tap("SettingsBtn");
  Wait(1);
  CheckScreen("settings");
  Tap("SoundBtn");
  EXPECT_EQ(One("SoundBtn").sprite, "Off");
  const int clicks = Heard("click");
  Tap("CloseBtn");
  EXPECT_EQ(Heard("click"), clicks) << "the sound switch silences the effects";
  Wait(1);
  Tap("SettingsBtn");
  Wait(1);
  Tap("SoundBtn");
  EXPECT_EQ(One("SoundBtn").sprite, "On");
  Tap("CloseBtn");
  Wait(1);
  Tap("PlayBtn");
  Wait(1);
  CheckScreen("levels");
  EXPECT_FALSE(CanPress("Level2"));
  EXPECT_FALSE(Sees("Level1/Stars"));
  Tap("Level1");
  Wait(1);
  EXPECT_EQ(Text("UpperTxt"), "LEVEL 01");
  CheckScreen("popup");
  ClosePopup();
  CheckScreen("board");
  ASSERT_EQ(GemsOnBoard(), 24);
  EXPECT_EQ(GemsShowing("3").size(), 6u) << "a quarter of the board shows the top number";

  // A single gem is no question, and neither is a run of two numbers.
  Tap(Run(1).front());
  EXPECT_FALSE(Sees("QuestionsAnswers"));
  Swipe({GemsShowing("3").front(), GemsShowing("1").front()});
  EXPECT_FALSE(Sees("QuestionsAnswers"));
  EXPECT_EQ(GemsOnBoard(), 24);

  const auto threes = GemsShowing("3");
  Swipe({threes[0], threes[1], threes[0], threes[2]});  // Back over one: it counts once.
  Wait(0.8f);
  CheckScreen("question");
  EXPECT_EQ(Text("GemTxt"), "3");
  EXPECT_EQ(Text("totalSelection"), "3");
  EXPECT_EQ(Text("Answer4/AnswerTxt").empty(), false);
  Tap(AnswerThat(false));
  Wait(0.3f);
  EXPECT_FALSE(CanPress("Answer1")) << "a question is decided once";
  CheckScreen("wrong");
  Wait(1);
  EXPECT_FALSE(Sees("QuestionsAnswers"));
  EXPECT_EQ(GemsOnBoard(), 24) << "a wrong answer puts the gems back";

  Swipe({threes[0], threes[1]});
  Wait(0.8f);
  EXPECT_EQ(Product(), 6);
  Tap(AnswerThat(true));
  Wait(1.4f);
  EXPECT_EQ(All("GemTile(Clone)").size(), 24u);
  Wait(0.15f);
  EXPECT_EQ(All("GemTile(Clone)").size(), 22u) << "the used gems burst";
  Wait(0.6f);
  EXPECT_EQ(GemsOnBoard(), 24) << "new gems grow where the used ones were";
  for (int question = 2; question < 5; ++question) AnswerOne();
  Answer();
  WaitFor("ResultCard", 3);
  EXPECT_EQ(app().prefs.GetInt("level"), 1) << "kept as soon as the level ends";
  Wait(2);
  CheckScreen("results");
  EXPECT_EQ(Text("ResultCard/UpperTxt"), "   LEVEL COMPLETE!");
  EXPECT_EQ(Text("LevelNumber"), "1");
  EXPECT_EQ(Heard("win"), 2);

  ASSERT_THAT(driver->Sounding(), Contains("win"));
  Tap("NextLevel");
  EXPECT_THAT(driver->Sounding(), Contains("win")) << "the fanfare plays on to its end";
  Wait(1);
  EXPECT_EQ(Text("UpperTxt"), "LEVEL 02");
  EXPECT_EQ(Heard("next"), 1);
  EXPECT_FALSE(Sees("LowerTxt")) << "the directions are told once";
  CheckScreen("next-popup");
  ClosePopup();
  EXPECT_EQ(GemsOnBoard(), 24);
  EXPECT_EQ(GemsShowing("4").size(), 6u);
  AnswerOne();

  // Home, and the level screen shows what was done.
  Tap("GameCanvas/HomeBtn");
  Wait(3);
  Tap("PlayBtn");
  Wait(1);
  EXPECT_TRUE(Sees("Level1/Stars"));
  EXPECT_FALSE(Sees("Level2/Stars"));
  EXPECT_TRUE(CanPress("Level2"));
  EXPECT_FALSE(CanPress("Level3"));
}

TEST_F(GemGrid, KeepsALevelLeftDuringItsCelebration) {
  Begin(1);
  for (int question = 1; question < 5; ++question) AnswerOne(question % 2 ? 3 : 2);
  Answer();
  Wait(0.2f);  // Leaves while the last right answer is still turning, before its gems burst.
  driver->Back();
  ASSERT_TRUE(driver->Quit());
  Launch("gem-grid");
  Tap("PlayBtn");
  Wait(1);
  EXPECT_TRUE(Sees("Level1/Stars"));
  EXPECT_TRUE(CanPress("Level2"));

  // Replaying an earlier level never lowers what is kept.
  app().prefs.SetInt("level", 5);
  Tap("Level2");
  ClosePopup();
  FinishLevel();
  EXPECT_EQ(app().prefs.GetInt("level"), 5);
  Wait(3);
  Tap("PlayAgain");
  Wait(2);
  EXPECT_TRUE(Sees("Level5/Stars"));
  EXPECT_TRUE(CanPress("Level6"));
  EXPECT_FALSE(CanPress("Level7"));
}

TEST_F(GemGrid, ReadsAStoredLevelOutOfRangeAsTheNearest) {
  for (const auto& [stored, starred] : {std::pair{-4, 0}, {99, 10}}) {
    Launch("gem-grid");
    app().prefs.SetInt("level", stored);
    Tap("PlayBtn");
    Wait(1);
    int stars = 0;
    for (int level = 1; level <= 10; ++level) stars += Sees(fmt::format("Level{}/Stars", level));
    EXPECT_EQ(stars, starred) << stored;
    EXPECT_EQ(CanPress("Level10"), starred == 10);
    EXPECT_EQ(CanPress("MoreLevels"), starred == 10);
    EXPECT_TRUE(Sees("MoreLevels/Locked"));
  }
}

TEST_F(GemGrid, TheLastLevelEndsTheGameAndTheButtonAfterItSaysSo) {
  Launch("gem-grid");
  app().prefs.SetInt("level", 9);
  Tap("PlayBtn");
  Tap("Level10");
  Wait(1);
  EXPECT_EQ(Text("UpperTxt"), "LEVEL 10");
  ClosePopup();
  EXPECT_EQ(GemsShowing("10").size(), 6u);
  FinishLevel();
  EXPECT_EQ(app().prefs.GetInt("level"), 10);
  Wait(2.5f);
  CheckScreen("last-results");
  EXPECT_EQ(Text("ResultCard/UpperTxt"), "GOOD JOB!");
  EXPECT_FALSE(Sees("LevelNumber"));
  EXPECT_FALSE(CanPress("NextLevel"));

  Tap("PlayAgain");
  Wait(2);
  for (int level = 1; level <= 10; ++level) EXPECT_TRUE(Sees(fmt::format("Level{}/Stars", level)));
  EXPECT_TRUE(Sees("MoreLevels/Locked"));
  CheckScreen("levels-done");
  Tap("MoreLevels");
  Wait(2);
  EXPECT_EQ(Text("LevelPopup/Card/UpperTxt"), "LEVEL 11");
  CheckScreen("all-done");
  EXPECT_TRUE(Sees("DonePopup"));
  Wait(5);
  EXPECT_FALSE(Sees("DonePopup"));
  ClosePopup();
  EXPECT_TRUE(CanPress("Level3")) << "no board is made, and the levels stay at hand";
  EXPECT_FALSE(Sees("GameCanvas/HomeBtn"));
}

// The last level's card offers no Next once it has come in and turned it off.
TEST_F(GemGrid, TheLastLevelsCardTakesNoNext) {
  Launch("gem-grid");
  app().prefs.SetInt("level", 9);
  Tap("PlayBtn");
  Tap("Level10");
  ClosePopup();
  FinishLevel();
  WaitUntil([&] { return !CanPress("NextLevel"); }, 1);
  const int next = Heard("next");
  for (int tap = 0; tap < 30; ++tap) {
    TapAt(One("NextLevel").box.Center());
    Wait(0.1f);
  }
  EXPECT_EQ(Heard("next"), next);
  EXPECT_TRUE(Sees("ResultCard"));
}

// The finish card of the last level takes a while to say "GOOD JOB!"; a child who leaves it
// sooner for another level must still be able to play that level.
TEST_F(GemGrid, ALevelChosenWhileTheLastCardStillShowsCanBePlayed) {
  Launch("gem-grid");
  app().prefs.SetInt("level", 9);
  Tap("PlayBtn");
  Tap("Level10");
  ClosePopup();
  FinishLevel();
  WaitUntil([&] { return CanPress("PlayAgain") && One("ResultCard").box.Size().x > 300; }, 2);
  ASSERT_NE(Text("ResultCard/UpperTxt"), "GOOD JOB!");
  ASSERT_THAT(driver->Sounding(), Contains("win"));
  Tap("PlayAgain");
  EXPECT_THAT(driver->Sounding(), Contains("win")) << "the fanfare plays on to its end";
  Tap("Level3");
  ClosePopup();
  AnswerOne();
  EXPECT_EQ(GemsOnBoard(), 24);
  AnswerOne(3);
}

TEST_F(GemGrid, FastFingersDecideEachStepOnce) {
  Begin(1);
  Swipe(Run(2));
  Wait(0.8f);
  const Seen right = AnswerThat(true);
  Tap(right);
  for (const Seen& each : All("AnswerTxt")) TapAt(each.box.Center());
  EXPECT_EQ(Heard("right"), 1);
  EXPECT_EQ(Heard("wrong"), 0);
  // While the used gems are replaced, a finger on the board finds nothing to take.
  Wait(1.7f);
  TapAt({400, 400});
  Wait(2.2f);
  for (int question = 2; question < 5; ++question) AnswerOne();
  Answer();
  WaitFor("ResultCard", 3);
  Wait(2);
  const Vec2 next = One("NextLevel").box.Center(), again = One("PlayAgain").box.Center();
  TapAt(next);
  TapAt(next);
  TapAt(again);
  Wait(1);
  EXPECT_EQ(Heard("next"), 1);
  EXPECT_EQ(Text("UpperTxt"), "LEVEL 02");
  ClosePopup();
  EXPECT_EQ(GemsOnBoard(), 24);
  Monkey(200);
}

// However small the product, the four answers are different numbers and exactly one is right.
TEST_F(GemGrid, OffersFourDifferentAnswersOneOfThemRight) {
  for (seed = 1; seed <= 4; ++seed) {
    Begin(1);
    for (const char* number : {"1", "2", "3"}) {
      SCOPED_TRACE(fmt::format("seed {}, two gems of {}", seed, number));
      auto gems = GemsShowing(number);
      ASSERT_GE(gems.size(), 2u);
      gems.resize(2);
      Swipe(gems);
      Wait(0.8f);
      std::multiset<std::string> answers;
      for (const Seen& answer : All("AnswerTxt")) answers.insert(*answer.text);
      EXPECT_EQ(std::set(answers.begin(), answers.end()).size(), 4u);
      EXPECT_EQ(answers.count(std::to_string(Product())), 1u);
      Tap(AnswerThat(false));
      Wait(1.5f);
    }
  }
}

// Random swipes over any gems, taps on the board and the answers, at any pace: afterwards the
// child can still get on with the level.
TEST_F(GemGrid, RandomFingersNeverStrandTheChild) {
  for (const int seed : {1, 2, 3, 4}) {
    Begin(1);
    engine::Random random(seed);
    for (int step = 0; step < 120; ++step) {
      const auto gems = All("GemTile(Clone)");
      switch (random.Int(0, 5)) {
        case 0:
          if (gems.size() > 4) {
            std::vector<Seen> run;
            for (int i = random.Int(1, 5); i > 0; --i) run.push_back(random.Pick(gems));
            Swipe(run);
          }
          break;
        case 1:
          if (gems.size() > 4) Swipe(Run(random.Int(1, 8)));
          break;
        case 2:
          for (const Seen& answer : All("AnswerTxt")) {
            if (random.Int(0, 2) == 0) TapAt(answer.box.Center());
          }
          break;
        case 3:
          // Anywhere but the corners that leave the game.
          TapAt({random.Float(130, 1150), random.Float(130, 720)});
          break;
        default:
          Wait(random.Float(0, 0.6f));
      }
    }
    Wait(3);
    if (Sees("QuestionsAnswers")) {
      Tap(AnswerThat(true));
      Wait(3.1f);
    }
    if (Sees("ResultCard")) {
      Wait(2);
      Tap("NextLevel");
      ClosePopup();
    }
    ASSERT_NO_THROW(AnswerOne()) << "seed " << seed;
    EXPECT_EQ(GemsOnBoard(), 24) << "seed " << seed;
  }
}

// Values that would leave a level that cannot be played are refused when the package is made.
TEST_F(GemGrid, RefusesValuesThatCannotBePlayed) {
  EXPECT_NO_THROW(Pack(SourceOf(kOwn), kOwn));
  ExpectRefused(kOwn,
                {
                    Refusal{"percent: 25", "percent: 120", "share of the board"},
                    {"minWordLength: 1", "minWordLength: 6", "more gems than minWordLength"},
                    {"totalGemsOnScreen: 24", "totalGemsOnScreen: 4", "level 2:"},
                    {"[6, 10], [7, 10]]", "[6, 10], [7, 11]]", "level 10: some of its numbers"},
                    {"[1, 2], [1, 4]", "[1, 2], [0, 4]", "level 1: its new gems"},
                    {"totalLevels: 10", "totalLevels: 9", "one after the last"},
                });
}

// A number whose digits hold another number's is still another number: 10 then 1 is no run.
TEST_F(GemGrid, GemsWhoseNumbersShareDigitsAreNoRun) {
  LaunchSource(Changed("levelsRanges: [[1, 2], [1, 3]", "levelsRanges: [[1, 2], [1, 10]"), kOwn);
  Tap("PlayBtn");
  Tap("Level1");
  ClosePopup();
  const auto tens = GemsShowing("10"), ones = GemsShowing("1");
  ASSERT_FALSE(ones.empty());
  for (const bool tenFirst : {true, false}) {
    Swipe(tenFirst ? std::vector{tens[0], ones[0]} : std::vector{ones[0], tens[0]});
    Wait(0.8f);
    EXPECT_FALSE(Sees("QuestionsAnswers")) << (tenFirst ? "10 then 1" : "1 then 10");
    EXPECT_EQ(GemsOnBoard(), 24);
  }
  Swipe({tens[0], tens[1]});
  Wait(0.8f);
  EXPECT_EQ(Product(), 20);
}

TEST_F(GemGrid, ABoardTooSmallForItsShareHasNoTopNumber) {
  // 24 gems at 4 percent is less than one gem.
  LaunchSource(Changed("percent: 25", "percent: 4"), kOwn);
  Tap("PlayBtn");
  Tap("Level1");
  ClosePopup();
  EXPECT_EQ(GemsOnBoard(), 24);
  EXPECT_THAT(GemsShowing("3"), IsEmpty());
  EXPECT_EQ(GemsShowing("1").size() + GemsShowing("2").size(), 24u);
}

TEST_F(GemGrid, ASelectionHoldsSixGemsAtMost) {
  Begin(1);
  const auto run = Run(8);
  ASSERT_EQ(run.size(), 8u);
  const int presses = Logged("Mouse button pressed");
  Swipe(run);
  Wait(0.8f);
  EXPECT_EQ(Text("totalSelection"), "6");
  EXPECT_EQ(GemsOnBoard(), 18) << "the last two stay in the grid";
  Tap(AnswerThat(true));
  Wait(3);
  EXPECT_EQ(Logged("Mouse button pressed"), presses + 1) << "no longer noted once a gem is refused";
}

}  // namespace
}  // namespace testing
