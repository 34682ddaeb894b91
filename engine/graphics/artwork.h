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
  /// Whether it is best rendered at exactly the scale it is shown at. Otherwise it is rendered at
  /// the scales that `Step` gives, and on any thread.
  virtual bool Scalable() const = 0;
  virtual float Step(float scale) const { return scale; }
};

/// A PNG or JPEG picture, whose units are its pixels. It is decoded when it is first drawn.
class Picture final : public Artwork {
 public:
  /// Throws when `bytes` do not begin a picture of a sensible size.
  /// `coarse` may hold the same picture with fewer pixels, for when those are enough.
  explicit Picture(std::string bytes, std::string coarse = {});
  explicit Picture(Pixels pixels);

  /// Decodes at once, and keeps no more of it than a screen can show. Throws when it is damaged.
  void Decode();

  Vec2 Size() const { return size_; }
  Pixels Render(float scale) const override;
  bool Scalable() const override { return false; }
  float Step(float scale) const override;

 private:
  Vec2 size_{0};
  std::string bytes_, coarse_;
  float coarseScale_ = 0;
  Pixels decoded_;
};

}  // namespace engine
