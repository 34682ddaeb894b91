#pragma once

#include <memory>

#include "engine/scene/value.h"

namespace engine {

/// Builds the objects of a scene description under a root outside the tree, so nothing wakes.
/// Throws `SceneError` on anything that is unknown, dangling, unset or cannot be played.
std::unique_ptr<Object> BuildScene(App& app, const nlohmann::json& objects, Assets& assets);

}  // namespace engine
