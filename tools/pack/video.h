#pragma once

#include "engine/audio/clip.h"
#include "tools/pack/art.h"

namespace pack {

/// Renders "videos/<name>" to Ogg from videos/<name>.yaml, which gives the `frames` (pictures of
/// one size), their `rate` a second, and a `sound`.
engine::ClipData RenderVideo(Sources& sources, const Cache& cache, ArtStudio& studio,
                             const std::string& name);

}  // namespace pack
