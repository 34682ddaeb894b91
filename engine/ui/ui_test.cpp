/*
 * Tests the interface through simulated touches and typing, and the text code through direct
 * calls. Interface, Scrolling and ScreenCheck launch small scenes from source text, act on them
 * through the driver or the input feed, and compare what the controls then show or hold. The
 * TextBlock and Unicode tests launch no scene and check layout, direction, word order and letters,
 * mostly against tables of cases.
 */
#include <gtest/gtest-spi.h>
#include "tools/testing/playthrough.h"

namespace testing {
namespace {

using namespace engine;
using engine::Ref;

// The canvas is laid out at 800 by 450, and on the test screen each unit is 1.6 pixels, so the
// button's 100 units span 160.
struct Interface : Playthrough {
  Interface() {
    LaunchSource(R"(
objects:
  - name: Canvas
    Canvas: {referenceSize: [800, 450]}
    children:
      - {name: Button, anchor: top-left, pivot: top-left, size: 100, Button: {once: false}}
      - {name: Cover, anchor: fill, active: false, HitArea: {}}
      - {name: Label, size: [200, 60], Label: {text: Hello}}
      - {prefab: slider, name: Slider, at: [0, -150]}
      - {prefab: input-field, name: Field, at: [200, 150], InputField: {characterLimit: 4}}
)");
    Get<Button>("Button")->onClick.AddListener([this] { ++clicks; });
  }
  template <class T>
  Ref<T> Get(std::string_view name) {
    return app().scene.Find("Canvas")->Child<T>(name);
  }
  int clicks = 0;
};

TEST_F(Interface, AClickNeedsAPressAndAReleaseOnAnUncoveredButton) {
  EXPECT_EQ(One("Button").box, (Rect{{0, 0}, {160, 160}}));
  TapAt({158, 158});
  EXPECT_EQ(clicks, 1) << "though the button shrinks from under the finger";

  // Feed counts y from the bottom of the screen and the driver from the top. The screen is 450 *
  // 1.6 = 720 high, so y = 700 is 20 below the top edge, on the button. Both touches wait for one
  // Update, which handles them in order.
  app().input.Feed(Input::Touch::down, {50, 700});
  app().input.Feed(Input::Touch::up, {50, 700});
  Wait(1 / 60.f);
  EXPECT_EQ(clicks, 2) << "a tap inside one frame";

  Drag({50, 50}, {400, 50});
  Drag({400, 50}, {50, 50});
  driver->Down({50, 50});
  // The touch is lost at the point where it came down, 720 - 670 = 50 from the top, so only the
  // loss itself stops the click.
  app().input.Feed(Input::Touch::lost, {50, 670});
  driver->Up();
  driver->Down({50, 50});
  Get<HitArea>("Cover")->object->SetActive(true);
  driver->Up();
  Get<HitArea>("Cover")->object->SetActive(false);
  app().scene.Find<Canvas>()->SetEnabled(false);
  TapAt({50, 50});
  EXPECT_EQ(clicks, 2);
  EXPECT_THAT(driver->Look(), IsEmpty());
}

TEST_F(Interface, TheSliderFollowsTheFingerWithinItsEnds) {
  Tap(One("Slider"));
  EXPECT_NEAR(Get<Slider>("Slider")->GetValue(), 0.5f, 1e-3f);
  Drag(One("Handle").box.Center(), {0, 0});
  EXPECT_EQ(Get<Slider>("Slider")->GetValue(), 0);
}

TEST_F(Interface, AFieldTakesTypingOnlyWhileItIsSelected) {
  const auto type = [&](const std::string& keys) {
    app().input.FeedTyped(keys);
    Wait(1 / 60.f);
  };
  type("no");
  Tap("Field");
  // The limit of 4 counts characters, so é fits although it makes the text five bytes long.
  type("café au lait");
  EXPECT_EQ(Text("Field/Text"), "café");
  // Two backspaces leave "ca" and the t makes "cat". The newline ends the typing, since the !
  // would still have fitted within 4.
  type("\b\bt\n!");
  EXPECT_EQ(Get<InputField>("Field")->GetText(), "cat");
}

// Four lists 300 wide make a row of 1200 in a band 600 wide, and each holds items 900 high in a
// height of 300, so both directions have room to scroll.
struct Scrolling : Playthrough {
  Scrolling() {
    LaunchSource(R"(
objects:
  - name: Canvas
    Canvas: {}
    children:
      - name: Band
        size: [600, 300]
        ScrollView: {content: Lists, horizontal: true}
        children:
          - name: Lists
            Layout: {fit: grow}
            children:
              - each: 4
                name: List$number
                size: [300, 300]
                ScrollView: {content: Items}
                children:
                  - {name: Items, anchor: [0, 1, 1, 1], pivot: top, size: [0, 900], HitArea: {}}
)");
  }
  Vec2 Shown(const std::string& name) { return One(name).box.min; }
  void Swipe(Vec2 by) {
    const Vec2 from{500, 360};
    driver->Down(from);
    // Of a 200 pixel swipe, the first step of 50 passes the drag threshold of 10 and begins the
    // drag. The content follows the other 150, which is what the test expects.
    for (int step = 1; step <= 4; ++step) driver->Move(from + by * (step / 4.f));
    Wait(0.3f);
    driver->Up();
  }
};

TEST_F(Scrolling, AFingerAcrossAListScrollsTheBandAroundIt) {
  const Vec2 list = Shown("List2"), items = Shown("List2/Items");
  Swipe({0, -200});
  EXPECT_EQ(Shown("List2"), list);
  EXPECT_EQ(Shown("List2/Items").y, items.y - 150);
  Swipe({-200, 10});
  EXPECT_EQ(Shown("List2").x, list.x - 150);
  EXPECT_EQ(Shown("List2/Items").y, items.y - 150) << "the list stays where it was";
}

struct ScreenCheck : Playthrough {};

// Only a control over the middle of another is a fault: not a lip at its edge, nor a control on a
// larger one behind it.
TEST_F(ScreenCheck, FailsWhereOneControlCoversAnother) {
  // The first pair overlaps by 40 by 80, the second by a strip 4 wide, and in the third the front
  // lies wholly on the back.
  const struct {
    const char *back, *front;
    bool covers;
  } cases[] = {{"at: [0, 0], size: 100", "at: [60, 20], size: 100", true},
               {"at: [0, 0], size: 100", "at: [96, 0], size: 100", false},
               {"at: [0, 0], size: 400", "at: [120, 0], size: 100", false}};
  for (const auto& [back, front, covers] : cases) {
    LaunchSource(
        fmt::format("objects:\n- name: Canvas\n  Canvas: {{}}\n  children:\n"
                    "  - {{name: Back, {}, Image: {{}}, Button: {{}}}}\n"
                    "  - {{name: Front, {}, Image: {{}}, Button: {{}}}}\n",
                    back, front));
    ASSERT_TRUE(CanPress("Back") && CanPress("Front")) << front;
    if (covers) {
      // Passes only if CheckScreen reports one non-fatal failure containing this text, and keeps
      // that failure from counting against the test.
      EXPECT_NONFATAL_FAILURE(CheckScreen("covered"), "Front covers Canvas/Back");
    } else {
      CheckScreen("apart");
    }
  }
}

TEST(TextBlock, KeepsAnyTextInsideItsBox) {
  const Vec2 box{300, 90};
  std::string endless;
  while (endless.size() < 5000) endless += "word\n";
  const std::vector<std::pair<std::string, bool>> textsAndWhetherCut{
      {"A sentence that must wrap and shrink a little to fit", false},
      {"Donaudampfschifffahrtsgesellschaftskapitänsmütze", true},
      {"یہ ایک cat ہے جو چٹائی پر بیٹھی ہے", false},
      {"bad \xff\xfe bytes <b>and</b> markup", false},
      {std::string(5000, 'm'), true},
      {endless, true}};
  for (const auto& [text, cut] : textsAndWhetherCut) {
    const TextBlock block(text, {}, box);
    EXPECT_EQ(block.Clipped(), cut) << text.substr(0, 40);
    // Inset by -6 grows the box by 6 on each side, and bounds that equal their intersection with
    // it lie inside it.
    EXPECT_EQ(block.Bounds().Intersect(Rect{{}, box}.Inset(Vec2(-6))), block.Bounds())
        << text.substr(0, 40);
    const Pixels pixels = block.Render(1);
    bool inkAtTheRight = false;
    for (int y = 0; y < pixels.height; ++y) {
      // One of the last six columns must hold ink, so the picture may not end in a wide blank
      // margin.
      for (int x = pixels.width - 6; x < pixels.width; ++x)
        inkAtTheRight |= pixels.data[y * pixels.width + x] != 0;
    }
    EXPECT_TRUE(inkAtTheRight) << text.substr(0, 40);
  }
}

TEST(TextBlock, ShrinksNoMoreThanItMust) {
  const TextBlock block("A hungry little goat ran away and ate all of our lovely red flowers",
                        {.fontSize = 68}, {1050, 184});
  EXPECT_GT(block.Bounds().Size().y, 120) << "two large lines, not one small one";
}

TEST(TextBlock, NeedsNoMoreRoomThanItsSizeShowsWhole) {
  const TextStyle style{.fontSize = 30, .minFontSize = 10};
  for (const std::string text : {"watermelon", "Animals that live in the sea", "سندھی ٻولي"}) {
    for (const float width : {TextBlock::kEndless, 150.f}) {
      const Vec2 needed = TextBlock::NeededSize(text, style, width);
      const TextBlock block(text, style, needed);
      EXPECT_EQ(block.FontSize(), 30) << text << " within " << width;
      EXPECT_FALSE(block.Broken()) << text;
      // Eight units narrower and size 30 no longer fits, so the needed width has little to spare.
      EXPECT_FALSE(TextBlock(text, style, needed - Vec2(8, 0)).FontSize() == 30) << text;
    }
  }
  EXPECT_GT(TextBlock::NeededSize("Animals that live in the sea", style, 150).y, 60)
      << "wrapped between words";
  EXPECT_GT(TextBlock::NeededSize("hippopotamus", style, 50).x, 50) << "a long word widens it";
}

TEST(Unicode, ASentenceRunsTheWayOfItsFirstLetterWithADirection) {
  // Digits and punctuation have no say: a sentence that opens with 12 takes its direction from the
  // letters after it, and one without letters runs from the left.
  const std::pair<std::string, bool> cases[] = {{"The cat sat", false}, {"یہ ایک cat ہے", true},
                                                {"cat یہ ہے", false},   {"12, سندھی ٻولي", true},
                                                {"עברית", true},        {"", false},
                                                {"123 !?", false}};
  for (const auto& [text, rightToLeft] : cases) EXPECT_EQ(RightToLeft(text), rightToLeft) << text;
}

TEST(Unicode, UrduAndSindhiAreInArabicScript) {
  for (const char* arabic : {"کتاب", "12 ٻولي", "سندھی"})
    EXPECT_TRUE(ArabicScript(arabic)) << arabic;
  for (const char* other : {"CAT", "12", "", "עברית", "cat کتاب"})
    EXPECT_FALSE(ArabicScript(other)) << other;
}

// From the left, as a text layout sets them.
TEST(Unicode, TheWordsOfASentenceStandWhereTheBidirectionalRulesPutThem) {
  struct Case {
    std::vector<std::string> words;
    bool rightToLeft;
    std::vector<size_t> fromLeft;
  };
  // In the first case the Urdu words run from the right while "big red cat" keeps its order,
  // giving 4 1 2 3 0. In the second, the 3 follows an Urdu word and stands beside it, to the right
  // of "big cats". In the third it lies between Latin words and stays with them.
  const Case cases[] = {{{"یہ", "big", "red", "cat", "ہے"}, true, {4, 1, 2, 3, 0}},
                        {{"یہ", "3", "big", "cats", "ہیں۔"}, true, {4, 2, 3, 1, 0}},
                        {{"یہ", "big", "3", "cats", "ہیں۔"}, true, {4, 1, 2, 3, 0}},
                        {{"میرے", "پاس", "12", "بلیاں", "ہیں"}, true, {4, 3, 2, 1, 0}},
                        {{"I", "said", "سلام", "دوست", "to", "her."}, false, {0, 1, 3, 2, 4, 5}},
                        {{"big", "cat", "ہے"}, true, {2, 0, 1}},
                        {{"The", "cat", "sat."}, true, {0, 1, 2}},
                        {{"میں", "نے", "کہا", "hello", "there."}, true, {3, 4, 2, 1, 0}},
                        {{"ہم", "", "اسکول"}, false, {2, 0, 1}},
                        {{}, true, {}}};
  for (const auto& [words, rightToLeft, fromLeft] : cases)
    EXPECT_EQ(VisualOrder(words, rightToLeft), fromLeft)
        << fmt::format("{}", fmt::join(words, " "));
}

TEST(Unicode, ALetterIsACharacterWithItsAccents) {
  // Five code points make four letters, as the combining accent joins the e before it.
  EXPECT_THAT(SplitLetters(ToUpper("cafe\u0301")), ElementsAre("C", "A", "F", "É"));
}

TEST(Unicode, OnlySpacesAndUndrawnMarksAreBlank) {
  for (const char* blank : {"", " ", "\t\n", "\u00a0", "\u3000", "\u200b\ufeff"})
    EXPECT_TRUE(Blank(blank)) << blank;
  for (const char* shown : {"a", " . ", "\u0301", "ہ", "ہوائی جہاز"})
    EXPECT_FALSE(Blank(shown)) << shown;
}

}  // namespace
}  // namespace testing
