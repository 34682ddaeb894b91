#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// The screen as activities see it, whatever the window's size: pixels, y up from the bottom left.
inline constexpr int kScreenWidth = 1280;
inline constexpr int kScreenHeight = 720;
inline constexpr Vec2 kScreenSize{kScreenWidth, kScreenHeight};

/// The unit vector `degrees` anticlockwise from the x axis.
inline Vec2 Direction(float degrees) {
  return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

inline float AngleOf(Vec2 direction) { return glm::degrees(std::atan2(direction.y, direction.x)); }

/// The unit vector along `v`, or zero when `v` has no direction.
inline Vec2 Normalized(Vec2 v) { return v == Vec2(0) ? v : glm::normalize(v); }

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Bytes(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  constexpr Color Faded(float opacity) const { return {r, g, b, a * opacity}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{};
inline constexpr Color kInk = Color::Bytes(0x25, 0x30, 0x4d);

inline Color Mix(Color from, Color to, float t) {
  return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
          std::lerp(from.a, to.a, t)};
}

struct Rect {
  Vec2 min{0}, max{0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.f; }
  /// The point a `fraction` of the way across: (0, 0) is `min` and (1, 1) is `max`.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  bool Empty() const { return !(min.x < max.x && min.y < max.y); }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  Rect Intersect(const Rect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
  Rect Inset(Vec2 margin) const { return {min + margin, max - margin}; }
  /// The nearest point inside.
  Vec2 Clamp(Vec2 p) const { return glm::min(glm::max(p, min), max); }
  bool operator==(const Rect&) const = default;
};

inline constexpr Rect kScreen{{0, 0}, kScreenSize};

/// A 2D transformation: where it puts the two axes and the origin.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin{0, 0};

  /// Turns about x and y show as foreshortening, as they would under an orthographic camera.
  static Affine Compose(Vec2 position, Vec3 degrees, Vec2 scale) {
    if (degrees == Vec3(0)) return {{scale.x, 0}, {0, scale.y}, position};
    const Vec2 along = Direction(degrees.z);
    scale *= Vec2(Direction(degrees.y).x, Direction(degrees.x).x);
    return {along * scale.x, Vec2(-along.y, along.x) * scale.y, position};
  }

  Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 operator()(Vec2 point) const { return origin + Vector(point); }
  Affine operator*(const Affine& inner) const {
    return {Vector(inner.x), Vector(inner.y), (*this)(inner.origin)};
  }
  Vec2 Scale() const { return {glm::length(x), glm::length(y)}; }

  /// The upright box around the transformed `rect`.
  Rect Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    return Rect::Around((*this)(rect.Center()), glm::abs(x * size.x) + glm::abs(y * size.y));
  }

  /// Nothing when a scale of zero has flattened the plane.
  std::optional<Affine> Inverse() const {
    const float area = x.x * y.y - x.y * y.x;
    if (!(std::abs(area) > 1e-12f)) return std::nullopt;
    Affine inverse{Vec2(y.y, -x.y) / area, Vec2(-y.x, x.x) / area};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
  }
};

}  // namespace engine
