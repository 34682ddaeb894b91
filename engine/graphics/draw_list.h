#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/graphics/sprite.h"

namespace engine {

/// One frame as textured triangles in screen pixels. Two equal lists look the same, which is how
/// a still screen is spared its redrawing.
struct DrawList {
  struct Vertex {
    Vec2 position;
    std::array<uint8_t, 4> color;  ///< Multiplied by alpha.
    Vec2 uv;
    bool operator==(const Vertex&) const = default;
  };
  struct Batch {
    std::shared_ptr<const Artwork> artwork;  ///< Null for plain colour.
    float scale;                             ///< Screen pixels per unit of the artwork.
    Rect clip;
    size_t first, count;
    bool operator==(const Batch&) const = default;
  };

  Color background;
  std::vector<Vertex> vertices;
  std::vector<Batch> batches;
  bool operator==(const DrawList&) const = default;
};

/// Adds shapes, given in one object's own space, to a draw list.
struct Painter {
  struct Corner {
    Vec2 position;
    Vec2 uv{0};  ///< (0, 0) is the artwork's bottom left and (1, 1) its top right.
    Color color{};
  };

  DrawList& list;
  Affine toScreen{};
  Rect clip = kScreen;
  float opacity = 1;
  bool additive = false;  ///< Adds light instead of covering.

  /// Three corners a triangle. `unitsPerTexel` says how large the artwork appears.
  void Triangles(std::span<const Corner> corners, std::shared_ptr<const Artwork> artwork = {},
                 float unitsPerTexel = 1);
  void Quad(const Rect& rect, Color color, std::shared_ptr<const Artwork> artwork = {},
            float unitsPerTexel = 1, const Rect& uv = {{0, 0}, {1, 1}});
  /// Stretches the sprite over `rect`, its borders kept at `borderScale` times their size.
  void Draw(const Sprite& sprite, const Rect& rect, Color color, float borderScale = 1);
  /// A band through `points`, with round ends, whose width and colour run from first to last.
  void Stroke(std::span<const Vec2> points, float startWidth, float endWidth, Color startColor,
              Color endColor);
};

}  // namespace engine
