/*
 * Draws text from a laid-out block that is kept between frames. Draw and the queries about the
 * shown text go through Block, which compares text, style and size with those it last used. The
 * measuring methods work from the style alone and leave the kept block untouched.
 */
#include "engine/ui/label.h"

#include "engine/scene/registry.h"

namespace engine {

REGISTER(Label);

void Label::Draw(Painter& painter, const Placement& placement) {
  if (text.empty() || color.a <= 0) return;
  // Tested before Block, so a label outside the clip costs no layout.
  if (placement.toScreen.Bounds(placement.rect).Intersect(placement.clip).Empty()) return;
  const Rect inked = Block()->Bounds();
  painter.Quad({inked.min + placement.rect.min, inked.max + placement.rect.min},
               kWhite.Faded(color.a), block_);
}

TextStyle Label::Style() const {
  // The block carries the colour without its alpha, and Draw applies the alpha to the quad.
  const Color opaque{color.r, color.g, color.b};  // So that a fade needs no new texture.
  return {fontSize, minFontSize, bold, align, verticalAlign, opaque, outline, outlineColor};
}

Vec2 Label::NeededSize(float width) const { return TextBlock::NeededSize(text, Style(), width); }

std::optional<Vec2> Label::FittingSize(Vec2 most, Fit shape, At size) const {
  TextStyle style = Style();
  if (size == At::minFontSize) style.fontSize = minFontSize;
  return TextBlock::FittingBox(text, style, most, shape);
}

float Label::Across(float width, At size) const {
  TextStyle style = Style();
  if (size == At::minFontSize) style.fontSize = minFontSize;
  return TextBlock::Across(text, style, width);
}

const std::shared_ptr<const TextBlock>& Label::Block() {
  const TextStyle style = Style();
  const Vec2 size = object->Size();
  if (!block_ || text != blockText_ || style != blockStyle_ || size != blockSize_) {
    block_ = LayOut(style, size);
    blockText_ = text;
    blockStyle_ = style;
    blockSize_ = size;
  }
  return block_;
}

std::shared_ptr<const TextBlock> Label::LayOut(const TextStyle& style, Vec2 size) {
  return std::make_shared<TextBlock>(text, style, size);
}

void ShowAtOneSize(const std::vector<Ref<Label>>& labels) {
  float size = TextBlock::kEndless;
  for (const Ref<Label>& label : labels) {
    // An empty label reports size 0, which would drag the others down to their smallest.
    if (!label->text.empty()) size = std::min(size, label->ShownFontSize());
  }
  for (const Ref<Label>& label : labels) {
    // Applied only after all are measured, since a new fontSize changes what ShownFontSize
    // returns. If the common size is 20, a label with a smallest size of 24 stays at 24.
    label->fontSize = std::max(std::min(size, label->fontSize), label->minFontSize);
  }
}

}  // namespace engine
