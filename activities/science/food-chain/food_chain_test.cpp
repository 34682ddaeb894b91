/*
 * Plays the food-chain activity through its screen, with drags, taps and waits, and checks what a
 * child would see and hear. The fixture finds tiles by their text and slots by name, and Watch
 * samples the popups into `shown`, `covered` and `longestSilence` for later checks. The tests
 * cover a full run with a replay of the lesson, a child who answers before the intro ends, random
 * play, and answers filled in after repeated mistakes. Many waits are matched to the times in
 * lesson.cpp, so a change there can break them.
 */
#include <fmt/ranges.h>

#include <set>

#include "activities/science/food-chain/lesson.h"
#include "tools/testing/playthrough.h"

namespace testing {
namespace {

constexpr Vec2 kPond{1100, 680};
constexpr char kPredators[] =
    "Did you know? A predator catches and eats other animals and a Prey is the animal which is "
    "caught and eaten.";
constexpr char kSnake[] = "So, what is a snake?";

struct FoodChainLesson : Playthrough {
  Seen Slot(const std::string& name) { return One("AnimalsContainer/" + name); }
  void Place(const std::string& animal, const std::string& slot) {
    Drag(WithText(animal), Slot(slot));
    Wait(0.1f);
  }
  void Place(const std::string& animal) { Place(animal, animal); }
  void Fumble(const std::string& animal) {
    Drag(WithText(animal).box.Center(), kPond);
    Wait(0.1f);
  }
  // The text sits inside the tile, so the slot or strip that holds the tile is two parents up.
  bool IsIn(const std::string& animal, const std::string& parent) {
    return WithText(animal).object->Parent()->Parent()->name == parent;
  }
  bool IsOpen(const std::string& slot) { return !Sees(slot + "/Cover"); }
  void AwaitOpen(const std::string& slot) {
    WaitUntil([&] { return IsOpen(slot); }, 40);
    Wait(1.1f);
  }
  float Fill(const std::string& arrow) {
    return app().scene.Find(arrow)->Child<engine::Image>(0)->fillAmount;
  }
  void AwaitTiles() {
    WaitUntil([&] { return SeesText("Frog"); });
    Wait(0.5f);
  }
  /// How long the child sees `text` before `next` replaces it.
  double Shows(const std::string& text, const std::string& next) {
    WaitUntil([&] { return SeesText(text); }, 40);
    const double from = app().time.now;
    WaitUntil([&] { return SeesText(next); }, 40);
    return app().time.now - from;
  }
  /// What the popups beside the web say at this moment.
  std::vector<std::string> Said() {
    std::vector<std::string> texts;
    for (const Seen& seen : All("LowerText"))
      if (!seen.text.value_or("").empty()) texts.push_back(*seen.text);
    return texts;
  }
  /// Looks on without a touch until `done`, noting every text that the child is shown, and when
  /// one popup covers another or the board is blocked with nothing to read.
  void Watch(const std::function<bool()>& done, float seconds) {
    float silence = 0;
    for (float waited = 0; !done() && waited < seconds; waited += 0.1f) {
      Wait(0.1f);
      const auto texts = Said();
      if (texts.size() > 1) covered.insert(fmt::format("{}", fmt::join(texts, " over ")));
      // A text that stays up over many samples is noted once; it is noted again only if another
      // came between.
      if (texts.size() == 1 && (shown.empty() || shown.back() != texts[0]))
        shown.push_back(texts[0]);
      // Counts only unbroken time with the overlay up and no text. Any text, or a free board, sets
      // it back to zero.
      silence = texts.empty() && app().scene.Find("Overlay") ? silence + 0.1f : 0;
      longestSilence = std::max(longestSilence, silence);
    }
  }
  void Watch(float seconds) {
    Watch([] { return false; }, seconds);
  }
  /// Whether the child was shown these texts whole, in this order.
  void ExpectShown(const std::vector<activities::food_chain::Speech::Line>& lines) {
    for (const auto& line : lines) {
      const auto at = std::ranges::find(shown, line.text);
      EXPECT_TRUE(at != shown.end()) << line.text;
      // Drops everything up to and including the match, so the next line must come later. This
      // carries over to the next call, which makes the order of calls part of the check.
      if (at != shown.end()) shown.erase(shown.begin(), at + 1);
    }
  }
  std::vector<std::string> shown;
  std::set<std::string> covered;
  float longestSilence = 0;

