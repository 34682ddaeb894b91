#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "engine/graphics/sprite.h"
#include "tools/pack/cache.h"

namespace pack {

/// Renders pictures by name:
///
///   meadow              art/meadow.svg
///   ui/button:#2a7de1   with that as its `currentColor`
///   emoji/owl           from the emoji set, 128 pixels large; "emoji/owl@300" for a larger one
class ArtStudio {
 public:
  struct Rendered {
    std::string png;
    std::string coarsePng;  ///< Of a large picture only: exactly as fine as the screen.
    engine::Vec2 size;
    engine::SpriteData::Border border;
  };

  ArtStudio(Sources& sources, const Cache& cache);
  ~ArtStudio();

  Rendered Render(const std::string& name);

 private:
  std::string Drawing(const std::string& name, int depth);
  std::string Emoji(const std::string& name);

  Sources& sources_;
  const Cache& cache_;
  std::unique_ptr<nlohmann::json> emojiSet_;
};

}  // namespace pack
