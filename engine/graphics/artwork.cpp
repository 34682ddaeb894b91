#include "engine/graphics/artwork.h"

#include "engine/core/log.h"
#include "engine/platform/image_codec.h"

namespace engine {
namespace {

constexpr float kMaxPixels = 25e6f;  // A generous photograph.
constexpr float kMaxSide = 8192;
constexpr float kMaxKeptSide = 1024;

}  // namespace

Picture::Picture(std::string bytes) : size_(MeasureImage(bytes)), bytes_(std::move(bytes)) {
  Require(std::max(size_.x, size_.y) <= kMaxSide && size_.x * size_.y <= kMaxPixels,
          "the picture is absurdly large");
}

Picture::Picture(Pixels pixels) : size_(pixels.width, pixels.height), decoded_(std::move(pixels)) {}

void Picture::Decode() {
  decoded_ = DecodeImage(bytes_);
  bytes_ = std::string();
  while (std::max(decoded_.width, decoded_.height) > kMaxKeptSide) decoded_ = Halve(decoded_);
  size_ = {decoded_.width, decoded_.height};
}

Pixels Picture::Render(float scale) const {
  Pixels pixels = bytes_.empty() ? decoded_ : DecodeImage(bytes_);
  for (; scale <= 0.5f; scale *= 2) pixels = Halve(pixels);
  return pixels;
}

}  // namespace engine
