#pragma once

#include "engine/audio/clip.h"
#include "tools/pack/cache.h"

namespace pack {

/// Renders the sound `name` to Ogg, from whichever of these there is:
///
///   sounds/<name>.abc   a tune, played by FluidSynth
///   sounds/<name>.sox   layers to be mixed, each a line of sox effects that begins with "synth"
///   sounds/<name>.say   words, spoken by Flite; lines that read "@SECONDS words" each begin at
///                       that time, to keep in step with captions
///
/// Effects and voices are made equally loud. A comment "loop: SECONDS" in the source makes a quiet,
/// seamless loop of that length.
engine::ClipData RenderSound(Sources& sources, const Cache& cache, const std::string& name);

}  // namespace pack
