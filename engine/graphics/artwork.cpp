/*
 * Decodes pictures and shrinks them by repeated halving. Step picks the scales worth making, and
 * Render starts from the coarse picture when that has enough pixels.
 */
#include "engine/graphics/artwork.h"

#include "engine/core/log.h"
#include "engine/platform/image_codec.h"

namespace engine {
namespace {

constexpr float kMaxPixels = 25e6f;  // A generous photograph.
constexpr float kMaxSide = 8192;
constexpr float kMaxKeptSide = 1024;

}  // namespace

// `size_` is declared before `bytes_`, so the bytes are measured before they are moved away.
Picture::Picture(std::string bytes, std::string coarse)
    : size_(MeasureImage(bytes)), bytes_(std::move(bytes)), coarse_(std::move(coarse)) {
  Require(std::max(size_.x, size_.y) <= kMaxSide && size_.x * size_.y <= kMaxPixels,
          "the picture is absurdly large");
  if (coarse_.empty()) return;
  const Vec2 ratio = MeasureImage(coarse_) / size_;
  Require(std::max(ratio.x, ratio.y) < 1, "the coarse picture is no coarser");
  coarseScale_ = ratio.x;
}

Picture::Picture(Pixels pixels) : size_(pixels.width, pixels.height), decoded_(std::move(pixels)) {}

void Picture::Decode() {
  decoded_ = DecodeImage(bytes_);
  // Empty bytes tell Render to use the decoded pixels.
  bytes_ = std::string();
  while (std::max(decoded_.width, decoded_.height) > kMaxKeptSide) decoded_ = Halve(decoded_);
  size_ = {decoded_.width, decoded_.height};
}

// The smallest halving that need hardly be enlarged. Shrinking more than twice would sparkle.
float Picture::Step(float scale) const {
  constexpr float kUnnoticed = 1.07f;
  float step = scale <= coarseScale_ * kUnnoticed && !coarse_.empty() ? coarseScale_ : 1;
  // From a step of 1, a scale of 0.3 gives 0.5, since 0.3 is above 0.25 * 1.07; 0.52 also gives
  // 0.5, enlarged by 4%.
  for (int halvings = 0; halvings < 3 && scale <= step / 2 * kUnnoticed; ++halvings) step /= 2;
  return step;
}

Pixels Picture::Render(float scale) const {
  const bool coarse = scale <= coarseScale_;
  Pixels pixels = bytes_.empty() ? decoded_ : DecodeImage(coarse ? coarse_ : bytes_);
  for (float made = coarse ? coarseScale_ : 1; scale <= made / 2; made /= 2) pixels = Halve(pixels);
  return pixels;
}

}  // namespace engine
