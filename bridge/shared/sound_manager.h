#pragma once

#include "engine/audio/audio_source.h"

namespace bridge {

/// The sound player that most activities share. The first to wake lasts for the rest of the run,
/// and with it the mute switches and volumes.
class SoundManagerDravu final : public engine::Component {
 public:
  static inline engine::Ref<SoundManagerDravu> Instance;

  engine::Ref<engine::AudioSource> soundAudioSource, musicAudioSource;

  void PlayAudioClip(engine::AudioClip audioClip) {
    soundAudioSource->PlayOneShot(std::move(audioClip));
  }
  void SetBackgroundMusic(engine::AudioClip music);
  void SoundOnOff() { soundAudioSource->SetEnabled(!soundAudioSource->Enabled()); }
  void MusicOnOff() { musicAudioSource->SetEnabled(!musicAudioSource->Enabled()); }

  void Declare(engine::Members& members) override { FIELDS(soundAudioSource, musicAudioSource); }

 protected:
  void Awake() override;
};

}  // namespace bridge