  void PassFirstStep() {
    AwaitTiles();
    Place("Grasshopper");
    Place("Frog");
    Tap("Panel/Play");  // The answer is explained once the intro is done.
    AwaitOpen("Snake");
  }
};

TEST_F(FoodChainLesson, PlaysFromMenuToResultAndAgain) {
  Launch("food-chain");
  Wait(2);
  CheckReadableScreen("menu");
  Tap("SettingsBtn");
  Wait(1);
  Tap("MusicBtn");
  EXPECT_EQ(One("MusicBtn").sprite, "Off");
  CheckReadableScreen("settings");
  Tap("CloseBtn");
  Tap("PlayBtn");
  WaitFor("Panel/Play");
  Wait(0.5f);
  CheckReadableScreen("intro");
  const Vec2 foxPlace = Slot("Fox").box.Center();
  // Repeated presses must start the sun speech once; the count of voice-2 further down would show
  // a second start.
  Hammer("Panel/Play", 2);
  Wait(2);
  EXPECT_TRUE(SeesText("All food chains begin with energy from the Sun."));
  // From the press, the speech ends after 0.5 + 0.3 + 9.8 = 10.6 s. The 12 s waited here and above
  // outlast it.
  Wait(10);

  Place("Frog", "Snake");
  EXPECT_TRUE(IsIn("Frog", "OptionsContainer")) << "that slot is still covered";
  Place("Frog", "Grasshopper");
  Place("Grasshopper", "Frog");
  // The first step has no prefills, so however often the child is wrong, the answer must be a
  // request to try again.
  for (int i = 0; i < 3; ++i) Place("Frog", "Grasshopper");
  Wait(1.5f);
  EXPECT_TRUE(SeesText("That doesn’t look right.Try again!")) << "this step is never prefilled";
  CheckReadableScreen("wrong");
  Fumble("Frog");
  Place("Grasshopper");
  Place("Frog");
  // Place has already waited 0.1 s, so the arrow is sampled about 0.7 s after the drop, while it
  // is still filling.
  Wait(0.6f);
  EXPECT_NEAR(Fill("12"), 0.5f, 0.06f);
  CheckReadableScreen("munching");
  AwaitOpen("Snake");
  CheckReadableScreen("six-tiles");
  for (const Seen& tile : All("OptionsContainer/Tile(Clone)")) {
    EXPECT_TRUE(One("OptionsScroller").box.Contains(tile.box.min) &&
                One("OptionsScroller").box.Contains(tile.box.max))
        << "the strip holds all six tiles";
  }
  Place("Snake");
  Place("Eagle");
  // The child placed both tiles, so the step's own speech runs, with 9.8 s for this line.
  EXPECT_NEAR(Shows(kPredators, kSnake), 9.8, 0.05);
  CheckReadableScreen("predators");
  AwaitOpen("Fox");

  Tap(Slot("Snake"));
  // The replay gives each text 3 s and leaves out the question, so the third text, the answer, is
  // up from 6 s to 9 s.
  Wait(6.5f);
  EXPECT_TRUE(SeesText("Yes! Snakes are both Predators and Prey!"));
  Tap("InstructionPopup1");
  // Closing takes 0.3 s.
  Wait(0.4f);
  EXPECT_FALSE(Sees("LowerText"));

  Place("Fox");
  AwaitOpen("Rabbit");
  Place("Rabbit");
  AwaitOpen("Deer");
  Place("Deer");
  Place("Wolf");
  Wait(12);
  CheckReadableScreen("web");
  // These are all ten arrows named in kArrowGroups.
  for (const char* arrow : {"01", "12", "23", "34", "25", "02", "65", "03", "68", "78"})
    EXPECT_EQ(Fill(arrow), 1) << arrow;
  WaitFor("Decompose/Figure");
  Wait(10);
  CheckReadableScreen("decomposers");
  WaitFor("PlayAgainBtn");
  Wait(1.5f);
  CheckReadableScreen("result");
  // The replay of the snake's texts above has no voice, so it must not raise the count for
  // voice-4.
  for (int voice = 1; voice <= 8; ++voice)
    EXPECT_EQ(Heard(fmt::format("voice-{}", voice)), 1) << voice;

  Tap("PlayAgainBtn");
  Wait(1);
  // Playing again must clear the arrows, cover the slots and bring the fox's slot back to where it
  // first stood.
  EXPECT_EQ(Fill("78"), 0);
  EXPECT_LT(glm::distance(Slot("Fox").box.Center(), foxPlace), 1);
  EXPECT_FALSE(IsOpen("Fox") || SeesText("Fox") || SeesText("Frog"));
  PassFirstStep();
  Place("Fox");
  EXPECT_TRUE(IsIn("Fox", "OptionsContainer"));
}

// The step-1 tiles come before the intro has finished, so a quick child answers before "Play".
TEST_F(FoodChainLesson, SaysOneThingAtATimeToAChildWhoGoesAhead) {
  using namespace activities::food_chain;
  Launch("food-chain");
  Wait(2);
  Tap("PlayBtn");
  AwaitTiles();
  Place("Frog", "Grasshopper");
  Place("Grasshopper", "Frog");
  Watch(1.5f);
  CheckScreen("early-wrong");
  Fumble("Frog");
  Place("Grasshopper");
  Place("Frog");
  Watch(6);
  CheckScreen("early-right");
  // The intro needs 14.9 s to bring up "Play", so this wait alone is long enough for it.
  Watch(15);
  Tap("Panel/Play");
  Watch([&] { return IsOpen("Snake"); }, 60);
  Wait(1);
  Place("Snake");
  Place("Eagle");
  Watch(10);
  CheckScreen("second-step");
  Watch([&] { return IsOpen("Fox"); }, 60);

  EXPECT_THAT(covered, IsEmpty());
  EXPECT_LT(longestSilence, 4) << "seconds with the board blocked and nothing to read";
  // The sun speech must come first although the first step was answered before it, because the
  // intro keeps its turn until that speech is over.
  ExpectShown(kSunSpeech.lines);
  ExpectShown(kSteps[0].speech.lines);
  ExpectShown(kSteps[1].speech.lines);
  for (const char* voice : {"voice-2", "voice-3", "voice-4"}) EXPECT_EQ(Heard(voice), 1) << voice;
}

TEST_F(FoodChainLesson, RandomPlayNeverShowsTwoPopupsAtOnce) {
  // Fixed seeds make a failing run repeatable. `covered` gathers over all three runs and is
  // checked once at the end.
  for (const uint32_t seed : {1u, 2u, 3u}) {
    engine::Random random(seed);
    Launch("food-chain");
    Wait(2);
    Tap("PlayBtn");
    for (int step = 0; step < 300 && !driver->Quit(); ++step) {
      MonkeyStep(random);
      Watch(0.3f);
    }
  }
  EXPECT_THAT(covered, IsEmpty());
}

TEST_F(FoodChainLesson, PrefillsAfterTwoTriesAndPassesEachStepOnce) {
  Launch("food-chain");
  Wait(2);
  Tap("PlayBtn");
  PassFirstStep();
  // Makes the same mistake three times. The overlay must be absent before each drop, so the
  // prefill may come only with the third.
  const auto insist = [&](const std::string& animal, const std::string& slot) {
    for (int i = 0; i < 3; ++i) {
      EXPECT_FALSE(app().scene.Find("Overlay")) << "prefilled too soon";
      Place(animal, slot);
    }
    Wait(3.5f);
    EXPECT_TRUE(IsIn(animal, "OptionsContainer"));
  };

  Place("Snake", "Eagle");
  insist("Eagle", "Snake");
  EXPECT_TRUE(IsIn("Snake", "Snake"));
  // The snake's prefill fills "23" alone. "34" has its own progress and must stay empty until the
  // eagle is put in place.
  EXPECT_EQ(Fill("23"), 1);
  EXPECT_EQ(Fill("34"), 0);
  insist("Wolf", "Eagle");
  EXPECT_TRUE(IsIn("Eagle", "Eagle"));
  EXPECT_EQ(Fill("34"), 1);
  // This slot does have texts to replay, so only the lesson's turn keeps them from showing.
  Tap(Slot("Grasshopper"));  // A replay would talk over the explanation.
  // The eagle's prefill brings a retimed copy of the speech, in which this line lasts 9.5 s and
  // not 9.8 s.
  EXPECT_NEAR(Shows(kPredators, kSnake), 9.5, 0.05) << "when the eagle was put in place";

  Fumble("Wolf");  // While the prefill is being explained.
  AwaitOpen("Fox");
  // Leaves time for a second pass of the same step to show itself, as a repeated voice or as the
  // next slot opening too early.
  Wait(30);
  EXPECT_EQ(Heard("voice-4"), 1);
  EXPECT_FALSE(IsOpen("Rabbit"));

  insist("Wolf", "Fox");
  AwaitOpen("Rabbit");
  insist("Wolf", "Rabbit");
  AwaitOpen("Deer");
  EXPECT_TRUE(IsIn("Fox", "Fox") && IsIn("Rabbit", "Rabbit"));
  // Only the first step was solved by the child; the steps completed by prefills must not add to
  // this sound.
  EXPECT_EQ(Heard("right"), 1);
}

}  // namespace
}  // namespace testing
