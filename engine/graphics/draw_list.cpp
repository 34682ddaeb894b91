/*
 * Turns shapes into screen-space triangles and groups them in batches. Quad, Draw and Stroke all
 * end in Triangles, which applies the transformation and opacity and starts a new batch when the
 * artwork or clip changes. Triangles only ever join the last batch, so the order of drawing is
 * kept.
 */
#include "engine/graphics/draw_list.h"

namespace engine {
namespace {

uint8_t Byte(float channel) { return std::lrint(std::clamp(channel, 0.f, 1.f) * 255); }

/// Where the three slices of one axis begin and end, on screen and in the picture.
struct Slices {
  std::array<float, 4> at, uv;
};

Slices Slice(float from, float to, float size, float low, float high, float scale) {
  // From 0 to 100 with size 40, borders of 10 and scale 2, the cuts fall at 20 and 80 on screen
  // and at 0.25 and 0.75 in the picture.
  return {{from, from + low * scale, to - high * scale, to}, {0, low / size, 1 - high / size, 1}};
}

}  // namespace

void Painter::Triangles(std::span<const Corner> corners, std::shared_ptr<const Artwork> artwork,
                        float unitsPerTexel) {
  const Vec2 stretch = toScreen.Scale();
  const float scale = std::max(stretch.x, stretch.y) * unitsPerTexel;
  if (!std::isfinite(scale)) return;

  const DrawList::Batch* last = list.batches.empty() ? nullptr : &list.batches.back();
  // Scalable artwork is rendered at exactly the scale it is shown at, so it never shares a batch,
  // whose scale is the largest of its parts.
  if (!last || last->artwork != artwork || last->clip != clip || (artwork && artwork->Scalable())) {
    list.batches.push_back({std::move(artwork), scale, clip, list.vertices.size(), 0});
  }
  DrawList::Batch& batch = list.batches.back();
  batch.scale = std::max(batch.scale, scale);
  batch.count += corners.size();

  for (const auto& [position, uv, color] : corners) {
    const float a = std::clamp(color.a * opacity, 0.f, 1.f);
    // With colours multiplied by alpha, light that covers nothing is simply added.
    const std::array rgba{Byte(color.r * a), Byte(color.g * a), Byte(color.b * a),
                          Byte(additive ? 0 : a)};
    // Corners count v from the bottom, but a picture's rows run from the top.
    list.vertices.push_back({toScreen(position), rgba, {uv.x, 1 - uv.y}});
  }
}

void Painter::Quad(const Rect& rect, Color color, std::shared_ptr<const Artwork> artwork,
                   float unitsPerTexel, const Rect& uv) {
  // This also skips the empty slices of a sprite that lacks some borders.
  if (rect.Empty() || toScreen.Bounds(rect).Intersect(clip).Empty()) return;
  const auto corner = [&](float x, float y) {
    return Corner{rect.At({x, y}), uv.At({x, y}), color};
  };
  const std::array corners{corner(0, 1), corner(1, 1), corner(1, 0),
                           corner(0, 1), corner(1, 0), corner(0, 0)};
  Triangles(corners, std::move(artwork), unitsPerTexel);
}

void Painter::Draw(const Sprite& sprite, const Rect& rect, Color color, float borderScale) {
  const Vec2 size = rect.Size(), texels = sprite->picture->Size();
  const auto& [left, top, right, bottom] = sprite->border;
  if (sprite->border == SpriteData::Border{}) {
    return Quad(rect, color, sprite->picture, std::max(size.x / texels.x, size.y / texels.y));
  }

  // In a box too small for them the corners shrink together, and so stay round.
  if (left + right > 0) borderScale = std::min(borderScale, size.x / (left + right));
  // Borders of 20 + 20 in a box 30 high allow a scale of 0.75. Both axes share the smaller scale.
  if (top + bottom > 0) borderScale = std::min(borderScale, size.y / (top + bottom));
  const Slices x = Slice(rect.min.x, rect.max.x, sprite->size.x, left, right, borderScale);
  const Slices y = Slice(rect.min.y, rect.max.y, sprite->size.y, bottom, top, borderScale);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      Quad({{x.at[column], y.at[row]}, {x.at[column + 1], y.at[row + 1]}}, color, sprite->picture,
           borderScale * sprite->size.x / texels.x,
           {{x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]}});
    }
  }
}

void Painter::Stroke(std::span<const Vec2> points, float startWidth, float endWidth,
                     Color startColor, Color endColor) {
  if (points.size() < 2) return;
  std::vector<Corner> corners;
  const auto add = [&](size_t i, Vec2 toEdge) {
    const float t = static_cast<float>(i) / (points.size() - 1);
    const float radius = std::lerp(startWidth, endWidth, t) / 2;
    corners.push_back({points[i] + toEdge * radius, {}, Mix(startColor, endColor, t)});
  };
  const auto heading = [&](size_t i) {
    // Inside the line this is the direction from the point before to the point after, so
    // neighbouring pieces share their edge at a bend.
    return AngleOf(points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1]);
  };
  const auto cap = [&](size_t i, float fromAngle) {
    // Twelve steps of 15 degrees make the half circle; stopping short of 180 keeps rounding from
    // adding a thirteenth.
    for (float angle = fromAngle; angle < fromAngle + 179; angle += 15) {
      add(i, {}), add(i, Direction(angle)), add(i, Direction(angle + 15));
    }
  };

  // The first cap faces backwards and the last forwards, so two equal points still make a round
  // dot.
  cap(0, heading(0) + 90);
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec2 here = Direction(heading(i) + 90), next = Direction(heading(i + 1) + 90);
    add(i, here), add(i, -here), add(i + 1, next);
    add(i, -here), add(i + 1, -next), add(i + 1, next);
  }
  cap(points.size() - 1, heading(points.size() - 1) - 90);
  Triangles(corners);
}

}  // namespace engine
