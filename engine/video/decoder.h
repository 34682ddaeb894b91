#pragma once

#include <memory>

#include "engine/audio/clip.h"
#include "engine/graphics/artwork.h"

namespace engine {

/// Reads an Ogg file of Theora pictures, with or without Vorbis sound.
class VideoDecoder {
 public:
  /// Throws when the clip is damaged or of another kind.
  explicit VideoDecoder(const ClipData& clip);
  ~VideoDecoder();

  float Length() const;
  /// Null when it has none.
  AudioClip SoundTrack() const;
  /// The picture due at `seconds`, or null when that is the one it gave last.
  std::shared_ptr<const Picture> FrameAt(float seconds);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
