/*
 * Looks up pictures and sounds by path in the scene's first running `Resources` component.
 */
#include "engine/scene/resources.h"

#include "engine/app.h"
#include "engine/scene/registry.h"

namespace engine {

REGISTER(Resources);

Sprite Resources::LoadSprite(const App& app, const std::string& path) {
  const auto resources = app.scene.Find<Resources>();
  // Tested with `contains` first, because `[]` would add an empty entry for an unknown path.
  return resources && resources->sprites.contains(path) ? resources->sprites[path] : nullptr;
}

AudioClip Resources::LoadClip(const App& app, const std::string& path) {
  const auto resources = app.scene.Find<Resources>();
  return resources && resources->clips.contains(path) ? resources->clips[path] : nullptr;
}

}  // namespace engine
