#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Rows from the top down, of 0xAARRGGBB with the colours multiplied by alpha.
struct Pixels {
  int width = 0, height = 0;
  std::vector<uint32_t> data;
};

/// Something unchanging that can be made into a texture: a picture or a laid-out text.
class Artwork {
 public:
  virtual ~Artwork() = default;
  /// `scale` is in window pixels per unit of the artwork.
  virtual Pixels Render(float scale) const = 0;
  /// Whether any scale can be rendered; otherwise it is asked for 1, 1/2, 1/4 or 1/8, and on
  /// any thread.
  virtual bool Scalable() const = 0;
};

/// A PNG or JPEG picture, whose units are its pixels. It is decoded when it is first drawn.
class Picture final : public Artwork {
 public:
  /// Throws when `bytes` do not begin a picture of a sensible size.
  explicit Picture(std::string bytes);
  explicit Picture(Pixels pixels);

  /// Decodes at once, and keeps no more of it than a screen can show. Throws when it is damaged.
  void Decode();

  Vec2 Size() const { return size_; }
  Pixels Render(float scale) const override;
  bool Scalable() const override { return false; }

 private:
  Vec2 size_{0};
  std::string bytes_;
  Pixels decoded_;
};

}  // namespace engine
