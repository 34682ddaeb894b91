#pragma once

#include "engine/audio/clip.h"

namespace engine {

/// The sound device. This one is silent; the platform's is heard.
class Speaker {
 public:
  /// One playing of a clip. Once it has ended its number means nothing, harmlessly.
  using Voice = int;

  virtual ~Speaker() = default;
  /// Readies a clip ahead of its first playing, so that playing it costs the frame nothing.
  virtual void Prepare(const AudioClip& /*clip*/) {}
  virtual Voice Play(const AudioClip& /*clip*/, float /*volume*/, bool /*loop*/) { return 0; }
  virtual void SetVolume(Voice /*voice*/, float /*volume*/) {}
  virtual void Stop(Voice /*voice*/) {}
};

}  // namespace engine
