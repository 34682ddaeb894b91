#pragma once

#include "tools/pack/source.h"

namespace pack {

/// Reads a scene file and returns its list of objects with every prefab, parameter, `each` and
/// `if` worked out. docs/scenes.md describes the language.
Node ExpandScene(Sources& sources, const fs::path& sceneFile);

}  // namespace pack
