/*
 * Plays the fractions game through its screen, as a child would with taps and drags, and checks
 * what is then seen, heard and stored. The Fractions fixture reads the tiles' faces, sorts them by
 * value with its own arithmetic and drags them to the moons, so the tests do not depend on which
 * fractions were drawn. EditedFractions does the same on altered copies of the scene, for picture
 * tiles, other bindings and values that must be refused. The last tests call the fraction rules
 * directly. Many waits are tied to the game's own timing, above all the build of about 0.95 s, and
 * need changing along with it.
 */
#include <numeric>

#include "activities/physics/fractions/equivalence.h"
#include "activities/physics/fractions/tile_drag.h"
#include "engine/storage/files.h"
#include "tools/testing/playthrough.h"

namespace testing {
namespace {

// Must agree with the scene, where three moons of three slots make the nine tiles the tests count
// on.
constexpr int kMoons = 3, kPerMoon = 3;
constexpr Vec2 kOpenSky{640, 300};  // Between the moons: neither a slot nor the panel.

/// "4/6" as 2/3, worked out apart from the game's own arithmetic.
std::pair<int, int> Lowest(const std::string& fraction) {
  // std::stoi stops at the first character that is no digit, so "4/6" gives 4 here, and the part
  // after the slash gives 6. Their divisor 2 then leaves 2 and 3.
  const int numerator = std::stoi(fraction),
            denominator = std::stoi(fraction.substr(fraction.find('/') + 1));
  const int divisor = std::gcd(numerator, denominator);
  return {numerator / divisor, denominator / divisor};
}

struct Fractions : Playthrough {
  // Tells Panel which face of a tile to read; a test with picture tiles sets it before looking at
  // the panel.
  bool pictures = false;

