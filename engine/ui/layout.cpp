/*
 * Places an object's active children in lines, and fits objects to a given proportion. Layout
 * first breaks the children into lines and measures them, then shrinks or grows its own object if
 * asked, and last places the children from the top line down. Measuring and placing must use the
 * same sizes and spacing, or the alignment would be off.
 */
#include "engine/ui/layout.h"

#include "engine/scene/registry.h"
#include "engine/text/unicode.h"

namespace engine {

REGISTER(Layout);
REGISTER(AspectRatioFitter);

std::vector<Layout::Line> Layout::BreakLines(float width) const {
  const auto full = [&](const Line& line, float next) {
    // A row is never full and a column always is, so they give one line in all and one line per
    // child.
    if (flow != Flow::wrap) return flow == Flow::column;
    if (columns > 0) return std::ssize(line.children) >= columns;
    return line.size.x + spacing.x + next > width + 0.01f;
  };
  std::vector<Line> lines;
  for (const auto& child : object->ChildList()) {
    if (!child->Active()) continue;
    const Vec2 size = cell == Vec2(0) ? child->Size() : cell;
    // The width starts at minus one spacing to cancel the one added with the first child: two
    // children of 50 with spacing 10 make -10 + 60 + 60 = 110. A child too wide for any line still
    // gets its own.
    if (lines.empty() || full(lines.back(), size.x)) lines.push_back({{}, {-spacing.x, 0}});
    Line& line = lines.back();
    line.children.push_back(child.get());
    line.size = {line.size.x + spacing.x + size.x, std::max(line.size.y, size.y)};
  }
  return lines;
}

Vec2 Layout::Measure(const std::vector<Line>& lines) const {
  Vec2 size{0, lines.empty() ? 0 : -spacing.y};
  for (const Line& line : lines)
    size = {std::max(size.x, line.size.x), size.y + spacing.y + line.size.y};
  return size;
}

std::vector<Object*> Layout::FromLeft(const Line& line) const {
  std::vector<Object*> children = line.children;
  if (!wordOf) {
    if (rightToLeft) std::ranges::reverse(children);
    return children;
  }
  std::vector<std::string> words;
  for (const Object* child : line.children) words.push_back(wordOf(*child));
  const auto order = VisualOrder(words, rightToLeft);
  // The order holds indices into the line, listed from left to right.
  for (size_t i = 0; i < order.size(); ++i) children[i] = line.children[order[i]];
  return children;
}

void Layout::Arrange() {
  constexpr float kSmallestScale = 0.1f, kStep = 0.99f;  // Fine enough to leave little room.
  Rect room = object->LocalRect().Inset(padding);
  auto lines = BreakLines(room.Size().x);
  Vec2 needed = Measure(lines);

  if (fit == Fit::shrink) {
    float scale = 1;
    while (scale > kSmallestScale &&
           (needed.x > room.Size().x + 0.01f || needed.y > room.Size().y + 0.01f)) {
      scale *= kStep;
      // Scaling the object down is the same as giving the children more room in its own units.
      // Content 150 wide in a room of 100 takes 41 steps, to a scale of about 0.66.
      room = {room.min / kStep, room.max / kStep};
      // Only wrapped lines depend on the width, so the others need no new measuring.
      if (flow == Flow::wrap) needed = Measure(lines = BreakLines(room.Size().x));
    }
    object->scale = Vec2(scale);
  } else if (fit == Fit::grow) {
    const int axis = flow == Flow::row ? 0 : 1;
    object->sizeDelta[axis] += needed[axis] - room.Size()[axis];
    // The object's size has just changed, so the old room no longer holds.
    room = object->LocalRect().Inset(padding);
  }

  // The top edge of the whole block: in a room from 0 to 100, with 40 needed and align.y 0.5, it
  // is 70.
  float top = room.min.y + (room.Size().y - needed.y) * align.y + needed.y;
  for (const Line& line : lines) {
    float left = room.min.x + (room.Size().x - line.size.x) * (rightToLeft ? 1 - align.x : align.x);
    for (Object* child : FromLeft(line)) {
      if (cell != Vec2(0)) child->SetSize(cell);
      const Vec2 size = child->Size();
      const Vec2 corner{left, top - line.size.y + (line.size.y - size.y) * align.y};
      // A position is where the pivot goes, so the pivot's share of the size is added to the
      // corner.
      child->SetLocalPosition(corner + size * child->pivot);
      left += size.x + spacing.x;
    }
    top -= line.size.y + spacing.y;
  }
}

void AspectRatioFitter::Arrange() {
  const Rect room = object->Parent()->LocalRect();
  // The largest size that fits: a room of 300 by 100 with a ratio of 2 gives min(100, 150) = 100,
  // so 200 by 100.
  const float height = std::min(room.Size().y, room.Size().x / aspectRatio);
  const Vec2 size{height * aspectRatio, height};
  object->SetSize(size);
  object->SetLocalPosition(room.Center() + size * (object->pivot - 0.5f));
}

}  // namespace engine
