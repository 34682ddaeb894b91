#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Pictures and sounds that code asks for by path, where a field each would not do.
class Resources final : public Component {
 public:
  /// Null when the open scene lists nothing under `path`.
  static Sprite LoadSprite(const App& app, const std::string& path);
  static AudioClip LoadClip(const App& app, const std::string& path);

  std::map<std::string, Sprite> sprites;
  std::map<std::string, AudioClip> clips;

  void Declare(Members& members) override { OPTIONAL_FIELDS(sprites, clips); }
};

}  // namespace engine
