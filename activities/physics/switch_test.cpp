#include "tools/testing/playthrough.h"

namespace testing {
namespace {

/// The sound switches of the physics games, each behind the buttons that open them.
const std::map<std::string, std::vector<std::string>> kSwitchesOf{
    {"fractions", {"SettingsBtn"}},
    {"iceball", {"SettingsBtn"}},
    {"lever-castle", {"SettingsBtn", "AudioBtn"}},
};

struct Switch : Playthrough {
  static constexpr char kName[] = "MusicSlider";

  engine::Rect Box() { return One(kName).box; }
  void TapAlong(float fraction) {
    const engine::Rect box = Box();
    TapAt({box.min.x + fraction * box.Size().x, box.Center().y});
  }
  /// The knob lies at one end, and the caption and the key say which.
  void ExpectAtRest(bool on, const std::string& what) {
    const engine::Rect box = Box(), knob = One(std::string(kName) + "/Fill Area/Handle").box;
    const float tolerance = 0.05f * box.Size().x;
    EXPECT_NEAR(on ? knob.max.x : knob.min.x, on ? box.max.x : box.min.x, tolerance) << what;
    EXPECT_EQ(Text(std::string(kName) + "/Fill Area/OnOffTxt"), on ? "ON" : "OFF") << what;
    EXPECT_EQ(app().prefs.GetInt("music"), on) << what;
  }
};

TEST_F(Switch, ATapAnywhereFlipsItAndItAlwaysRestsAtAnEnd) {
  for (const auto& [scene, buttons] : kSwitchesOf) {
    Launch(scene);
    Wait(1);
    for (const std::string& button : buttons) Tap(button);
    Wait(1);
    bool on = app().prefs.GetInt("music") != 0;  // As the scene before left it.
    ExpectAtRest(on, scene + ", at first");

    for (int taps = 0; taps < 2; ++taps) {
      TapAlong(0.5f);
      ExpectAtRest(on = !on, scene + ", after a tap in the middle");
      CheckScreen(on ? "switch-on" : "switch-off");
    }
    for (const float fraction : {0.1f, 0.9f, 0.9f, 0.1f, 0.5f}) {
      TapAlong(fraction);
      ExpectAtRest(on = !on, fmt::format("{}, after a tap at {}", scene, fraction));
    }
    TapAlong(0.5f);
    TapAlong(0.5f);
    ExpectAtRest(on, scene + ", after a double tap");

    // A drag that stops halfway, and is held there a while.
    const engine::Rect box = Box();
    driver->Down(One(std::string(kName) + "/Fill Area/Handle").box.Center());
    for (int step = 1; step <= 10; ++step)
      driver->Move({glm::mix(box.max.x, box.Center().x, step / 10.f), box.Center().y});
    Wait(0.5f);
    driver->Up();
    Wait(0.2f);
    const bool settled = app().prefs.GetInt("music") != 0;
    ExpectAtRest(settled, scene + ", after a drag to the middle");
  }
}

}  // namespace
}  // namespace testing
