/*
 * Parses a label's markup as it is laid out, then answers for its links and draws sprites behind
 * its coloured runs. LayOut fills shown_, so Links and Draw call Block to have the layout in place
 * before they read it.
 */
#include "engine/ui/rich_label.h"

#include "engine/scene/registry.h"
#include "engine/ui/pointer.h"

namespace engine {

REGISTER(RichLabel);

const std::vector<Link>& RichLabel::Links() {
  Block();
  return shown_.links;
}

int RichLabel::LinkAt(Vec2 pixel) {
  const Vec2 point = ScreenToLocal(*object, pixel);
  const auto hit = [&](const Rect& box) { return box.Contains(point); };
  for (int index = 0; index < std::ssize(Links()); ++index) {
    if (std::ranges::any_of(LinkBoxes(index), hit)) return index;
  }
  return -1;
}

void RichLabel::Validate() const {
  Label::Validate();
  for (const auto& highlight : highlights) {
    Require(MarkupColor(highlight.first).has_value(), "a highlight is for an unknown colour");
  }
}

void RichLabel::Draw(Painter& painter, const Placement& placement) {
  constexpr float kMargin = 0.12f;  // Of the line's height.
  Block();
  // Sprites go down before Label::Draw, so the text lies on top. A line box 50 high is widened by
  // 6 on each side.
  for (const ColorRun& run : shown_.colors) {
    for (const auto& [name, sprite] : highlights) {
      if (MarkupColor(name) != run.color) continue;
      for (const Rect& box : Boxes(run.range)) {
        painter.Draw(sprite, box.Inset({-kMargin * box.Size().y, 0}), kWhite.Faded(color.a));
      }
    }
  }
  Label::Draw(painter, placement);
}

std::shared_ptr<const TextBlock> RichLabel::LayOut(const TextStyle& style, Vec2 size) {
  shown_ = ParseMarkup(text);
  return std::make_shared<TextBlock>(shown_.text, style, size, shown_.colors);
}

std::vector<Rect> RichLabel::Boxes(TextRange range) {
  // The block's boxes are measured from its own corner, so they move by the rectangle's corner
  // into the object's space, where LinkAt tests its point.
  const Vec2 corner = object->LocalRect().min;
  std::vector<Rect> boxes = Block()->Boxes(range);
  for (Rect& box : boxes) box = {box.min + corner, box.max + corner};
  return boxes;
}

}  // namespace engine
