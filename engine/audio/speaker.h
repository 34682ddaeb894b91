#pragma once

#include "engine/audio/clip.h"

namespace engine {

/// The sound device. This one is silent; the platform's is heard.
class Speaker {
 public:
  /// One playing of a clip. Once it has ended its number means nothing, harmlessly.
  using Voice = int;

  virtual ~Speaker() = default;
  virtual Voice Play(const AudioClip& /*clip*/, float /*volume*/, bool /*loop*/) { return 0; }
  virtual void SetVolume(Voice /*voice*/, float /*volume*/) {}
  virtual void Stop(Voice /*voice*/) {}
};

}  // namespace engine
