#pragma once

#include <memory>
#include <string>

#include "engine/graphics/artwork.h"

namespace engine {

/// Art is drawn for the 720-pixel-high screen, of which the default camera sees 10 units.
inline constexpr float kArtPixelsPerUnit = 72;

struct SpriteData {
  /// The edges that keep their size when the sprite is stretched, in the units of `size`.
  struct Border {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Border&) const = default;
  };

  std::string name;
  std::shared_ptr<const Picture> picture;
  Vec2 size{0};  ///< In screen pixels at a scale of 1; the picture itself may be finer.
  Border border{};
  float pixelsPerUnit = kArtPixelsPerUnit;

  Vec2 WorldSize() const { return size / pixelsPerUnit; }
};

/// Null is no picture.
using Sprite = std::shared_ptr<const SpriteData>;

/// "ui/button:#ff0000" and "emoji/owl@512" are named "button" and "owl".
inline std::string SpriteNameOf(std::string_view asset) {
  asset = asset.substr(0, asset.find_first_of(":@"));
  return std::string(asset.substr(asset.rfind('/') + 1));
}

}  // namespace engine
