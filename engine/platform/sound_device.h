#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/speaker.h"

namespace engine {

/// The rate that the device plays at: a clip at another one is converted as it starts to play.
constexpr int kDeviceRate = 44100;

/// The machine's speaker, or a silent one when it has none.
std::unique_ptr<Speaker> OpenSoundDevice();

/// Mono 16-bit samples from one rate to another. Needs no device, and may run on any thread.
std::vector<int16_t> Resample(std::span<const int16_t> samples, int from, int to = kDeviceRate);

}  // namespace engine
