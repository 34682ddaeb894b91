#include "engine/text/text_block.h"

#include <gtest/gtest.h>

#include "engine/text/unicode.h"
#include "engine/ui/label.h"

namespace engine {
namespace {

constexpr TextStyle kStyle{.fontSize = 22, .minFontSize = 22};

/// Whether a block of that box shows the text whole at its size.
bool Whole(const std::string& text, Vec2 box) {
  const TextBlock block(text, kStyle, box);
  return block.FontSize() == kStyle.fontSize && !block.Clipped() && !block.Broken();
}

TEST(TextBlock, PastItsSmallestSizeEndsInAnEllipsisAndNeverSplitsAWord) {
  const struct {
    std::string text;
    Vec2 box;
  } cases[] = {{"hippopotamus", {100, 80}},
               {"the grasshopper and the hippopotamus", {120, 60}},
               {"warm woollen mittens for mummy", {200, 26}},
               {"یہ ایک بہت خوبصورت دن ہے", {60, 200}}};
  for (const auto& [text, box] : cases) {
    const TextBlock block(text, kStyle, box);
    EXPECT_TRUE(block.Clipped()) << text;
    EXPECT_FALSE(block.Broken()) << text;
  }
  EXPECT_FALSE(TextBlock("hippopotamus", kStyle, {200, 40}).Clipped());
}

// The blank where a line breaks, or after the last word, takes no room: the text does not shrink.
TEST(TextBlock, ABlankAtTheEndOfALineTakesNoRoom) {
  for (const std::string text : {"Embarrassments?", "warm woollen mittens"}) {
    const Vec2 box = TextBlock::NeededSize(text, kStyle);
    EXPECT_TRUE(Whole(text + " " + text + " ", {box.x, 3 * box.y})) << text;
    EXPECT_EQ(TextBlock::FittingBox(text + " " + text, kStyle, {box.x, 3 * box.y}),
              Vec2(box.x, TextBlock::NeededSize(text + " " + text, kStyle, box.x).y))
        << text;
  }
  EXPECT_TRUE(Whole("Embarrassments? ", TextBlock::NeededSize("Embarrassments?", kStyle)));
}

// Each shape's box shows the text whole, and no box of that shape within a pixel smaller does.
TEST(TextBlock, TheFittingBoxIsTheSmallestOfItsShapeThatShowsTheTextWhole) {
  const Vec2 most{300, 100};
  for (const std::string text :
       {"cat", "watermelon", "warm woollen mittens for mummy", "women who make warm wool hats!",
        "Mammoths wander warm meadows", "Animals that live in the deep blue ocean",
        "یہ ایک بہت خوبصورت دن ہے"}) {
    SCOPED_TRACE(text);
    const Vec2 oneLine = TextBlock::NeededSize(text, kStyle);
    for (const Fit shape : {Fit::fewestLines, Fit::narrowest, Fit::roundest}) {
      const auto box = TextBlock::FittingBox(text, kStyle, most, shape);
      ASSERT_TRUE(box) << static_cast<int>(shape);
      EXPECT_LE(box->x, most.x + 0.5f);
      EXPECT_LE(box->y, most.y + 0.5f);
      EXPECT_TRUE(Whole(text, *box));
      EXPECT_LE(box->x, oneLine.x + 0.5f) << "never wider than a line";
    }
    const Vec2 fewest = *TextBlock::FittingBox(text, kStyle, most, Fit::fewestLines),
               narrowest = *TextBlock::FittingBox(text, kStyle, most, Fit::narrowest),
               roundest = *TextBlock::FittingBox(text, kStyle, most, Fit::roundest);
    EXPECT_FALSE(Whole(text, fewest - Vec2(2, 0)) && Whole(text, fewest - Vec2(0, 2)));
    EXPECT_LE(fewest.y, narrowest.y + 0.5f);
    EXPECT_LE(narrowest.x, fewest.x + 0.5f);
    EXPECT_LE(glm::length(roundest), glm::length(fewest) + 0.5f);
    EXPECT_LE(glm::length(roundest), glm::length(narrowest) + 0.5f);
    if (oneLine.x <= most.x) {
      EXPECT_EQ(fewest.y, oneLine.y) << "one line, when one line fits";
    }
  }
  // Three lines of a bucket's name, the narrowest that holds it.
  const Vec2 name = *TextBlock::FittingBox("Animals that live in the deep blue ocean", kStyle,
                                           {400, 3 * 22 * 1.2f}, Fit::narrowest);
  EXPECT_GT(name.y, 2 * 22 * 1.2f);
  EXPECT_LT(name.x,
            TextBlock::NeededSize("Animals that live in the deep blue ocean", kStyle).x / 2);
}

TEST(TextBlock, NoBoxFitsWhereAWordOrTheLinesCannot) {
  const std::pair<std::string, Vec2> cases[] = {{"hippopotamus", {100, 200}},
                                                {"warm woollen mittens for mummy", {200, 26}},
                                                {"cat", {100, 10}}};
  for (const auto& [text, most] : cases) {
    for (const Fit shape : {Fit::fewestLines, Fit::narrowest, Fit::roundest})
      EXPECT_FALSE(TextBlock::FittingBox(text, kStyle, most, shape)) << text;
  }
}

// By its first letter, as its direction and its spare letters are: a Latin word in an Urdu
// sentence, or an Urdu word in an English one, does not change how the sentence is set.
TEST(TextBlock, ATextInArabicScriptIsSetWithRoomForItsMarks) {
  for (const std::string text :
       {"سیب کیلا", "DNA ڈی", "ٻولي سندھی", "ایک apple", "an سیب", "an apple", "١٢ cats"}) {
    // Two lines, a word to each.
    const float lines = TextBlock::NeededSize(text, kStyle, 1).y / kStyle.fontSize;
    EXPECT_EQ(lines > 2.8f, ArabicScript(text)) << text << ": " << lines;
  }
}

// Over real and hostile texts, and rooms from a pixel below to a pixel above the longest word and
// the whole line, by sixteenths of a pixel: a box found shows the text whole within the room, and
// where none is, the text in the room ends in an ellipsis, as it does wherever a word is wider.
TEST(TextBlock, EveryRoomAboutAWordOrALineIsFittedOrCutShort) {
  const std::string texts[] = {
      "Evapotranspiration cycle",
      "photosynthesis",
      "The big brown bear eats honey.",
      "\n\nwater\n\n",
      "cat\n\n\ndog",
      " \n ",
      "e\u0301\u0301\u0301\u0301 a\u0308\u0324\u0330",
      "بِسْمِ اللَّهِ الرَّحْمَٰنِ",
      "یہ ایک بہت خوبصورت دن ہے",
      "Latin عَرَبِيٌّ हिन्दीँ ः ॐ mixed",
      "DNA ڈی این اے 123",
      "no\u00a0break\u00a0between\u200bthese",
  };
  const TextStyle styles[] = {kStyle, {.fontSize = 30, .minFontSize = 30, .outline = 2}};
  for (const TextStyle& style : styles) {
    // Fitted as a label of a larger size is at the size that it may shrink to.
    Label label;
    label.fontSize = 2 * style.fontSize;
    label.minFontSize = style.fontSize;
    label.outline = style.outline;
    for (const std::string& text : texts) {
      SCOPED_TRACE(text);
      label.text = text;
      const float word = TextBlock::NeededSize(text, style, 1).x,
                  line = TextBlock::NeededSize(text, style).x;
      for (const float about : {word, line}) {
        for (float width = about - 1; width <= about + 1; width += 1 / 16.f) {
          for (const float height :
               {TextBlock::kEndless, TextBlock::NeededSize(text, style, width).y}) {
            const Vec2 most{width, height};
            for (const Fit shape : {Fit::fewestLines, Fit::narrowest, Fit::roundest}) {
              const auto box = TextBlock::FittingBox(text, style, most, shape);
              ASSERT_EQ(box, label.FittingSize(most, shape, Label::At::minFontSize));
              // The box holds the outline too, which a block draws about its own.
              const TextBlock block(text, style, box.value_or(most) - 2 * style.outline);
              if (box) {
                ASSERT_TRUE(box->x <= most.x && box->y <= most.y)
                    << most.x << " " << most.y << " " << static_cast<int>(shape);
                ASSERT_TRUE(block.FontSize() == style.fontSize && !block.Clipped() &&
                            !block.Broken())
                    << most.x << " " << most.y << " " << static_cast<int>(shape);
              } else {
                ASSERT_TRUE(block.Clipped() && !block.Broken())
                    << most.x << " " << most.y << " " << static_cast<int>(shape);
              }
              if (width < word - 1 / 32.f) {
                ASSERT_FALSE(box) << most.x << " is narrower than a word";
              }
            }
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace engine
