/*
 * Plays the iceball scene through taps and waits, and checks what is seen, heard, logged and
 * stored. The fixture reads the screen for what the child sees, and the scene's objects for what
 * the screen does not tell, such as inactive balls, velocities and timers' effects. TapBall waits
 * for a ball of the wanted parity, because the tests do not control which numbers fall. Some tests
 * launch the scene with parts of its text replaced, to try other settings or to see them refused.
 */
#include <cmath>
#include <map>
#include <set>

#include "activities/physics/iceball/shooting_manager.h"
#include "engine/storage/files.h"
#include "tools/testing/playthrough.h"

namespace testing {
namespace {

using engine::Object;
using engine::Ref;
using engine::Rigidbody;

// There are as many hearts as cracks, so this bounds both counts; their names are numbered from 1.
constexpr int kCracks = 5;

struct IceballGame : Playthrough {
  static constexpr const char* kFolder = "activities/physics/iceball";

  /// Launches the scene as changed, with what it finds beside it.
  void LaunchChanged(const std::vector<std::pair<std::string, std::string>>& changes) {
    LaunchSource(Changed(changes), kFolder);
  }
  static std::string Changed(const std::vector<std::pair<std::string, std::string>>& changes) {
    return Edited(SourceOf(kFolder), changes);
  }

  void Begin() {
    Tap("PlayBtn");
    Tap("OkBtn");
  }

  bool IsTarget(const Seen& ball, bool even = true) {
    // With even set to false the odd balls are the targets: 7 gives false == false, which is true.
    return (std::stoi(ball.text.value()) % 2 == 0) == even;
  }
  /// The numbers of the falling balls that are well on screen and above the iceberg.
  std::vector<Seen> Reachable() {
    // May well be empty, so TapBall asks again until a ball fits.
    std::vector<Seen> balls;
    for (const Seen& seen : All("NumberTxt")) {
      const Vec2 centre = seen.box.Center();
      if (seen.path.find("Iceball(Clone)") != std::string::npos && centre.y > 160 && centre.y < 420)
        balls.push_back(seen);
    }
    return balls;
  }
  /// Taps the first ball that is, or is not, of the tested parity; returns its number.
  int TapBall(bool target, bool even = true) {
    std::optional<Seen> found;
    // The check that ends the wait also keeps the ball it saw, so the tap goes to where that ball
    // was at that moment.
    WaitUntil([&] {
      for (const Seen& ball : Reachable())
        if (IsTarget(ball, even) == target) return found = ball, true;
      return false;
    });
    TapAt(found->box.Center());
    // Taken from the sighting and not from the scene, since the tap may already have put the ball
    // away.
    return std::stoi(found->text.value());
  }

