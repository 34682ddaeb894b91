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
  void PassFirstStep() {
    AwaitTiles();
    Place("Grasshopper");
    Place("Frog");
    AwaitOpen("Snake");
  }
};

TEST_F(FoodChainLesson, PlaysFromMenuToResultAndAgain) {
  Launch("food-chain");
  Wait(2);
  CheckScreen("menu");
  Tap("SettingsBtn");
  Wait(1);
  Tap("MusicBtn");
  EXPECT_EQ(One("MusicBtn").sprite, "Off");
  CheckScreen("settings");
  Tap("CloseBtn");
  Tap("PlayBtn");
  WaitFor("Panel/Play");
  Wait(0.5f);
  CheckScreen("intro");
  const Vec2 foxPlace = Slot("Fox").box.Center();
  Tap("Panel/Play");
  Tap("Panel/Play");
  Wait(2);
  EXPECT_TRUE(SeesText("All food chains begin with energy from the Sun."));
  Wait(10);

  Place("Frog", "Snake");
  EXPECT_TRUE(IsIn("Frog", "OptionsContainer")) << "that slot is still covered";
  Place("Frog", "Grasshopper");
  Place("Grasshopper", "Frog");
  for (int i = 0; i < 3; ++i) Place("Frog", "Grasshopper");
  Wait(1.5f);
  EXPECT_TRUE(SeesText("That doesn’t look right.Try again!")) << "this step is never prefilled";
  CheckScreen("wrong");
  Fumble("Frog");
  Place("Grasshopper");
  Place("Frog");
  Wait(0.6f);
  EXPECT_NEAR(Fill("12"), 0.5f, 0.06f);
  CheckScreen("munching");
  AwaitOpen("Snake");
  Place("Snake");
  Place("Eagle");
  EXPECT_NEAR(Shows(kPredators, kSnake), 9.8, 0.05);
  CheckScreen("predators");
  AwaitOpen("Fox");

  Tap(Slot("Snake"));
  Wait(6.5f);
  EXPECT_TRUE(SeesText("Yes! Snakes are both Predators and Prey!"));
  Tap("InstructionPopup1");
  Wait(0.4f);
  EXPECT_FALSE(Sees("LowerText"));

  Place("Fox");
  AwaitOpen("Rabbit");
  Place("Rabbit");
  AwaitOpen("Deer");
  Place("Deer");
  Place("Wolf");
  Wait(12);
  CheckScreen("web");
  for (const char* arrow : {"01", "12", "23", "34", "25", "02", "65", "03", "68", "78"})
    EXPECT_EQ(Fill(arrow), 1) << arrow;
  WaitFor("Decompose/Figure");
  Wait(10);
  CheckScreen("decomposers");
  WaitFor("PlayAgainBtn");
  Wait(1.5f);
  CheckScreen("result");
  for (int voice = 1; voice <= 8; ++voice)
    EXPECT_EQ(Heard(fmt::format("voice-{}", voice)), 1) << voice;

  Tap("PlayAgainBtn");
  Wait(1);
  EXPECT_EQ(Fill("78"), 0);
  EXPECT_LT(glm::distance(Slot("Fox").box.Center(), foxPlace), 1);
  EXPECT_FALSE(IsOpen("Fox") || SeesText("Fox") || SeesText("Frog"));
  PassFirstStep();
  Place("Fox");
  EXPECT_TRUE(IsIn("Fox", "OptionsContainer"));
}

TEST_F(FoodChainLesson, PrefillsAfterTwoTriesAndPassesEachStepOnce) {
  Launch("food-chain");
  Wait(2);
  Tap("PlayBtn");
  PassFirstStep();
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
  EXPECT_EQ(Fill("23"), 1);
  EXPECT_EQ(Fill("34"), 0);
  insist("Wolf", "Eagle");
  EXPECT_TRUE(IsIn("Eagle", "Eagle"));
  EXPECT_EQ(Fill("34"), 1);
  EXPECT_NEAR(Shows(kPredators, kSnake), 9.5, 0.05) << "when the eagle was put in place";

  Fumble("Wolf");  // While the prefill is being explained.
  AwaitOpen("Fox");
  Wait(30);
  EXPECT_EQ(Heard("voice-4"), 1);
  EXPECT_FALSE(IsOpen("Rabbit"));

  insist("Wolf", "Fox");
  AwaitOpen("Rabbit");
  insist("Wolf", "Rabbit");
  AwaitOpen("Deer");
  EXPECT_TRUE(IsIn("Fox", "Fox") && IsIn("Rabbit", "Rabbit"));
  EXPECT_EQ(Heard("right"), 1);
}

}  // namespace
}  // namespace testing
