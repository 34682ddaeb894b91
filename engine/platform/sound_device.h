#pragma once

#include <memory>

#include "engine/audio/speaker.h"

namespace engine {

/// The machine's speaker, or a silent one when it has none.
std::unique_ptr<Speaker> OpenSoundDevice();

}  // namespace engine
