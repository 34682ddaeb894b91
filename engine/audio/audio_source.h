#pragma once

#include "engine/audio/speaker.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays its own clip, and any number of one-shots on top. Disabled or hidden, it is silent.
class AudioSource final : public Component {
 public:
  AudioClip clip;
  float volume = 1;
  bool loop = false;
  bool playOnAwake = false;  ///< Starts `clip` whenever the source is enabled.

  /// From the beginning.
  void Play();
  void PlayOneShot(AudioClip shot);
  void Stop();
  /// By the game's clock, so the answer is the same with or without a sound device.
  bool IsPlaying() const;

  void Declare(Members& members) override {
    OPTIONAL_FIELDS(clip, volume, loop, playOnAwake);
    HANDLERS(Play, PlayOneShot, Stop);
  }

 protected:
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override { Stop(); }

 private:
  struct Playing {
    Speaker::Voice voice;
    double end;
    bool oneShot;
  };
  void Begin(const AudioClip& sound, bool oneShot);

  std::vector<Playing> playing_;
  float heardVolume_ = 1;
};

}  // namespace engine
