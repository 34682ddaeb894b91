#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"

namespace engine {

class VideoDecoder;

/// In a scene, an asset whose name begins with "videos/".
struct VideoClip {
  std::shared_ptr<const ClipData> data;
  friend void Decode(const Value& value, VideoClip& out) { Decode(value, out.data); }
};

/// A picture that something keeps replacing.
using LiveTexture = std::shared_ptr<Sprite>;

/// An image of whatever its texture holds at the moment.
class RawImage final : public Image {
 public:
  LiveTexture texture;

 protected:
  void LateUpdate() override { sprite = texture ? *texture : nullptr; }
};

/// Plays a clip by the game's clock. A damaged clip is logged, and nothing plays.
class VideoPlayer final : public Component {
 public:
  VideoPlayer();
  ~VideoPlayer() override;

  VideoClip clip;
  Ref<RawImage> target;          ///< If set, it is given `texture` when play begins.
  Ref<AudioSource> audioSource;  ///< If set, it plays the clip's sound.
  bool isLooping = false;
  float playbackSpeed = 1;
  const LiveTexture texture = std::make_shared<Sprite>();

  void Prepare();
  void Play();
  void Stop();
  bool IsPrepared() const { return decoder_ != nullptr; }
  bool IsPlaying() const { return playing_; }
  float Time() const { return time_; }

  void Declare(Members& members) override {
    OPTIONAL_FIELDS(clip, target, audioSource, isLooping, playbackSpeed);
  }
  void Validate() const override { Require(playbackSpeed >= 0, "a video cannot run backwards"); }

 protected:
  void Update() override;
  void OnDisable() override { Stop(); }

 private:
  void ShowFrame();

  std::unique_ptr<VideoDecoder> decoder_;
  bool playing_ = false;
  float time_ = 0;
};

}  // namespace engine
