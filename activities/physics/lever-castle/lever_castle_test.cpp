#include "activities/physics/lever-castle/castle_pieces.h"
#include "engine/storage/files.h"
#include "tools/testing/playthrough.h"

namespace testing {
namespace {

using activities::lever::LeverMachine;
using engine::Object;
using engine::Ref;
using engine::Rigidbody;

/// Where the fulcrum first stands to throw onto each part of the castle.
const std::vector<float> kAims{-5.05f, -5.6f, -5.9f};

struct LeverCastle : Playthrough {
  void Begin() {
    Launch("lever-castle");
    Tap("PlayBtn");
    Wait(1);
  }
  Ref<Object> Find(const std::string& path) { return app().scene.Find(path); }
  /// Kept, since it cannot be found while hidden.
  Ref<Object> ForceArea() {
    if (!forceArea_) forceArea_ = Find("ForceArea");
    return forceArea_;
  }
  Ref<Object> forceArea_;
  Ref<Object> Part(int index) { return Find("Castle")->Child(index); }
  static Vec2 Pixel(Vec2 world) { return {640 + world.x * 72, 360 - world.y * 72}; }
  /// Holds the fulcrum low down, where it is widest, and walks it to that x.
  void SlideFulcrum(float x) {
    Vec2 at = Pixel(Find("Fulcrum")->Position() + Vec2(0, -0.3f));
    const float target = Pixel({x, 0}).x;
    driver->Down(at);
    while (std::abs(at.x - target) > 0.5f) {
      at.x += std::clamp(target - at.x, -4.f, 4.f);
      driver->Move(at);
    }
    for (int frame = 0; frame < 40; ++frame) driver->Move(at);
    driver->Up();
    Wait(1);
  }
  /// Until the ball is ready again.
  Vec2 Throw() {
    TapAt(Pixel(ForceArea()->Position()));
    const Ref<Object> ball = Find("Ball");
    Vec2 last = ball->Position();
    for (int frame = 0; frame < 600 && ball->Get<engine::Image>()->Enabled(); ++frame) {
      last = ball->Position();
      Wait(1.f / 60);
    }
    WaitUntil([&] { return ForceArea()->Active(); }, 10);
    Wait(0.5f);
    return last;
  }
  int Standing(int part) {
    return std::ranges::count_if(Part(part)->Children(), [](const Ref<Object>& block) {
      return block->Get<Rigidbody>()->type == Rigidbody::Type::fixed;
    });
  }
  /// Aims and throws until the part is knocked down, as a child would: farther when the ball fell
  /// short, nearer when it flew past. A finger that lands up to `scatter` off where it means to
  /// comes from `random`. Returns the seconds that took.
  double KnockDown(int part, float aim, float scatter = 0, engine::Random* random = nullptr) {
    const double began = app().time.now;
    for (int i = 0; Standing(part) > 0 && i < 16; ++i) {
      const float off = random ? random->Float(-scatter, scatter) : 0;
      SlideFulcrum(std::clamp(aim + off, -6.1f, -4.95f));
      const Vec2 hit = Throw();
      float target = 100;
      for (const Ref<Object>& block : Part(part)->Children()) {
        if (block->Get<Rigidbody>()->type == Rigidbody::Type::fixed)
          target = std::min(target, block->Position().x);
      }
      if (hit.x > target + 0.4f) aim = std::min(aim + 0.05f, -4.95f);
      if (hit.x < target - 0.8f) aim = std::max(aim - 0.05f, -6.1f);
    }
    EXPECT_EQ(Standing(part), 0) << "part " << part;
    lastAim = aim;
    return app().time.now - began;
  }
  double KnockDown(int part) { return KnockDown(part, kAims[part]); }
  float lastAim = 0;
  bool StandsWhole() {
    for (int part = 0; part < Find("Castle")->ChildCount(); ++part)
      if (Standing(part) != Part(part)->ChildCount()) return false;
    return true;
  }
};

TEST_F(LeverCastle, TheWholeCastleComesDownByFingerAndStandsAgain) {
  Launch("lever-castle");
  CheckScreen("menu");
  Tap("SettingsBtn");
  Tap("AudioBtn");
  Drag(One("MusicSlider").box.Center(), One("MusicSlider").box.Center() + Vec2(150, 0));
  Tap("CloseBtn");
  Tap("CloseBtn");
  Tap("InfoBtn");
  CheckScreen("how-to-play");
  Tap("GoBtn");
  Wait(1.5f);
  EXPECT_EQ(Text("ClockTxt"), "00:58");
  EXPECT_EQ(Text("Message/Text"), "Tap the red button to push the lever and throw the ball!");
  CheckScreen("start");
  for (int part = 0; part < 3; ++part) {
    EXPECT_EQ(Part(part)->Child(0)->tag, "block");
    EXPECT_LT(KnockDown(part), 40) << "part " << part;
    if (part < 2) {
      // The clock waits for the next part, which comes into focus 2 s after this one fell; its
      // countdown begins 1 s later.
      const std::string frozen = Text("ClockTxt");
      WaitUntil([&] { return Part(part + 1)->Child(0)->tag == "block"; }, 5);
      Wait(0.9f);
      EXPECT_EQ(Text("ClockTxt"), frozen);
      Wait(0.2f);
      EXPECT_EQ(Text("ClockTxt"), "00:59") << "part " << part + 1;
      Wait(1);
    }
  }
  WaitFor("PlayAgainBtn", 5);
  EXPECT_EQ(Heard("win"), 1);
  EXPECT_GE(Heard("thud"), 18);  // Each block, as it reached the ground.
  EXPECT_GE(Heard("hit"), 5);
  // Every knocked block lies on the ground.
  for (int part = 0; part < 3; ++part) {
    for (const Ref<Object>& block : Part(part)->Children()) EXPECT_LT(block->Position().y, -2.5f);
  }
  CheckScreen("won");
  const std::string shown = Text("ClockTxt");
  TapAt(Pixel(ForceArea()->Position()));
  Wait(1);
  EXPECT_EQ(Text("ClockTxt"), shown);
  EXPECT_TRUE(ForceArea()->Active());

  const int clicks = Heard("click");
  Tap("PlayAgainBtn");
  EXPECT_EQ(Heard("click"), clicks + 1);
  Wait(2.5f);
  EXPECT_TRUE(StandsWhole());
  EXPECT_NEAR(Part(1)->Child("B2")->Position().y, -1.9f, 0.01f);
  EXPECT_NEAR(Part(1)->Child("B2")->Angle(), 0, 0.01f);
  EXPECT_EQ(Part(0)->Child(0)->tag, "block");
  EXPECT_EQ(Part(1)->Child(0)->tag, "fixedBlock");
  KnockDown(0);
  Wait(4);
  EXPECT_EQ(Part(1)->Child(0)->tag, "block");
}

// A young child neither knows where to aim nor puts the fulcrum down where it is meant to go.
TEST_F(LeverCastle, AClumsyFingerStillBringsEachPartDownInTime) {
  for (const uint32_t seed : {1u, 2u, 3u}) {
    engine::Random random(seed);
    Begin();
    float aim = -5.5f;  // The middle of the fulcrum's way, to start with.
    for (int part = 0; part < 3; ++part) {
      EXPECT_LT(KnockDown(part, aim, 0.25f, &random), 45) << "seed " << seed << ", part " << part;
      aim = lastAim;
      Wait(3.5f);
    }
    EXPECT_TRUE(Find("PlayAgainBtn")->ActiveInHierarchy()) << "seed " << seed;
  }
}

TEST_F(LeverCastle, TheFulcrumDecidesHowFarTheBallFlies) {
  Begin();
  const auto landing = [&](float x) {
    SlideFulcrum(x);
    TapAt(Pixel(ForceArea()->Position()));
    EXPECT_FALSE(ForceArea()->Active());
    float farthest = -100;
    for (int frame = 0; frame < 600 && Find("Ball")->Get<engine::Image>()->Enabled(); ++frame) {
      farthest = std::max(farthest, Find("Ball")->Position().x);
      Wait(1.f / 60);
    }
    WaitUntil([&] { return ForceArea()->Active(); }, 10);
    Wait(0.5f);
    return farthest;
  };
  const float near = landing(-4.95f), far = landing(-6.1f);
  EXPECT_LT(near, 1.5f);
  EXPECT_GT(far, 5.5f);
  // Dragged past its limit, it stops at the marker.
  SlideFulcrum(-8);
  EXPECT_NEAR(Find("Fulcrum")->Position().x, -6.1f, 0.05f);
}

TEST_F(LeverCastle, TimeRunningOutBringsTheFallenBlocksBack) {
  Begin();
  for (int i = 0; Standing(0) == 4 && i < 6; ++i) {
    SlideFulcrum(kAims[0] - 0.05f * static_cast<float>(i % 3));
    Throw();
  }
  ASSERT_LT(Standing(0), 4);
  const auto clock = Find("ClockTxt")->Get<engine::Animator>();
  WaitUntil([&] { return Text("ClockTxt") == "00:10"; }, 60);
  Wait(0.1f);
  EXPECT_EQ(clock->CurrentState(), "Blink");
  WaitUntil([&] { return SeesText("Time is up! The blocks are back. Try again!"); }, 60);
  const double shown = app().time.now;
  EXPECT_EQ(clock->CurrentState(), "Steady");
  Wait(0.5f);
  CheckScreen("time-up");
  // The catapult works under the card, beside the next countdown.
  const float before = Find("Fulcrum")->Position().x;
  SlideFulcrum(before - 0.3f);
  EXPECT_NEAR(Find("Fulcrum")->Position().x, before - 0.3f, 0.05f);
  WaitUntil([&] { return app().time.now - shown >= 3; });
  EXPECT_TRUE(StandsWhole());
  EXPECT_EQ(Text("ClockTxt"), "00:58");  // Running again from the full time for 1.5 s.
  EXPECT_EQ(Part(0)->Child(0)->tag, "block");
  ASSERT_TRUE(SeesText("Time is up! The blocks are back. Try again!"));
  TapAt(Pixel(ForceArea()->Position()));
  EXPECT_FALSE(ForceArea()->Active()) << "the ball is thrown";
}

TEST_F(LeverCastle, OnlyTheFocusedPartsBlocksCountForIt) {
  Begin();
  // A tower block brought down some other way than by a throw at it.
  const Ref<Object> stray = Part(1)->Child("A1");
  stray->layer = activities::lever::LayerInfo::layer4;
  stray->Get<Rigidbody>()->type = Rigidbody::Type::dynamic;
  Wait(2);
  EXPECT_EQ(LeverMachine::Instance->fallenBlocksCount, 0);
  EXPECT_EQ(Heard("thud"), 0);  // The first run is silent until the switches are turned on.
}

TEST_F(LeverCastle, AResetStandsTheWholeCastleUpAndStaysOnTheFirstPart) {
  Begin();
  KnockDown(0);
  Wait(0.5f);
  Tap("ResetBtn");
  Wait(4);
  EXPECT_TRUE(StandsWhole());
  EXPECT_EQ(Part(0)->Child(0)->tag, "block");
  EXPECT_EQ(Part(1)->Child(0)->tag, "fixedBlock");
  EXPECT_FALSE(SeesText("Time is up! The blocks are back. Try again!"));
}

TEST_F(LeverCastle, BlocksStillFallingWhenResetDoNotCountAfterIt) {
  Begin();
  SlideFulcrum(-5.1f);  // Onto the wall's nearer column.
  TapAt(Pixel(ForceArea()->Position()));
  WaitUntil([&] { return Standing(0) < 4; }, 5);
  Tap("ResetBtn");  // The upper blocks are still in the air.
  Wait(4);
  EXPECT_TRUE(StandsWhole());
  EXPECT_EQ(LeverMachine::Instance->fallenBlocksCount, 0);
}

TEST_F(LeverCastle, TheSwitchesSayWhatTheySilence) {
  Launch("lever-castle");
  Tap("SettingsBtn");
  CheckScreen("settings");
  Tap("AudioBtn");
  EXPECT_EQ(Text("MusicSlider/Fill Area/OnOffTxt"), "OFF");
  EXPECT_EQ(Text("MusicCaption"), "Sound effects");
  EXPECT_EQ(Text("SoundCaption"), "Music");
  Drag(One("MusicSlider").box.Center(), One("MusicSlider").box.Center() + Vec2(150, 0));
  EXPECT_EQ(Text("MusicSlider/Fill Area/OnOffTxt"), "ON");
  CheckScreen("sounds");
  Tap("CloseBtn");
  Tap("CloseBtn");
  Tap("PlayBtn");
  Wait(1);
  EXPECT_GT(Heard("click"), 0);
  EXPECT_EQ(app().prefs.GetInt("music"), 1);
  EXPECT_EQ(app().prefs.GetInt("sound"), 0);

  Tap("WeatherBtn");
  EXPECT_TRUE(app().scene.Root()->Child("World/Rain")->Active());
  Wait(1);
  EXPECT_EQ(Heard("rain"), 1);
  CheckScreen("rain");
  Tap("WeatherBtn");
  EXPECT_FALSE(app().scene.Root()->Child("World/Rain")->Active());

  // With the effects switched off, the rain is silent too.
  Tap("GameSettingsBtn");
  Tap("AudioBtn");
  Drag(One("MusicSlider").box.Center(), One("MusicSlider").box.Center() - Vec2(300, 0));
  EXPECT_EQ(Text("MusicSlider/Fill Area/OnOffTxt"), "OFF");
  Tap("CloseBtn");
  Tap("CloseBtn");
  Tap("WeatherBtn");
  Wait(1);
  EXPECT_EQ(Heard("rain"), 1);

  Tap("GameSettingsBtn");
  Tap("ExitBtn");
  EXPECT_TRUE(driver->Quit());
}

TEST_F(LeverCastle, ValuesThatCannotBePlayedAreRefused) {
  const std::filesystem::path own = "activities/physics/lever-castle";
  for (const auto& [from, to, complaint] : {
           std::tuple{"speed: 36", "speed: 0", "speed"},
           {"timeForDestroy: 60", "timeForDestroy: 0", "at least a second"},
           {"at: [-6.1, -2.85]", "at: [-4, -2.85]", "lower limit"},
           {"wrongHitNo: 3", "wrongHitNo: 0", "help"},
           {"fellows: [A2]", "fellows: [Tower/A1]", "its own part"},
       }) {
    const std::string broken = Edited(SourceOf(own), {{from, to}});
    EXPECT_THAT([&] { Pack(broken, own); }, ThrowsMessage<std::exception>(HasSubstr(complaint)));
  }
}

TEST_F(LeverCastle, EveryThrowEndsWithTheBallBackInTheCup) {
  Begin();
  engine::Random random(seed);
  for (int round = 0; round < 40; ++round) {
    SlideFulcrum(random.Float(-6.3f, -4.7f));
    const Vec2 button = Pixel(ForceArea()->Position());
    TapAt(button);
    for (int taps = random.Int(0, 4); taps > 0; --taps) TapAt(button);  // Hammering.
    WaitUntil([&] { return ForceArea()->Active(); }, 6);
    Wait(0.6f);
    const Vec2 cup = Find("Lever")->Child("Cup")->Position(), ball = Find("Ball")->Position();
    ASSERT_LT(glm::distance(cup, ball), 0.6f) << "round " << round;
    const float fulcrum = Find("Fulcrum")->Position().x, lever = Find("Lever")->Position().x;
    ASSERT_GE(fulcrum, -6.1f);
    ASSERT_LE(fulcrum, -4.95f);
    ASSERT_LT(std::abs(fulcrum - lever), 2) << "round " << round;
  }
}

TEST_F(LeverCastle, ABallThatNeverLandsIsFetched) {
  Begin();
  TapAt(Pixel(ForceArea()->Position()));
  Wait(0.3f);
  const auto ball = Find("Ball")->Get<Rigidbody>();
  ball->gravityScale = 0;  // Stuck in the air, as if on something that is neither block nor ground.
  ball->SetVelocity({0, 0});
  Wait(1.5f);
  EXPECT_FALSE(ForceArea()->Active());
  WaitUntil([&] { return ForceArea()->Active(); }, 3);
  EXPECT_LT(glm::distance(Find("Lever")->Child("Cup")->Position(), ball->object->Position()), 1.5f);
}

TEST(LeverClock, ShowsWholeSecondsAndNothingBelowZero) {
  for (const auto& [seconds, shown] : std::vector<std::pair<float, std::string>>{
           {60, "01:00"}, {59.5f, "00:59"}, {10.99f, "00:10"}, {0.5f, "00:00"}, {-0.02f, "00:00"}})
    EXPECT_EQ(activities::lever::ClockText(seconds), shown) << seconds;
}

TEST_F(LeverCastle, ThreeWrongThrowsBringHelp) {
  Begin();
  Wait(15);             // Past the instructions.
  SlideFulcrum(-5.7f);  // Onto the tower, while the wall is to be knocked down.
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(SeesText("Knock down the blinking blocks. Move the fulcrum to aim."));
    Throw();
  }
  EXPECT_TRUE(SeesText("Knock down the blinking blocks. Move the fulcrum to aim."));
  EXPECT_EQ(Find("Fulcrum")->Get<engine::Animator>()->CurrentState(), "MeshBlink");
  EXPECT_TRUE(StandsWhole());  // A wrong throw knocks nothing down.
  CheckScreen("help");
}

}  // namespace
}  // namespace testing
