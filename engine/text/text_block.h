#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/artwork.h"

using PangoLayout = struct _PangoLayout;

namespace engine {

/// `left` and `right` swap for text that reads from right to left.
enum class Align { left, center, right };
inline auto EnumNames(Align) { return std::array{"left", "center", "right"}; }

enum class VerticalAlign { top, middle, bottom };
inline auto EnumNames(VerticalAlign) { return std::array{"top", "middle", "bottom"}; }

struct TextStyle {
  float fontSize = 32;
  float minFontSize = 16;
  bool bold = true;
  Align align = Align::center;
  VerticalAlign verticalAlign = VerticalAlign::middle;
  Color color = kInk;
  float outline = 0;
  Color outlineColor = kInk;
  bool operator==(const TextStyle&) const = default;
};

/// Bytes of a text, from `begin` up to `end`.
struct TextRange {
  size_t begin = 0, end = 0;
  bool operator==(const TextRange&) const = default;
};

struct ColorRun {
  TextRange range;
  Color color;
};

/// Which of the boxes that show a text whole is the smallest.
enum class Fit {
  fewestLines,  ///< The lowest, and the narrowest of those: the lines as full as they can be.
  narrowest,    ///< The narrowest, and the lowest of those: as many lines as there is height for.
  roundest,     ///< The one that the smallest circle holds, each line across its middle.
};

/// Text shaped, wrapped between words and shrunk to fit a box whose bottom left corner is the
/// origin. What does not fit even at the smallest size is cut off with an ellipsis: a word is
/// never split between lines. It is never read as markup.
class TextBlock final : public Artwork {
 public:
  static constexpr float kEndless = 1e6;

  TextBlock(std::string_view text, const TextStyle& style, Vec2 box,
            const std::vector<ColorRun>& colors = {});

  /// The box that shows `text` whole at its style's size, outline included, wrapped between words
  /// to fit `width` where its words allow. A word wider than that widens it.
  static Vec2 NeededSize(std::string_view text, const TextStyle& style, float width = kEndless);
  /// The smallest box within `most` that shows `text` whole at its style's size, outline included,
  /// wrapped only between words; none when no box within it does. Text in a box smaller than it
  /// needs shrinks, then ends in an ellipsis.
  static std::optional<Vec2> FittingBox(std::string_view text, const TextStyle& style, Vec2 most,
                                        Fit shape = Fit::fewestLines);

  /// How wide a circle must be to hold `text` wrapped as a block of `width` lays it out, at its
  /// style's size, outline included: each line across the middle of its height, as words in a
  /// ring are read.
  static float Across(std::string_view text, const TextStyle& style, float width);

  /// What the letters and their outline cover.
  Rect Bounds() const { return bounds_; }
  bool Clipped() const { return clipped_; }
  /// Whether a word is split between two lines.
  bool Broken() const { return broken_; }
  /// The size that it is shown at, at most its style's and at least its smallest.
  float FontSize() const { return fontSize_; }
  /// Where `range` lies: a line-high box for each unbroken stretch of it.
  std::vector<Rect> Boxes(TextRange range) const;

  Pixels Render(float scale) const override;
  bool Scalable() const override { return true; }

 private:
  bool SplitsAWord() const;
  /// A rectangle of the layout, in the box.
  Rect Place(int x, int y, int width, int height) const;
  bool Fits(float size, Vec2 box);
  float ShrinkToFit(Vec2 box);

  TextStyle style_;
  std::unique_ptr<PangoLayout, void (*)(void*)> layout_;
  float shrink_ = 1;  // From the size it was shaped at to the size it is shown at.
  Vec2 topLeft_{0};
  Rect bounds_;
  bool clipped_ = false;
  bool broken_ = false;
  float fontSize_ = 0;
};

}  // namespace engine
