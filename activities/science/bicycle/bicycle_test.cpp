/*
 * Rides the bicycle by taps and waits in the running scene, then checks the texts, positions and
 * screens that result. BicycleRide holds the shared steps, such as launching, pedalling, choosing
 * the weather and counting road pieces. The tests built on it cover a tour of wheels and weather,
 * a fall, and a long random ride.
 */
#include "tools/testing/playthrough.h"

namespace testing {
namespace {

constexpr Vec2 kPedal{1170, 614};

struct BicycleRide : Playthrough {
  void Begin() {
    Launch("bicycle");
    Tap("PlayBtn");
    Wait(1.5f);
  }
  void Pedal(int times) {
    for (int i = 0; i < times; ++i) {
      TapAt(kPedal);
      Wait(0.2f);
    }
  }
  void SetWeather(const std::string& kind) {
    Tap("WeatherBtn");
    Tap(kind + "Btn");
  }
  int Speed() { return std::stoi(Text("SpeedTxt")); }
  engine::Ref<engine::Object> Find(const std::string& name) { return app().scene.Find(name); }
  // Find passes over inactive objects, as the checks on Mud rely on, so this is the bicycle now
  // ridden.
  engine::Ref<engine::Object> Bicycle() { return Find("Kid")->Parent(); }
  /// How many pieces of road lie under that point.
  int RoadsAt(float x) {
    // A ray straight down from height 9 meets no surface at a gap and two where pieces overlap.
    return std::ranges::count_if(app().physics.RaycastAll({x, 9}, {0, -1}),
                                 [](const auto& hit) { return hit.object->tag == "surface"; });
  }
};

TEST_F(BicycleRide, WheelsAndWeatherDecideTheSpeed) {
  Launch("bicycle");
  Wait(2);
  CheckScreen("menu");
  Tap("SettingsBtn");
  EXPECT_EQ(All("OffImg").size(), 2u);
  Tap("MusicBtn");
  EXPECT_EQ(Heard("music/freewheel"), 1);
  CheckScreen("settings");
  Tap("CloseBtn");
  Tap("PlayBtn");
  Wait(2.5f);
  CheckScreen("start");
  Pedal(25);
  EXPECT_FALSE(Sees("Hand"));
  // That is 12.57 radians a second, so 7.8 m/s, and times 3.6 about 28 km/h.
  EXPECT_NEAR(Speed(), 28, 2);  // 720 degrees a second on a radius of 0.62 m.
  for (int i = 0; i < 60 && !SeesText("A slope is called an inclined plane."); ++i) Pedal(1);
  EXPECT_EQ(Text("Message/Text"), "A slope is called an inclined plane.");
  Pedal(2);
  CheckScreen("hill");
  Wait(1.5f);
  EXPECT_THAT(Text("Message/Text"), HasSubstr("friction"));
  Wait(8);
  EXPECT_EQ(Speed(), 0);

  Tap("WeatherBtn");
  CheckScreen("weather");
  Tap("WindyBtn");
  Pedal(25);
  // Wind sets a motor speed of 450 against 800 in normal weather, and 28 * 450 / 800 is about 16.
  EXPECT_NEAR(Speed(), 16, 2);
  CheckScreen("windy");

  SetWeather("Rainy");
  Tap("UnequalBtn");
  // The mud waits for the motor to turn, and a newly chosen bicycle stands still.
  EXPECT_FALSE(Find("Mud"));
  Pedal(25);
  EXPECT_NEAR(Speed(), 19, 2);
  EXPECT_TRUE(Find("Mud"));
  CheckScreen("rainy");

  Tap("SquareBtn");
  SetWeather("Normal");
  Wait(2);
  const float x = Bicycle()->Position().x;
  Pedal(10);
  EXPECT_NEAR(Bicycle()->Position().x, x, 0.1f);
  EXPECT_EQ(Text("DistanceTxt"), "0.00 Km");
  CheckScreen("square");
  Tap("UnequalBtn");
  EXPECT_FALSE(Find("Mud"));

  Tap("HomeBtn");
  Tap("SettingsBtn");
  EXPECT_EQ(All("OffImg").size(), 1u);
}

TEST_F(BicycleRide, AFallenRiderIsPutBackOnTheWheels) {
  Begin();
  // Low and nearly upside down, the kid touches the road, which makes KidFallDown set the bicycle
  // upright.
  Bicycle()->SetPosition({Bicycle()->Position().x, 1});
  Bicycle()->SetAngle(170);
  Wait(3);
  EXPECT_THAT(Text("Message/Text"), HasSubstr("lost its balance"));
  EXPECT_NEAR(Bicycle()->Angle(), 0, 3);
}

TEST_F(BicycleRide, TenMinutesOfRidingNeverShowAGap) {
  Begin();
  engine::Random random(seed);
  const std::vector<std::string> bicycles{"Round", "Unequal", "Round", "Square"},
      weathers{"Windy", "Normal", "Rainy"};
  while (app().time.now < 600) {
    if (random.Int(0, 2) == 0) Tap(random.Pick(bicycles) + "Btn");
    if (random.Int(0, 3) == 0) SetWeather(random.Pick(weathers));
    for (int taps = random.Int(1, 50); taps > 0; --taps) {
      Pedal(1);
      const float camera = Find("Main Camera")->Position().x;
      for (const float x : {camera - 8.9f, camera + 8.9f}) ASSERT_EQ(RoadsAt(x), 1) << x;
      ASSERT_GT(Bicycle()->Position().y, -3);
    }
    Wait(random.Float(0, 2));
  }
  EXPECT_GT(Bicycle()->Position().x, 1000);
}

}  // namespace
}  // namespace testing