  Ref<Object> Find(const std::string& name) { return app().scene.Find(name); }
  // Holds the inactive balls too, in child order. Tests take the first entries as the first balls
  // to drop.
  std::vector<Ref<Object>> Pool() {
    std::vector<Ref<Object>> balls;
    for (const Ref<Object>& child : Find("Game")->Children())
      if (child->name == "Iceball(Clone)") balls.push_back(child);
    return balls;
  }
  int Falling() {
    return std::ranges::count_if(Pool(), [](const auto& ball) { return ball->Active(); });
  }
  int Cracks() {
    int shown = 0;
    for (int i = 1; i <= kCracks; ++i) shown += Sees(fmt::format("Crack{}", i));
    return shown;
  }
  int LostHearts() {
    int lost = 0;
    // A lost heart stays on screen with another sprite, so it is the sprite that is counted and
    // not whether the heart is seen.
    for (int i = 1; i <= kCracks; ++i)
      lost += One(fmt::format("Heart{}", i)).sprite == "lost-heart";
    return lost;
  }
  int HighScore() { return app().prefs.GetInt("JexalHighScore"); }
  /// Lets target balls land until the last crack shows.
  void WaitForTheLastCrack() {
    // The limit is long because nothing is tapped meanwhile and only balls of the tested parity
    // crack the iceberg.
    WaitUntil([&] { return Cracks() == kCracks; }, 300);
  }
};

TEST_F(IceballGame, PlaysFromTheMenuToTheEndAndAgain) {
  Launch("iceball");
  Wait(1);
  CheckScreen("menu");

  // At the first run both switches are off, so nothing is heard.
  Tap("SettingsBtn");
  EXPECT_EQ(Text("SoundsRow/Caption"), "Sounds");
  EXPECT_EQ(Text("MusicSlider/Fill Area/OnOffTxt"), "OFF");
  EXPECT_EQ(Text("SoundSlider/Fill Area/OnOffTxt"), "OFF");
  EXPECT_EQ(Heard("click"), 0);
  CheckScreen("settings");
  // The switch beside "Sounds" brings back the effects, the one beside "Music" the tune.
  const auto align = [&] {
    return One("MusicSlider/Fill Area/OnOffTxt").object->Get<engine::Label>()->align;
  };
  EXPECT_EQ(align(), engine::Align::right);
  Wait(engine::TapRule::kDoubleTapTime);  // Sooner, it would be the echo of Settings.
  TapAt(One("MusicSlider").box.Center() + Vec2(80, 0));
  EXPECT_EQ(Text("MusicSlider/Fill Area/OnOffTxt"), "ON");
  EXPECT_EQ(align(), engine::Align::left) << "clear of the knob";
  EXPECT_EQ(app().prefs.GetInt("music"), 1);
  // MusicSlider stores "music" and yet starts no tune; the tune is first heard once SoundSlider is
  // on.
  EXPECT_EQ(Heard("music/snowdrift"), 0);
  TapAt(One("SoundSlider").box.Center() + Vec2(80, 0));
  EXPECT_EQ(app().prefs.GetInt("sound"), 1);
  EXPECT_EQ(Heard("music/snowdrift"), 1);
  Tap("CloseBtn");
  EXPECT_EQ(Heard("click"), 1);
  Tap("TutorialBtn");
  EXPECT_THAT(driver->report.toasts, Contains("Under Construction. Coming Soon!"));

  Tap("PlayBtn");
  EXPECT_EQ(Text("Popup/PopupImg/Message"),
            "Oh no! Polly the Polar Bear is in danger! Identify EVEN NUMBERS to save her.");
  Wait(0.5f);
  CheckScreen("instruction");
  Tap("OkBtn");
  // The label reads "Score" at the start of a round and "SCORE" after the first point, so the
  // spelling also tells whether it has been rewritten.
  EXPECT_EQ(Text("ScoreTxt"), "Score       0");

  EXPECT_EQ(TapBall(true) % 2, 0);
  EXPECT_EQ(Text("ScoreTxt"), "SCORE       1");
  EXPECT_EQ(Heard("ice-pop"), 1);
  // Counted beforehand, so that only the vibration of the wrong tap is measured.
  const int logged = Logged("Vibrate");
  EXPECT_EQ(TapBall(false) % 2, 1);
  EXPECT_EQ(Text("ScoreTxt"), "SCORE       1");
  EXPECT_EQ(Heard("wrong"), 1);
  EXPECT_EQ(Logged("Vibrate"), logged + 1);
  // The second point, which makes up the 2 that the game-over popup must show.
  TapBall(true);
  CheckScreen("play");

  // Untapped target balls crack the iceberg and turn the hearts from the last one backwards.
  WaitUntil([&] { return Cracks() == 1; }, 120);
  EXPECT_EQ(LostHearts(), 1);
  EXPECT_EQ(One("Heart5").sprite, "lost-heart");
  EXPECT_EQ(Heard("crack"), 1);
  EXPECT_FALSE(Find("Bear")->Get<engine::Animator>()->Enabled());
  WaitUntil([&] { return Cracks() == 3; }, 120);
  // The bear's animator is off at one crack and on at three; this test leaves open what happens at
  // two.
  EXPECT_TRUE(Find("Bear")->Get<engine::Animator>()->Enabled());
  CheckScreen("cracked");
  WaitForTheLastCrack();
  EXPECT_EQ(LostHearts(), kCracks);
  Wait(0.5f);
  EXPECT_EQ(Falling(), 0);
  Wait(1);
  EXPECT_EQ(Heard("sink"), 1);
  CheckScreen("sinking");
  WaitFor("PlayAgainBtn", 2);
  EXPECT_EQ(Text("GameoverScoreTxt"), "2");
  EXPECT_EQ(Text("GameoverHighScoreTxt"), "2");
  EXPECT_EQ(Heard("lose"), 1);
  Wait(1);
  EXPECT_FALSE(Sees("Iceberg"));
  CheckScreen("game-over");

  Tap("PlayAgainBtn");
  EXPECT_FALSE(Sees("PlayAgainBtn"));
  EXPECT_EQ(Text("ScoreTxt"), "Score       0");
  EXPECT_EQ(LostHearts(), 0);
  EXPECT_EQ(Cracks(), 0);
  EXPECT_TRUE(Sees("Iceberg"));
  EXPECT_EQ(One("Bear").sprite, "polar-bear");
  TapBall(true);
  EXPECT_EQ(Text("ScoreTxt"), "SCORE       1");
  WaitForTheLastCrack();
  WaitFor("PlayAgainBtn", 3);
  EXPECT_EQ(Text("GameoverScoreTxt"), "1");
  EXPECT_EQ(Text("GameoverHighScoreTxt"), "2");  // The best of the two.
  EXPECT_EQ(HighScore(), 2);
  Tap("PopupHomeBtn");
  WaitFor("PlayBtn");
}

TEST_F(IceballGame, DropsComeEveryTwoSecondsAndTwiceAsOftenAfterAReset) {
  Launch("iceball");
  Begin();
  // 1.9 s and 2.1 s lie on either side of the first drop at 2 s, so a drop that is early or late
  // by more than 0.1 s fails.
  Wait(1.9f);
  EXPECT_EQ(Falling(), 0);
  Wait(0.2f);
  EXPECT_EQ(Falling(), 1);
  Wait(2);
  EXPECT_EQ(Falling(), 2);
  Tap("RestartBtn");
  EXPECT_EQ(Falling(), 0);
  // The first drop after a reset still takes 2 s, and only the later ones come each second: one
  // ball at 2.1 s, two at 3.1 s, three at 4.1 s.
  Wait(1.9f);
  EXPECT_EQ(Falling(), 0);
  Wait(0.2f);
  EXPECT_EQ(Falling(), 1);
  Wait(1);
  EXPECT_EQ(Falling(), 2);
  Wait(1);
  EXPECT_EQ(Falling(), 3);
}

TEST_F(IceballGame, TheHighScoreIsKeptWhenTheChildLeavesAsTheIcebergSinks) {
  Launch("iceball");
  Begin();
  TapBall(true);
  TapBall(true);
  TapBall(true);
  WaitForTheLastCrack();
  // Leaves without waiting for the popup, so the score of 3 has to be kept without it.
  Tap("HomeBtn");
  Launch("iceball");
  EXPECT_EQ(HighScore(), 3);

  // A lower score leaves it, and the popup shows the best.
  Begin();
  TapBall(true);
  WaitForTheLastCrack();
  WaitFor("PlayAgainBtn", 3);
  EXPECT_EQ(Text("GameoverScoreTxt"), "1");
  EXPECT_EQ(Text("GameoverHighScoreTxt"), "3");
  EXPECT_EQ(HighScore(), 3);
}

TEST_F(IceballGame, AResetAsTheIcebergSinksStopsTheSinking) {
  Launch("iceball");
  Begin();
  // Resets early in the sinking, late in it, and once the popup is up. The rounds share one
  // launch, so each also starts from what the former reset left behind.
  for (const float late : {0.5f, 1.5f, 2.1f}) {
    WaitForTheLastCrack();
    Wait(late);
    if (late > 2) {
      // The game-over popup is up by then: its own button starts again.
      Tap("PlayAgainBtn");
    } else {
      Tap("RestartBtn");
    }
    // Longer than the 2.1 s within which the popup appears, so a sinking that was still running
    // would show itself.
    Wait(3);
    EXPECT_FALSE(Sees("PlayAgainBtn")) << late;
    EXPECT_TRUE(Sees("Iceberg")) << late;
    EXPECT_NEAR(Find("Iceberg")->Position().y, -2.6f, 1e-4f) << late;
    EXPECT_EQ(Find("Iceberg")->Angle(), 0) << late;
    EXPECT_EQ(Cracks(), 0) << late;
    // The bear is calm again, and upright.
    EXPECT_EQ(One("Bear").sprite, "polar-bear") << late;
    EXPECT_EQ(Find("Bear")->pose.rotation.z, 0) << late;
  }
  // Scoring works after three resets and starts again from 0.
  TapBall(true);
  EXPECT_EQ(Text("ScoreTxt"), "SCORE       1");
}

TEST_F(IceballGame, ABallDroppedAgainStartsFromRest) {
  Launch("iceball");
  Begin();
  WaitUntil([&] { return Falling() == 1; });
  // The first ball of the pool tumbles fast, then is put away.
  const Ref<Object> ball = Pool().front();
  ball->Get<Rigidbody>()->gravityScale = 0.3f;
  // The sideways speed and the gravity are what the next drop has to undo; either would show in
  // the checks on position below.
  ball->Get<Rigidbody>()->SetVelocity({2, -6});
  Wait(0.1f);
  ball->SetActive(false);
  // The pool reuses its balls, so the same object comes back in a later drop.
  WaitUntil([&] { return ball->Active(); });
  const float y = ball->Position().y, x = ball->Position().x;
  Wait(1);
  // At a speed of 1.1 the ball falls 1.1 in one second. The tolerance of 0.05 covers a frame or
  // two, as one frame of 1/60 s is about 0.018.
  EXPECT_NEAR(ball->Position().y, y - 1.1f, 0.05f);
  EXPECT_NEAR(ball->Position().x, x, 1e-3f);
}

TEST_F(IceballGame, AFallingBallTumblesOnAnotherAndStillReportsItsLanding) {
  Launch("iceball");
  Begin();
  WaitUntil([&] { return Falling() == 2; });
  const Ref<Object> first = Pool()[0], second = Pool()[1];
  const auto number = [](const Ref<Object>& ball) {
    return std::stoi(ball->Child<engine::Label>("NumberTxt")->text);
  };
  // Side by side over the middle of the iceberg, touching.
  first->SetPosition({-0.6f, 1});
  second->SetPosition({0.6f, 1});
  // Touching another ball starts the tumble but leaves isHitWithIceberg unset, so the landing that
  // follows can still be reported.
  Wait(0.1f);
  for (const Ref<Object>& ball : {first, second})
    EXPECT_EQ(ball->Get<Rigidbody>()->gravityScale, 0.3f);
  // Only even numbers crack the iceberg here: 4 beside 7 must cost one crack, 4 beside 8 two.
  const int evens = (number(first) % 2 == 0) + (number(second) % 2 == 0);
  const auto landed = [](const Ref<Object>& ball) {
    // A ball has landed once it is put away or, if it falls through the iceberg, once its collider
    // is off.
    return !ball->Active() || !ball->Get<engine::CircleCollider>()->Enabled();
  };
  WaitUntil([&] { return landed(first) && landed(second); }, 5);
  const double when = app().time.now;
  EXPECT_EQ(Cracks(), evens);
  // A ball that falls through is gone 2 s later, costing nothing.
  WaitUntil([&] { return !first->Active() && !second->Active(); }, 2.1f);
  // The clock starts when both have landed, and an odd ball may have landed a little before, so
  // 1.5 s is asked for and not the full 2 s. With two even balls none falls through, and no time
  // is required.
  EXPECT_GE(app().time.now - when, evens == 2 ? 0 : 1.5);
  EXPECT_EQ(Cracks(), evens);
}

TEST_F(IceballGame, ABallThatMissesTheIcebergIsPutAwayWithoutAReport) {
  Launch("iceball");
  Begin();
  WaitUntil([&] { return Falling() == 1; });
  const Ref<Object> ball = Pool().front();
  // Far enough to the side to pass the iceberg on its way down.
  ball->SetPosition({7.5f, -3});
  WaitUntil([&] { return !ball->Active(); }, 5);
  // The flag is cleared when a ball is activated, not when it is put away, so it still tells about
  // the last fall.
  EXPECT_FALSE(ball->Get<activities::iceball::Iceball>()->isHitWithIceberg);
  EXPECT_EQ(Cracks(), 0);
}

TEST_F(IceballGame, ABallFromAnySpawnPointLandsOnTheIceberg) {
  Launch("iceball");
  Begin();
  std::map<Object*, float> falling;  // From where.
  std::set<float> starts;
  // The scene lists seven spawn points, but the last never gets a ball, so six different x values
  // are the full set. If 600 s pass first, the count after the loop fails.
  while (starts.size() < 6 && app().time.now < 600) {
    if (Sees("PlayAgainBtn")) Tap("PlayAgainBtn");
    // Steps about one frame at a time, so that each start is read before the ball has moved far.
    Wait(1 / 60.f);
    // A ball that is active and not yet known has just started; one that is known and inactive has
    // ended its fall. The height test leaves out balls put away higher up, as by a tap or a
    // restart.
    for (const Ref<Object>& ball : Pool()) {
      const auto known = falling.find(ball.Pointer());
      if (ball->Active() && known == falling.end()) {
        starts.insert(falling[ball.Pointer()] = ball->Position().x);
      } else if (!ball->Active() && known != falling.end()) {
        // Put away at the bottom of the sea without ever touching the iceberg.
        EXPECT_FALSE(!ball->Get<activities::iceball::Iceball>()->isHitWithIceberg &&
                     ball->Position().y < -5)
            << "from x " << known->second;
        // Forgotten, so that the next drop of the same ball counts as a new start.
        falling.erase(known);
      }
    }
  }
  EXPECT_EQ(starts.size(), 6u);
}

TEST_F(IceballGame, OddNumbersCanBeTheTargets) {
  // testEven and questionType change together, since a question that does not name the tested
  // parity is refused. Two balls and three spawn points make the limits quick to reach.
  LaunchChanged({{"noOfIceball: 8", "noOfIceball: 2"},
                 {"testEven: true", "testEven: false"},
                 {"questionType: EVEN", "questionType: ODD"},
                 {"{x: -3.25, y: 2.7}, {x: -1.95, y: 3.1}, {x: -0.65, y: 2.8}, {x: 0.65, y: 3}, "
                  "{x: 1.95, y: 2.75}, {x: 3.25, y: 2.95}, {x: 0, y: 2.7}",
                  "{x: -2, y: 2.7}, {x: 2, y: 3.1}, {x: 0, y: 2.9}"}});
  Tap("PlayBtn");
  EXPECT_THAT(Text("Popup/PopupImg/Message"), HasSubstr("Identify ODD NUMBERS"));
  Tap("OkBtn");
  EXPECT_EQ(TapBall(true, false) % 2, 1);
  EXPECT_EQ(Text("ScoreTxt"), "SCORE       1");
  const int logged = Logged("Vibrate");
  EXPECT_EQ(TapBall(false, false) % 2, 0);
  EXPECT_EQ(Text("ScoreTxt"), "SCORE       1");
  EXPECT_EQ(Logged("Vibrate"), logged + 1);

  // Two balls in all, and no ball ever starts at the last spawn point.
  std::set<std::pair<float, float>> starts;
  std::set<Object*> falling;
  while (app().time.now < 200) {
    Wait(1 / 60.f);
    // An assertion that ends the test, as the loop would otherwise repeat the failure in thousands
    // of frames.
    ASSERT_LE(Falling(), 2);
    for (const Ref<Object>& ball : Pool()) {
      if (!ball->Active()) {
        falling.erase(ball.Pointer());
      } else if (falling.insert(ball.Pointer()).second) {
        // The ball may have moved for a frame before it is seen, so y is rounded to a tenth: 2.68
        // counts as 2.7.
        starts.insert({ball->Position().x, std::round(ball->Position().y * 10) / 10});
      }
    }
  }
  // {-2, 3.1} joins the x of the first point to the y of the second, so the two coordinates are
  // drawn separately.
  EXPECT_THAT(starts, IsSupersetOf({std::pair{-2.f, 2.7f}, {2.f, 3.1f}, {-2.f, 3.1f}}));
  // For the same reason the last point is looked for by each coordinate on its own, x 0 and y 2.9.
  for (const auto& [x, y] : starts) {
    EXPECT_NE(x, 0) << y;
    EXPECT_NE(y, 2.9f) << x;
  }
}

TEST_F(IceballGame, ValuesThatCannotBePlayedAreRefused) {
  // Each row gives a piece of the scene's text, its replacement and words expected in the refusal.
  // By those words, a top of 1 leaves no range, while a top of 2 leaves a range with no number to
  // tap.
  ExpectRefused(kFolder,
                {
                    Refusal{"noOfIceball: 8", "noOfIceball: 0", "1 to 30 iceballs"},
                    {"noOfIceball: 8", "noOfIceball: 1000000000", "1 to 30 iceballs"},
                    {"colorList: $numberColours", "colorList: []", "colorList"},
                    {"evenOddRangeMax: 21", "evenOddRangeMax: 1", "a range"},
                    {"evenOddRangeMax: 21", "evenOddRangeMax: 2", "one to tap"},
                    {"evenOddRangeMax: 21", "evenOddRangeMax: 1000000000", "fit on an iceball"},
                    {"testEven: true", "testEven: false", "name the parity"},
                    {"questionType: EVEN", "questionType: VOWELS", "name the parity"},
                    {"crackList: [Iceberg/Crack1, ", "crackList: [", "one heart for each crack"},
                    {"Iceball: {speed: 1.1}", "Iceball: {speed: 0}", "must fall"},
                    {"Iceball: {speed: 1.1}", "Iceball: {speed: 50}", "slowly enough"},
                });
}

}  // namespace
}  // namespace testing
