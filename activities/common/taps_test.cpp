// However a child taps, on time, early or twice, each tap acts once, and as soon as what it taps
// looks ready.
#include <set>

#include "tools/testing/playthrough.h"

namespace testing {
namespace {

constexpr float kFrame = 1.f / 60;

/// A screen of a scene, reached by tapping `path` in turn ("A>B" drags A onto B), and a control on
/// it, which looks ready once it holds still and so does what it `awaits`, such as a card coming in
/// or a panel leaving.
struct Screen {
  std::string name, scene;
  std::vector<std::string> path;
  std::string control, awaits = {};
};

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }
std::string NameOf(const TestParamInfo<Screen>& info) { return info.param.name; }

/// What a child hears and then sees.
struct Outcome {
  std::vector<std::string> sounds, seen;
  bool operator==(const Outcome&) const = default;
};

struct Taps : Playthrough, WithParamInterface<Screen> {
  void Reach() {
    Launch(GetParam().scene);
    for (const std::string& step : GetParam().path) {
      const size_t onto = step.find('>');
      onto == std::string::npos ? Tap(step)
                                : Drag(One(step.substr(0, onto)), One(step.substr(onto + 1)));
    }
  }
  Outcome After(float seconds) {
    const auto& sounds = driver->report.sounds;
    const size_t heard = sounds.size();
    Wait(seconds);
    Outcome outcome{{sounds.begin() + static_cast<long>(heard), sounds.end()}, {}};
    for (const Seen& seen : driver->Look()) {
      outcome.seen.push_back(fmt::format("{} {} {} at {} {}", seen.path, seen.text.value_or(""),
                                         seen.sprite.value_or(""), std::lround(seen.box.min.x),
                                         std::lround(seen.box.min.y)));
    }
    return outcome;
  }
};

// --- A double tap acts as one tap: on the control, and never on what it opens.

struct DoubleTaps : Taps {};
INSTANTIATE_TEST_SUITE_P(
    , DoubleTaps,
    Values(Screen{"two_choice_play", "two-choice", {}, "PlayBtn"},
           Screen{"balance_scale_play", "balance-scale", {}, "PlayBtn"},
           Screen{"carrot_grid_play", "carrot-grid", {}, "PlayBtn"},
           Screen{"cricket_play", "cricket", {}, "PlayBtn"},
           Screen{"sorting_beginner_play", "sorting-beginner", {}, "PlayBtn"},
           Screen{"hand_washing_play", "hand-washing", {}, "PlayBtn"},
           Screen{"letter_tiles_speaker", "letter-tiles", {"PlayBtn", "OkBtn"}, "SpeakerBtn"},
           Screen{"bar_graph_check", "bar-graph", {"PlayBtn"}, "CheckBtn"},
           Screen{"fractions_play", "fractions", {}, "PlayBtn"},
           Screen{"car_race_play", "car-race", {}, "PlayBtn"},
           Screen{"space_race_play", "space-race", {}, "PlayBtn"},
           Screen{"sorting_expert_hard", "sorting-expert", {"PlayBtn"}, "HardBtn"},
           Screen{"iceball_restart", "iceball", {"PlayBtn", "OkBtn"}, "RestartBtn"},
           Screen{"lever_castle_reset", "lever-castle", {"PlayBtn"}, "ResetBtn"},
           Screen{"two_choice_answer", "two-choice", {"PlayBtn"}, "LeftSideAnswer"},
           Screen{"car_race_option", "car-race", {"PlayBtn", "Choice2", "StartBtn"}, "Option1"},
           Screen{
               "space_race_option", "space-race", {"PlayBtn", "Choice2", "StartBtn"}, "Option2"}),
    NameOf);

TEST_P(DoubleTaps, ActOnce) {
  // The second touch on the spot, or 70 px from it towards what the first one opened.
  for (const auto& [gap, aside] : {std::pair(0.05f, false), {0.25f, false}, {0.25f, true}}) {
    SCOPED_TRACE(fmt::format("the second tap {} s after the first{}", gap, aside ? ", aside" : ""));
    bool opened = !aside;  // Something that the first tap opened, for the second to land on.
    const auto tap = [&](bool twice) {
      Reach();
      WaitUntil([&] { return CanPress(GetParam().control); }, 5);
      const Vec2 at = One(GetParam().control).box.Center();
      std::set<const engine::Object*> before;
      for (const Seen& seen : driver->Look()) before.insert(seen.object.Pointer());
      TapAt(at);
      EXPECT_FALSE(CanPress(GetParam().control)) << "it is off until its action is done";
      Wait(gap);
      Vec2 second = at;
      if (aside) {
        Vec2 towards(0);
        float nearest = 1e9;
        for (const Seen& seen : driver->Look()) {
          const float away = glm::distance(seen.box.Center(), at);
          if (seen.uncovered && !before.contains(seen.object.Pointer()) && away > 1 &&
              away < nearest)
            nearest = away, towards = (seen.box.Center() - at) / away, opened = true;
        }
        second = glm::clamp(at + 70.f * towards, Vec2(1), Vec2(1279, 719));
      }
      twice ? TapAt(second) : Wait(2 * kFrame);  // A tap is two frames.
      return After(3);
    };
    const Outcome once = tap(false), twice = tap(true);
    if (!opened) continue;
    EXPECT_EQ(twice.sounds, once.sounds);
    EXPECT_EQ(twice.seen, once.seen);
  }
}

// --- A double tap on a button that reloads the scene reloads it once: the screen it brings does
// not take the second half under the finger, though the button tapped is gone.

struct Reloads : Taps {};
INSTANTIATE_TEST_SUITE_P(
    , Reloads,
    Values(Screen{"flash_cards_home", "flash-cards", {"PlayBtn", "StartBtn"}, "GameCanvas/HomeBtn"},
           Screen{"word_search_home", "word-search", {"PlayBtn"}, "LevelCanvas/HomeBtn"},
           Screen{"bar_graph_home", "bar-graph", {"PlayBtn"}, "HomeBtn"}),
    NameOf);

TEST_P(Reloads, OnceForADoubleTap) {
  for (const float gap : {0.05f, 0.25f}) {
    SCOPED_TRACE(fmt::format("the second tap {} s after the first", gap));
    Reach();
    WaitUntil([&] { return CanPress(GetParam().control); }, 5);
    const Vec2 at = One(GetParam().control).box.Center();
    const engine::Ref<engine::Object> tapped = One(GetParam().control).object;
    TapAt(at);
    Wait(gap);
    ASSERT_FALSE(tapped) << "the scene is loaded again";
    std::vector<engine::Ref<engine::Object>> loaded;
    for (const auto& object : app().scene.Root()->Children()) loaded.emplace_back(object);
    TapAt(at);
    Wait(1);
    EXPECT_TRUE(std::ranges::all_of(loaded, [](const auto& object) { return bool(object); }))
        << "it is loaded a second time";
  }
}

// --- A key or a button that a tap lit or pulsed, away from it, takes the next tap at once.

using Echoes = Playthrough;

TEST_F(Echoes, HandWashingKeysTappedByTurnsAllCount) {
  Launch("hand-washing");
  Tap("PlayBtn");
  Tap("WashBtn");
  Wait(0.6f);
  Tap("StartBtn");
  Tap("HandWash/Tap");
  Tap("HandWash/Soap");
  WaitFor("KeyA");
  Wait(1);
  const int rubs = Heard("rub");
  for (int move = 0; move < 8; ++move) {
    TapAt(One(move % 2 ? "KeyB" : "KeyA").box.Center());
    Wait(0.1f + 0.25f * static_cast<float>(move % 4) / 3);
  }
  EXPECT_THAT(driver->report.refused, IsEmpty());
  EXPECT_EQ(Heard("rub"), rubs + 8);
}

// Check begins to pulse as the bars are ready to build, which is no change of it.
TEST_F(Echoes, TheBarGraphsCheckTakesATapJustAfterPlusOrMinus) {
  for (const char* button : {"Plus", "Minus"}) {
    for (const float after : {0.f, 0.5f, 1.f, 2.f}) {
      for (const float gap : {0.1f, 0.2f}) {
        SCOPED_TRACE(fmt::format("{} {} s after Play, and Check {} s later", button, after, gap));
        Launch("bar-graph");
        Tap("PlayBtn");
        Wait(after);
        TapAt(One(button).box.Center());
        Wait(gap);
        const size_t refused = driver->report.refused.size();
        TapAt(One("CheckBtn").box.Center());
        EXPECT_EQ(driver->report.refused.size(), refused) << "Check is refused";
      }
    }
  }
}

// --- A control takes a tap from the moment that it holds still where it comes to rest, uncovered,
// even if it wobbles again later to catch the eye.

struct ReadyControls : Taps {};
INSTANTIATE_TEST_SUITE_P(
    , ReadyControls,
    Values(Screen{"two_choice_play", "two-choice", {}, "PlayBtn"},
           Screen{"carrot_grid_play", "carrot-grid", {}, "PlayBtn"},
           Screen{"carrot_grid_settings", "carrot-grid", {}, "SettingsBtn"},
           Screen{"word_search_level", "word-search", {"PlayBtn"}, "EasyBtn"},
           Screen{"bar_graph_skipped", "bar-graph", {"PlayBtn", "SkipBtn"}, "PauseBtn"},
           Screen{"line_graph_skipped", "line-graph", {"PlayBtn", "SkipBtn"}, "PauseBtn"},
           Screen{"pictograph_skipped", "pictograph", {"PlayBtn", "SkipBtn"}, "PauseBtn"},
           Screen{"flash_cards_next",
                  "flash-cards",
                  {"PlayBtn", "StartBtn", "FlashCard(Clone)", "NextBtn"},
                  "PreviousBtn",
                  "FlashCard(Clone)"}),
    NameOf);

TEST_P(ReadyControls, TakeATapTheMomentTheyLookReady) {
  constexpr int kWatched = 6 * 60, kStill = 15;  // A quarter of a second.
  using Boxes = std::vector<std::optional<engine::Rect>>;
  Reach();
  Boxes control, awaited;
  for (int frame = 0; frame < kWatched; ++frame) {
    for (auto [name, boxes] :
         {std::pair(GetParam().control, &control), std::pair(GetParam().awaits, &awaited)}) {
      const auto all = name.empty() ? std::vector<Seen>() : All(name);
      // Under a cover it is not to be pressed, however still it holds.
      const bool shown = !all.empty() && (boxes == &awaited || all.back().uncovered);
      boxes->push_back(shown ? std::optional(all.back().box) : std::nullopt);
    }
    Wait(kFrame);
  }
  ASSERT_TRUE(control.back()) << "it is not on screen at the end";
  const auto still = [&](const Boxes& boxes, int from) {
    return std::all_of(&boxes[from], &boxes[from] + kStill,
                       [&](const auto& box) { return box == boxes.back(); });
  };
  int ready = 0;
  while (!still(control, ready) || !still(awaited, ready)) {
    ASSERT_LT(++ready, kWatched - kStill) << "it never holds still";
  }
  // Sooner, a tap would be the echo of the one that brought the screen.
  ready = std::max(ready, static_cast<int>(std::ceil(engine::TapRule::kDoubleTapTime / kFrame)));
  const Vec2 at = control.back()->Center();

  const auto tap = [&](bool tapped) {
    Reach();
    // The finger comes down a frame after the one that first shows it at rest, as the routine
    // that readies it runs ahead of the tweens in a frame.
    Wait((ready + 1) * kFrame);
    tapped ? TapAt(at) : Wait(2 * kFrame);
    return After(1.5f);
  };
  EXPECT_NE(tap(true), tap(false)) << "a tap at " << ready * kFrame << " s is lost";
}

// --- Leaving a screen does not touch what the shared sound player plays: each clip plays once, to
// its end, over the menu that follows, and the menu sounds as it does at launch.

struct LeftScreens : Taps {};
INSTANTIATE_TEST_SUITE_P(
    , LeftScreens,
    Values(Screen{"word_search_levels", "word-search", {"PlayBtn"}, "LevelCanvas/HomeBtn"},
           Screen{
               "balance_scale_drop",
               "balance-scale",
               {"PlayBtn", "AdditionBtn", "Easy", "StartBtn", "AnswerPanelType1/Answer>Operand4"},
               "HomeBtn"}),
    NameOf);

TEST_P(LeftScreens, LetTheirSoundsEnd) {
  Launch(GetParam().scene);
  const Outcome launched = After(2);
  for (const float after : {0.f, 0.5f, 1.f}) {
    SCOPED_TRACE(fmt::format("{} s into it", after));
    Reach();
    Wait(after);
    const engine::Ref<engine::Object> left = One(GetParam().control).object;
    WaitUntil([&] { return CanPress(GetParam().control); }, 2);
    driver->Down(One(GetParam().control).box.Center());
    std::vector<std::string> sounding = driver->Sounding();
    std::erase_if(sounding, [](const std::string& sound) { return sound.starts_with("music/"); });
    driver->Up();
    WaitUntil([&] { return !left; }, 1);  // The scene is loaded again.
    for (const std::string& sound : sounding)
      EXPECT_THAT(driver->Sounding(), Contains(sound)) << sound << " is cut short";
    EXPECT_EQ(After(2).sounds, launched.sounds);
  }
}

}  // namespace
}  // namespace testing
