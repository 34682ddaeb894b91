#pragma once

#include "engine/graphics/widget.h"
#include "engine/text/text_block.h"

namespace engine {

/// Shows `text` literally, wrapped and shrunk to fit its object's rectangle. Sizes are in that
/// object's units, so in the world a label sits on a world canvas or a scaled-down object.
class Label : public Graphic {
 public:
  Label() { color = kInk; }

  std::string text;
  float fontSize = 32;
  float minFontSize = 16;
  bool bold = true;
  Align align = Align::center;
  VerticalAlign verticalAlign = VerticalAlign::middle;
  float outline = 0;
  Color outlineColor = kInk;

  /// Whether the end of the text is cut off.
  bool Clipped() { return !text.empty() && Block()->Clipped(); }
  /// Whether a word of it is split between two lines.
  bool Broken() { return !text.empty() && Block()->Broken(); }
  /// The size that its letters are shown at, once shrunk to fit.
  float ShownFontSize() { return text.empty() ? 0 : Block()->FontSize(); }
  /// The size of its letters that a text is fitted at.
  enum class At { fontSize, minFontSize };

  /// The size that its object needs to show the text whole at `fontSize`, wrapped between words
  /// within `width`.
  Vec2 NeededSize(float width = TextBlock::kEndless) const;
  /// The smallest size within `most` that shows the text whole at that size of its letters; none
  /// when no size within it does.
  std::optional<Vec2> FittingSize(Vec2 most, Fit shape = Fit::fewestLines,
                                  At size = At::fontSize) const;

  /// How wide a circle must be to hold the text wrapped within `width` at that size of its
  /// letters, each line across its middle.
  float Across(float width, At size = At::fontSize) const;

  void Declare(Members& members) override {
    Graphic::Declare(members);
    OPTIONAL_FIELDS(text, fontSize, minFontSize, bold, align, verticalAlign, outline, outlineColor);
  }
  void Validate() const override { Require(outline >= 0 && outline <= 100, "absurd outline"); }
  void Draw(Painter& painter, const Placement& placement) override;

 protected:
  /// Laid out anew only when something that it depends on has changed.
  const std::shared_ptr<const TextBlock>& Block();
  TextStyle Style() const;

 private:
  virtual std::shared_ptr<const TextBlock> LayOut(const TextStyle& style, Vec2 size);

  std::shared_ptr<const TextBlock> block_;
  std::string blockText_;
  TextStyle blockStyle_;
  Vec2 blockSize_{0};
};

/// Shows `labels` at one size, so that they read as a set: the size that the one that shrinks most
/// is shown at, and no smaller than each one's own smallest.
void ShowAtOneSize(const std::vector<Ref<Label>>& labels);

}  // namespace engine