  /// Effects are silent until the "music" switch is turned on.
  void SwitchEffectsOn() {
    Tap("SettingsBtn");
    const auto slider = One("MusicSlider").box;
    Wait(engine::TapRule::kDoubleTapTime);  // Sooner, it would be the echo of the first tap.
    // Ten units in from the right end of the slider, which is its "on" side.
    TapAt({slider.max.x - 10, slider.Center().y});
    Tap("CloseBtn");
  }
  void Begin() {
    Launch("fractions");
    SwitchEffectsOn();
    Tap("PlayBtn");
    WaitFor("Back");
    Tap("Back");
    // Longer than the 0.95 s the nine tiles need to come in.
    Wait(1.5f);
  }
  /// What each tile in the panel shows, with where it is.
  std::vector<std::pair<std::string, Seen>> Panel() {
    std::vector<std::pair<std::string, Seen>> faces;
    // The path begins at the panel, so tiles already in a slot are left out.
    for (const Seen& face : All(pictures ? "AnswersContainer/FractionAnswerBox(Clone)/Picture"
                                         : "AnswersContainer/FractionAnswerBox(Clone)/Face/Text")) {
      faces.emplace_back(pictures ? face.sprite.value() : face.text.value(), face);
    }
    return faces;
  }
  std::vector<Seen> Slots(int moon) {
    // Moons count from 0 in the tests and from 1 in the scene.
    return All(fmt::format("Moon{}/ContainerShades/Container", moon + 1));
  }
  std::optional<std::string> Mark(int moon) {
    const auto marks = All(fmt::format("Moon{}/Planet/RightWrongImg", moon + 1));
    // A mark that is hidden is not found, so an empty result means the moon has not been marked.
    if (marks.empty()) return std::nullopt;
    return marks.at(0).sprite;
  }
  /// The panel's tiles in groups of a moon's size, each of one value.
  std::vector<std::vector<std::string>> Groups() {
    std::map<std::pair<int, int>, std::vector<std::string>> byValue;
    for (const auto& [face, seen] : Panel()) byValue[Lowest(face)].push_back(face);
    std::vector<std::vector<std::string>> groups;
    for (const auto& [value, faces] : byValue) {
      // Two moons may have drawn the same value, which gives six faces under one key and hence two
      // groups; any count that is not a multiple of three means a tile is missing or misread.
      EXPECT_EQ(faces.size() % kPerMoon, 0u) << faces.front();
      for (size_t i = 0; i + kPerMoon <= faces.size(); i += kPerMoon) {
        groups.emplace_back(faces.begin() + i, faces.begin() + i + kPerMoon);
      }
    }
    // Two moons of one value go first and last, so that the first two can be told apart.
    if (groups.size() == 3 && Lowest(groups[0][0]) == Lowest(groups[1][0]))
      std::swap(groups[1], groups[2]);
    // Values A, A, B come out as A, B, A, while A, B, B already differ in the first two. Three
    // groups of one value stay alike, and SolveWithASwap asserts against that.
    return groups;
  }
  void Place(const std::string& face, int moon, int slot) {
    // Looked up afresh for every tile, since the panel changes with each one taken out. Of two
    // tiles with the same face the first is used, and either would do.
    const auto panel = Panel();
    const auto tile = std::ranges::find(panel, face, &std::pair<std::string, Seen>::first);
    ASSERT_NE(tile, panel.end()) << face;
    Drag(tile->second, Slots(moon).at(slot));
  }
  void Solve() {
    // Taken once before the first drag, because Groups reads the panel and the panel empties as
    // the moons fill.
    const auto groups = Groups();
    ASSERT_EQ(groups.size(), size_t{kMoons});
    for (int moon = 0; moon < kMoons; ++moon) {
      for (int slot = 0; slot < kPerMoon; ++slot) Place(groups[moon][slot], moon, slot);
    }
  }
  /// Every moon filled, but the last tile of the first moon's group swapped with the first of the
  /// second's. The groups must differ in value.
  void SolveWithASwap(const std::vector<std::vector<std::string>>& groups) {
    ASSERT_NE(Lowest(groups[0][0]), Lowest(groups[1][0])) << "this seed has two values at least";
    // With groups a1 a2 a3 and b1 b2 b3, the first moon gets a1 a2 b1 and the second b2 b3 a3. The
    // two odd tiles both lie in the last slot, so the tests can put things right by moving b1 out,
    // a3 across and b1 into the freed slot.
    const std::vector<std::vector<std::string>> placed{{groups[0][0], groups[0][1], groups[1][0]},
                                                       {groups[1][1], groups[1][2], groups[0][2]},
                                                       groups[2]};
    for (int moon = 0; moon < kMoons; ++moon) {
      for (int slot = 0; slot < kPerMoon; ++slot) {
        // A slot that a test has filled already is passed over; its tile must be the one planned
        // for that place.
        if (Slots(moon).at(slot).object->ChildCount() == 0) Place(placed[moon][slot], moon, slot);
      }
    }
  }
  int TilesInSlots() { return std::ssize(All("Container/FractionAnswerBox(Clone)")); }
};

TEST_F(Fractions, PlaysFromTheMenuToTheEndAndAgain) {
  Launch("fractions");
  Wait(1);
  CheckScreen("menu");
  SwitchEffectsOn();
  Tap("PlayBtn");
  WaitFor("Back");
  Wait(0.4f);  // For it to pop up.
  CheckScreen("instructions");
  EXPECT_EQ(Text("PopupImg/Message"),
            "Create groups of 3 by dragging tiles of equal value to the moons above.");
  // The button waits for the tiles, which do not come before the instructions are closed.
  EXPECT_FALSE(CanPress("Check"));
  Tap("Back");
  // The build waits 0.5 s and then adds a tile every 0.05 s, so at 0.7 s a few are there but not
  // all nine.
  Wait(0.7f);
  EXPECT_LT(Panel().size(), 9u) << "they pop in one by one";
  Wait(1);
  ASSERT_EQ(Panel().size(), 9u);
  for (int moon = 0; moon < kMoons; ++moon) EXPECT_EQ(Slots(moon).size(), 3u);
  EXPECT_TRUE(CanPress("Check"));
  CheckScreen("play");

  // One tile placed is not enough.
  auto groups = Groups();
  ASSERT_EQ(groups.size(), 3u);
  Place(groups[0][0], 0, 0);
  EXPECT_EQ(TilesInSlots(), 1);
  Tap("Check");
  WaitFor("Back");
  EXPECT_EQ(Text("PopupImg/Message"), "Oops, you forgot to fill all of the moons!");
  Wait(0.4f);
  CheckScreen("incomplete");
  Tap("Back");
  // A check with unfilled moons ends in the reminder and leaves every moon unmarked.
  for (int moon = 0; moon < kMoons; ++moon) EXPECT_FALSE(Mark(moon));

  // Two moons with a tile swapped are wrong, and the third is right.
  SolveWithASwap(groups);
  EXPECT_TRUE(Panel().empty());
  Tap("Check");
  // A right moon turns for one second, and the screen is compared after that.
  Wait(1.5f);
  EXPECT_EQ(Mark(0), "wrong");
  EXPECT_EQ(Mark(1), "wrong");
  EXPECT_EQ(Mark(2), "right");
  EXPECT_EQ(Heard("right"), 0);
  EXPECT_FALSE(Sees("CongratzPopup/PopupImg"));
  CheckScreen("marked");

  // A filled slot sends a tile back; the sky under the moons takes one back to the panel.
  const int drops = Heard("drop");
  Drag(Slots(0).at(2).box.Center(), kOpenSky);
  EXPECT_EQ(Panel().size(), 1u);
  // Slot 1 still holds its tile, so the dragged one goes back to the panel. It counts as a drop
  // all the same, which makes two with the one on the sky.
  Drag(Panel().at(0).second, Slots(0).at(1));
  EXPECT_EQ(Panel().size(), 1u);
  EXPECT_EQ(Heard("drop"), drops + 2);
  Drag(Slots(1).at(2), Slots(0).at(2));
  Place(groups[1][0], 1, 2);
  Tap("Check");
  // Tested straight after the press: the button is off at once, not just when the popup arrives a
  // second later.
  EXPECT_FALSE(CanPress("Check")) << "the game is decided";
  Wait(1.2f);
  for (int moon = 0; moon < kMoons; ++moon) EXPECT_EQ(Mark(moon), "right");
  EXPECT_EQ(Heard("right"), 1);
  EXPECT_EQ(Heard("win"), 1);
  CheckScreen("won");

  // New fractions, and a second win.
  Tap("AgainBtn");
  EXPECT_FALSE(Sees("CongratzPopup/PopupImg"));
  Wait(1.5f);
  EXPECT_EQ(Panel().size(), 9u);
  EXPECT_EQ(TilesInSlots(), 0);
  for (int moon = 0; moon < kMoons; ++moon) EXPECT_FALSE(Mark(moon));
  Solve();
  Tap("Check");
  Wait(1.2f);
  EXPECT_TRUE(Sees("CongratzPopup/PopupImg"));
  EXPECT_EQ(Heard("win"), 2);
  Tap("HomeBtn");
  WaitFor("PlayBtn");
}

TEST_F(Fractions, StartAgainKeepsTheFractionsAndNewDrawsOthers) {
  Begin();
  const auto sorted = [&] {
    std::vector<std::string> faces;
    for (const auto& face : Panel()) faces.push_back(face.first);
    // Every build shuffles the tiles, so the faces are compared in sorted order.
    std::ranges::sort(faces);
    return faces;
  };
  const auto first = sorted();
  // Leaves a tile in a slot, to show that starting again clears the slots too. Closing the
  // reminder must not build a game of its own.
  Place(Groups()[0][0], 0, 0);
  Tap("Check");
  Tap("Back");
  Tap("SameBtn");
  Wait(1.5f);
  EXPECT_EQ(sorted(), first);
  EXPECT_EQ(TilesInSlots(), 0);
  bool changed = false;
  // A new draw may happen to give the same fractions again, so up to five are allowed for a change
  // to show.
  for (int tries = 0; tries < 5 && !changed; ++tries) {
    Tap("NewBtn");
    Wait(1.5f);
    ASSERT_EQ(Panel().size(), 9u);
    changed = sorted() != first;
  }
  EXPECT_TRUE(changed);
}

TEST_F(Fractions, HoweverFastItIsPressedAGameIsBuiltOnceAndWonOnce) {
  // Start again before the instructions are up: there is nothing to start again, so it draws.
  Launch("fractions");
  SwitchEffectsOn();
  Tap("PlayBtn");
  // Comes within the 0.2 s before the popup opens. This builds the first game, so closing the
  // instructions afterwards must not add a second set of tiles.
  TapAt(One("SameBtn").box.Center());
  WaitFor("Back");
  Tap("Back");
  Wait(1.5f);
  EXPECT_EQ(Panel().size(), 9u);

  // Presses during a build change nothing but the kind of the next one.
  Tap("NewBtn");
  // The five presses fall between 0.1 and 0.5 s, all inside the build that "NewBtn" began.
  for (int i = 0; i < 5; ++i) {
    Wait(0.1f);
    TapAt(One("SameBtn").box.Center());
  }
  Wait(2);
  EXPECT_EQ(Panel().size(), 9u);
  // Counts tiles wherever they are, so a second set outside the panel would show up too.
  EXPECT_EQ(std::ssize(All("FractionAnswerBox(Clone)")), 9);

  // A right moon checked again mid-turn still ends upright.
  const auto groups = Groups();
  SolveWithASwap(groups);
  Tap("Check");
  // Halfway through the one-second turn. Two moons are wrong, so Check can still be pressed.
  Wait(0.5f);
  Tap("Check");
  Wait(1.5f);
  EXPECT_EQ(Mark(2), "right");
  EXPECT_EQ(std::fmod(One("Moon3/Planet").object->rotation.z, 360.f), 0);

  Drag(Slots(0).at(2).box.Center(), kOpenSky);
  Drag(Slots(1).at(2).box.Center(), Slots(0).at(2).box.Center());
  Place(groups[1][0], 1, 2);
  const Vec2 check = One("Check").box.Center();
  // The first tap wins and turns the button off, so the other three must have no effect.
  for (int i = 0; i < 4; ++i) TapAt(check);
  Wait(2);
  EXPECT_EQ(Heard("win"), 1);
  EXPECT_EQ(Heard("right"), 1);

  // Play again just after a win: the win is not announced over the new game.
  Tap("AgainBtn");
  Wait(1.5f);
  Solve();
  Tap("Check");
  // Pressed during the second between the win and its popup. The wait that follows is long enough
  // for the popup to have come if it had not been stopped.
  Tap("NewBtn");
  Wait(3);
  EXPECT_FALSE(Sees("CongratzPopup/PopupImg"));
  EXPECT_EQ(Heard("win"), 1);
  EXPECT_EQ(Panel().size(), 9u);
}

TEST_F(Fractions, EachEffectComesInItsTime) {
  Launch("fractions");
  SwitchEffectsOn();
  // The second launch starts with the effects already on, as the switch is stored, so the very
  // first sound can be heard.
  Launch("fractions");
  Wait(0.3f);
  EXPECT_EQ(Heard("sparkle"), 1);
  Tap("PlayBtn");
  EXPECT_EQ(Heard("click"), 1);
  // The popup sounds when it opens, 0.2 s after the press.
  EXPECT_EQ(Heard("select"), 0);
  WaitFor("Back");
  EXPECT_EQ(Heard("select"), 1);
  Tap("Back");
  Wait(0.45f);
  EXPECT_EQ(Heard("pop"), 0) << "the first tile comes after half a second";
  Wait(1);
  EXPECT_EQ(Heard("pop"), 9);
  EXPECT_EQ(Heard("spring"), kMoons) << "the moons bounce when every tile is in";

  // A tile pops when tapped; a moon springs, shakes, and comes back to rest.
  TapAt(Panel().at(0).second.box.Center());
  EXPECT_EQ(Heard("pop"), 10);
  const auto moon = [&] { return One("Moon2/Planet").box.Center(); };
  const Vec2 rest = moon();
  WaitToReach(rest);
  TapAt(rest);
  EXPECT_EQ(Heard("spring"), kMoons + 1);
  WaitUntil([&] { return moon() != rest; }, 1);
  // The shake itself lasts six seconds.
  Wait(6);
  EXPECT_NEAR(moon().x, rest.x, 0.01f);
  EXPECT_NEAR(moon().y, rest.y, 0.01f);
}

TEST_F(Fractions, EachSwitchSaysWhatItSilences) {
  Launch("fractions");
  Wait(1);
  Tap("SettingsBtn");
  Wait(0.5f);
  CheckScreen("settings");
  EXPECT_EQ(Text("MusicSlider/Fill Area/OnOffTxt"), "OFF");
  EXPECT_EQ(Text("SoundSlider/Fill Area/OnOffTxt"), "OFF");
  // The "music" key silences the effects, so its slider sits in the row of the sounds.
  EXPECT_NEAR(One("MusicSlider").box.Center().y, One("SoundsRow/Caption").box.Center().y, 10);
  EXPECT_NEAR(One("SoundSlider").box.Center().y, One("MusicRow/Caption").box.Center().y, 10);
  Tap("CloseBtn");
  EXPECT_EQ(Heard("click") + Heard("sparkle"), 0) << "a first start is silent";

  Tap("SettingsBtn");
  const auto slider = One("MusicSlider").box;
  const auto align = [&] {
    return One("MusicSlider/Fill Area/OnOffTxt").object->Get<engine::Label>()->align;
  };
  // OFF stands to the right and ON in the centre, so the alignment is checked before and after the
  // tap.
  EXPECT_EQ(align(), engine::Align::right);
  Wait(engine::TapRule::kDoubleTapTime);  // Sooner, it would be the echo of Settings.
  TapAt({slider.max.x - 10, slider.Center().y});
  EXPECT_EQ(Text("MusicSlider/Fill Area/OnOffTxt"), "ON");
  EXPECT_EQ(align(), engine::Align::center);
  EXPECT_EQ(app().prefs.GetInt("music"), 1);
  // The "music" switch must leave the tune alone; that one starts with the "sound" switch further
  // down.
  EXPECT_EQ(Heard("music/moonlight"), 0);
  Tap("CloseBtn");
  EXPECT_EQ(Heard("click"), 1);

  Tap("SettingsBtn");
  const auto tune = One("SoundSlider").box;
  Wait(engine::TapRule::kDoubleTapTime);
  TapAt({tune.max.x - 10, tune.Center().y});
  Wait(0.5f);
  EXPECT_EQ(app().prefs.GetInt("sound"), 1);
  EXPECT_GE(Heard("music/moonlight"), 1);
  TapAt({slider.min.x + 10, slider.Center().y});
  EXPECT_EQ(Text("MusicSlider/Fill Area/OnOffTxt"), "OFF");
  EXPECT_EQ(app().prefs.GetInt("music"), 0);
  CheckScreen("switches");

  Launch("fractions");
  Tap("SettingsBtn");
  EXPECT_EQ(Text("MusicSlider/Fill Area/OnOffTxt"), "OFF");
  EXPECT_EQ(Text("SoundSlider/Fill Area/OnOffTxt"), "ON");
}

TEST_F(Fractions, ATileListsWhatLiesUnderTheFinger) {
  Begin();
  TapAt(Slots(0).at(0).box.Center());
  // Calls the tile's drop directly, with the last tap having left the finger over a slot, so that
  // the log lists what lies there from front to back.
  app().scene.Find("FractionAnswerBox(Clone)")->Get<activities::DragMeOld>()->Dropp();
  const auto& log = driver->report.log;
  const auto slot = std::ranges::find(log, "Hit Container");
  const auto background = std::ranges::find(log, "Hit Background");
  ASSERT_NE(slot, log.end());
  ASSERT_NE(background, log.end());
  EXPECT_LT(slot, background) << "the slot lies in front";
  EXPECT_EQ(Logged("Hit AnswersContainer"), 0);
}

TEST_F(Fractions, RandomPlayNeverLosesOrStrandsATile) {
  // The same number seeds the launched game and the random moves, so a failure can be repeated
  // from the seed in its message.
  for (seed = 1; seed <= 3; ++seed) {
    Begin();
    engine::Random random(seed);
    for (int step = 0; step < 300; ++step) {
      if (driver->Quit()) Begin();  // The host button was taken.
      // Mostly tiles thrown about, onto slots or anywhere, between random presses.
      const auto thrown = All("FractionAnswerBox(Clone)"), slots = All("Container");
      // Kinds 0 and 1 drag a tile to a slot, 2 drags it anywhere on the screen and 3 makes some
      // other random press.
      const int kind = random.Int(0, 4);
      if (kind == 3 || thrown.empty()) {
        MonkeyStep(random);
      } else {
        const Vec2 to = kind == 2 ? Vec2(random.Float(0, 1280), random.Float(0, 720))
                                  : random.Pick(slots).box.Center();
        Drag(random.Pick(thrown).box.Center(), to);
      }
      // Tiles are counted every 25 steps, but not while the panel is out of sight or the win is
      // showing.
      if (step % 25 != 0 || !Sees("AnswersContainer") || Sees("CongratzPopup/PopupImg")) continue;
      Wait(1.5f);  // For a build under way to end.
      const auto tiles = All("FractionAnswerBox(Clone)");
      ASSERT_EQ(tiles.size(), 9u) << "step " << step << " of seed " << seed;
      for (const Seen& tile : tiles) {
        EXPECT_TRUE(engine::Rect({0, 0}, {1280, 720}).Contains(tile.box.Center())) << tile.path;
      }
    }
  }
}

/// The activity's own scene, with `edits` made to it, packed as one named "test" beside it.
struct EditedFractions : Fractions {
  static constexpr const char* kOwn = "activities/physics/fractions";

