/*
 * Draws a sprite into its object's rectangle, whole or partly filled. Draw settles the rectangle
 * first, then takes one of three ways: a sector for a clockwise fill, a cropped quad for a
 * straight fill without borders, or the painter's sprite drawing for the rest. Both fills cut the
 * picture along with the shape, so it is not squeezed.
 */
#include "engine/ui/image.h"

#include "engine/scene/registry.h"

namespace engine {
namespace {

/// The part of the unit square that a straight fill shows.
Rect FilledPart(Image::Fill from, float amount) {
  switch (from) {
    case Image::Fill::right:
      return {{1 - amount, 0}, {1, 1}};
    case Image::Fill::bottom:
      return {{0, 0}, {1, amount}};
    case Image::Fill::top:
      // The unit square's y runs upwards: an amount of 0.25 shows y from 0.75 to 1.
      return {{0, 1 - amount}, {1, 1}};
    default:
      return {{0, 0}, {amount, 1}};
  }
}

}  // namespace

REGISTER(Image);
REGISTER(HitArea);

float Image::UnitsPerPixel(const Placement& placement) const {
  return placement.space == Placement::Space::world ? 1 / sprite->pixelsPerUnit : 1;
}

Rect Image::Bounds(const Placement& placement) const {
  if (!sprite || placement.rect.Size() != Vec2(0)) return placement.rect;
  const Vec2 size = sprite->size * UnitsPerPixel(placement);
  // Puts the pivot at the origin: a width of 100 with a pivot of 0.25 runs from -25 to 75.
  return {-size * object->pivot, size * (1.f - object->pivot)};
}

void Image::Draw(Painter& painter, const Placement& placement) {
  if (!sprite || color.a <= 0 || fillAmount <= 0) return;
  painter.additive = additive;
  Rect rect = Bounds(placement);
  const bool sliced = sprite->border != SpriteData::Border{};
  if (!stretch && !sliced) {
    const Vec2 ratio = rect.Size() / sprite->size;
    // The smaller ratio fits both ways: a 50 by 50 sprite in 200 by 100 has ratios 4 and 2, and is
    // shown at 100 by 100.
    rect = Rect::Around(rect.Center(), sprite->size * std::min(ratio.x, ratio.y));
  }

  if (fillAmount < 1) {
    if (fillFrom == Fill::clockwise) return DrawSector(painter, rect);
    const Rect part = FilledPart(fillFrom, fillAmount);
    const Rect shown{rect.At(part.min), rect.At(part.max)};
    // Taken from the uncut rectangle, as the fill does not change the picture's scale.
    const float unitsPerTexel = rect.Size().x / sprite->picture->Size().x;
    if (!sliced) return painter.Quad(shown, color, sprite->picture, unitsPerTexel, part);
    rect = shown;  // A bar keeps its round ends.
  }
  painter.Draw(sprite, rect, color, borderScale * UnitsPerPixel(placement));
}

void Image::DrawSector(Painter& painter, const Rect& rect) const {
  const auto corner = [&](Vec2 uv) { return Painter::Corner{rect.At(uv), uv, color}; };
  const auto onEdge = [&](float swept) {
    const Vec2 out = Direction(90 - swept);
    // Dividing by the longer component moves the point from a circle out to the square's edge: at
    // 45 degrees it lands on the corner (1, 1).
    return corner(0.5f + out * 0.5f / std::max(std::abs(out.x), std::abs(out.y)));
  };
  std::vector<Painter::Corner> corners;
  const float sweep = 360 * fillAmount;
  // Steps of 45 degrees put a vertex on each corner passed; longer ones would cut it off. A fill
  // of 0.3 sweeps 108 degrees in steps ending at 45, 90 and 108.
  for (float swept = 0; swept < sweep; swept += 45) {
    corners.insert(corners.end(),
                   {corner(Vec2(0.5f)), onEdge(swept), onEdge(std::min(swept + 45, sweep))});
  }
  painter.Triangles(corners, sprite->picture, rect.Size().x / sprite->picture->Size().x);
}

}  // namespace engine
