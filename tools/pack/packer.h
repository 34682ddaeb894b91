#pragma once

#include "engine/storage/archive.h"
#include "tools/pack/cache.h"

namespace pack {

/// The package of a scene, which is named after its folder. The scene is checked by loading it
/// just as the player will; a fault throws, with its file and line.
engine::Archive PackScene(Sources& sources, const Cache& cache, const fs::path& sceneFile);

}  // namespace pack