  static std::string Edited(const std::vector<std::pair<std::string, std::string>>& edits) {
    return Playthrough::Edited(SourceOf(kOwn), edits);
  }
};

// Takes the place of one line of the scene, so it brings the list of pictures with it. The name
// after "as" is the fraction the game reads; the nine make three groups worth 1/2, 1/3 and 1/4.
constexpr const char* kBars =
    "isTxtAnswer: false\n      answerImgList: [\"bars/1-2 as 1/2\", \"bars/2-4 as 2/4\", "
    "\"bars/3-6 as 3/6\", \"bars/1-3 as 1/3\", \"bars/2-6 as 2/6\", \"bars/3-9 as 3/9\", "
    "\"bars/1-4 as 1/4\", \"bars/2-8 as 2/8\", \"bars/3-12 as 3/12\"]";

TEST_F(EditedFractions, PictureTilesPlayToo) {
  pictures = true;
  LaunchSource(Edited({{"isTxtAnswer: true", kBars}}), kOwn);
  SwitchEffectsOn();
  Tap("PlayBtn");
  WaitFor("Back");
  Tap("Back");
  Wait(1.5f);
  ASSERT_EQ(Panel().size(), 9u);
  EXPECT_TRUE(All("FractionAnswerBox(Clone)/Face").empty());
  CheckScreen("pictures");
  const auto groups = Groups();
  ASSERT_EQ(groups.size(), 3u);
  // Swapped, then mended.
  SolveWithASwap(groups);
  Tap("Check");
  Wait(1.2f);
  EXPECT_EQ(Mark(0), "wrong");
  EXPECT_EQ(Mark(1), "wrong");
  EXPECT_EQ(Mark(2), "right");
  Drag(Slots(0).at(2).box.Center(), kOpenSky);
  Drag(Slots(1).at(2), Slots(0).at(2));
  Place(groups[1][0], 1, 2);
  Tap("Check");
  Wait(1.2f);
  EXPECT_TRUE(Sees("CongratzPopup/PopupImg"));
  EXPECT_EQ(Heard("win"), 1);
  CheckScreen("pictures-won");
}

TEST_F(EditedFractions, ATileLetGoOverNoAreaStaysWhereItIs) {
  // Under another name the background no longer takes tiles, so one let go over the open sky has
  // nowhere to go.
  LaunchSource(Edited({{"name: Background, anchor: fill", "name: Sky, anchor: fill"}}), kOwn);
  Tap("PlayBtn");
  WaitFor("Back");
  Tap("Back");
  Wait(1.5f);
  const auto face = Panel().at(0).first;
  Drag(Panel().at(0).second.box.Center(), kOpenSky);
  const Seen let = WithText(face);
  EXPECT_EQ(let.path, "GameplayCanvas/FractionAnswerBox(Clone)/Face/Text");
  EXPECT_NEAR(let.box.Center().x, kOpenSky.x, 1);
  EXPECT_NEAR(let.box.Center().y, kOpenSky.y, 6);
  Drag(let, Slots(0).at(0));
  EXPECT_EQ(TilesInSlots(), 1);
  Drag(Slots(0).at(0), One("AnswersContainer"));
  EXPECT_EQ(Panel().size(), 9u);
}

// Nothing in the game restarts it so; a scene that binds the restart to a button does.
TEST_F(EditedFractions, TheBoundRestartReloadsTheSceneAfterFourSeconds) {
  LaunchSource(Edited({{"onTutorial: Game.Tutorial", "onTutorial: Game.TestRestart"}}), kOwn);
  Tap("TutorialBtn");
  const double restarted = app().time.now;
  // Leaves the menu, so that seeing the play button again proves that the scene was loaded anew.
  Tap("PlayBtn");
  // Takes off the time the tap on Play has used, so the first look comes 3.9 s after the restart
  // was asked for and the second at 4.1 s, on either side of the four seconds.
  Wait(3.9f - static_cast<float>(app().time.now - restarted));
  EXPECT_FALSE(Sees("PlayBtn"));
  Wait(0.2f);
  EXPECT_TRUE(Sees("PlayBtn")) << "the menu of a new start";
}

TEST_F(EditedFractions, ValuesThatCannotBePlayedAreRefused) {
  const std::string bars = kBars;
  // Each entry gives a text in the scene, what replaces it and a part of the message expected. One
  // value is spoilt at a time: cutting kBars at its last comma leaves eight pictures for nine
  // tiles, and 3/13 breaks up the group of quarters.
  ExpectRefused(
      kOwn,
      {
          Refusal{"noOfObjectsPerGroup: 3", "noOfObjectsPerGroup: 0", "at least one slot"},
          {"noOfObjectsPerGroup: 3", "noOfObjectsPerGroup: 5", "an empty slot named Container"},
          {"raycastTarget: true}}", "raycastTarget: true}, children: [{name: Dust}]}",
           "an empty slot named Container"},
          {"numeratorRange: 9", "numeratorRange: 2", "at least the group size"},
          {"denominatorRange: 30", "denominatorRange: -3", "at least the group size"},
          {"isTxtAnswer: true", "isTxtAnswer: false", "too few pictures"},
          {"name: BackgroundBottomImg", "name: Bottom", "named BackgroundBottomImg"},
          {"name: Check", "name: CheckBtn", "a button named Check"},
          {"isTxtAnswer: true", bars.substr(0, bars.rfind(',')) + "]", "too few pictures"},
          {"isTxtAnswer: true", std::string(bars).replace(bars.find("as 3/12"), 7, "as 3/13"),
           "cannot be sorted into groups"},
          {"isTxtAnswer: true", std::string(bars).replace(bars.find("as 3/12"), 7, "as 3:12"),
           "named after its fraction"},
          {"isTxtAnswer: true", std::string(bars).replace(bars.find("as 3/12"), 7, "as 3/0"),
           "named after its fraction"},
      });
  // The same pictures unspoilt are accepted, so the refusals above come from the change made to
  // them.
  EXPECT_NO_THROW(Pack(Edited({{"isTxtAnswer: true", kBars}}), kOwn));
}

TEST(FractionRules, EqualValuesAreTold) {
  using activities::fractions::CanBeGrouped;
  using activities::fractions::OfOneValue;
  using activities::fractions::QuotientText;
  EXPECT_EQ(QuotientText("2/3"), "0.6666667");
  EXPECT_EQ(QuotientText("6/9"), "0.6666667");
  EXPECT_EQ(QuotientText("4/2"), "2");
  EXPECT_EQ(QuotientText("2/0"), std::nullopt);
  EXPECT_EQ(QuotientText("two/3"), std::nullopt);
  EXPECT_TRUE(OfOneValue({"1/2", "2/4", "3/6"}));
  EXPECT_FALSE(OfOneValue({"1/2", "2/4", "2/3"}));
  EXPECT_TRUE(OfOneValue({}));
  // The order of the list does not matter: 1/2 goes with 2/4 and 1/3 with 2/6. Below, 2/5 has no
  // partner.
  EXPECT_TRUE(CanBeGrouped({"1/2", "1/3", "2/4", "2/6"}, 2));
  EXPECT_FALSE(CanBeGrouped({"1/2", "1/3", "2/4", "2/5"}, 2));
}

TEST(FractionRules, AGroupIsABaseAndItsMultiples) {
  engine::Random random(4);
  std::set<int> bases;
  for (int draw = 0; draw < 200; ++draw) {
    // A scene's ranges of 10 and 30, divided by a group of three.
    const auto texts = activities::fractions::GenerateFractionData(random, 2, 3, 10 / 3, 30 / 3);
    ASSERT_EQ(texts.size(), 6u);
    for (int moon = 0; moon < 2; ++moon) {
      // A moon's first text is its base b/c, and the two after it must be 2b/2c and 3b/3c.
      const int b = std::stoi(texts[moon * 3]);
      const int c = std::stoi(texts[moon * 3].substr(texts[moon * 3].find('/') + 1));
      EXPECT_GE(c, 1);
      EXPECT_LE(c, 9);
      bases.insert(b);
      for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(texts[moon * 3 + k - 1], fmt::format("{}/{}", b * k, c * k));
    }
  }
  // 10 / 3 is 3 and the bound itself is not drawn, so the bases are 1 and 2; 200 draws for two
  // moons are enough to meet both.
  EXPECT_EQ(bases, (std::set<int>{1, 2}));
  // The smallest bounds leave 1 as the only choice for both numbers.
  EXPECT_EQ(activities::fractions::GenerateFractionData(random, 1, 2, 1, 1),
            (std::vector<std::string>{"1/1", "2/2"}));
}

}  // namespace
}  // namespace testing
