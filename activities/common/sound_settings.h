// The two ways in which a manager, by deriving from one, controls the shared sound manager.
#pragma once

#include "activities/common/activity.h"

namespace activities {

inline AudioSource& SharedEffects() { return *SoundManagerDravu::Instance->soundAudioSource; }
inline AudioSource& SharedMusic() { return *SoundManagerDravu::Instance->musicAudioSource; }

/// On and off buttons; goes with the "settings" prefab.
struct SoundSwitches {
  Ref<Image> soundButton, musicButton;
  Sprite audioOnSprite, audioOffSprite;
  Sprite musicOnSprite, musicOffSprite;  ///< The audio pair serves when these are unset.

  void UpdateSoundUI();
  void UpdateMusicUI();
  void SoundOnOffSwitching();
  void MusicOnOffSwitching();

  void Declare(Members& members) {
    FIELDS(soundButton, musicButton, audioOnSprite, audioOffSprite);
    OPTIONAL_FIELDS(musicOnSprite, musicOffSprite);
    HANDLERS(SoundOnOffSwitching, MusicOnOffSwitching);
  }
};

/// Volume sliders; goes with the "volume-settings" prefab.
struct VolumeSliders {
  Ref<Slider> soundSlider, musicSlider;

  void UpdateSoundSlider() { soundSlider->SetValue(SharedEffects().volume); }
  void UpdateMusicSlider() { musicSlider->SetValue(SharedMusic().volume); }
  virtual void SoundSlider() { SharedEffects().volume = soundSlider->GetValue(); }
  virtual void MusicSlider() { SharedMusic().volume = musicSlider->GetValue(); }

  void Declare(Members& members) {
    FIELDS(soundSlider, musicSlider);
    HANDLERS(SoundSlider, MusicSlider);
  }

 protected:
  ~VolumeSliders() = default;
};

/// Volume sliders whose handle, and the picture beside them, show when they are at zero; goes with
/// the "pictured-volume-settings" prefab.
struct PicturedVolumeSliders : VolumeSliders {
  Sprite handleOnSoundSprite, handleOffSoundSprite, handleOnMusicSprite, handleOffMusicSprite;
  Sprite soundLableOnSprite, soundLableOffSprite, musicLableOnSprite, musicLableOffSprite;

  /// Call it at start-up: sets both sliders and their pictures by the volumes.
  void UpdateSliders();
  void SoundSlider() override;
  void MusicSlider() override;

  void Declare(Members& members) {
    DeclareAllButHandles(members);
    FIELDS(handleOnSoundSprite, handleOffSoundSprite, handleOnMusicSprite, handleOffMusicSprite);
  }

 protected:
  ~PicturedVolumeSliders() = default;

  /// For a manager whose two handles look alike, which declares their pictures itself.
  void DeclareAllButHandles(Members& members) {
    VolumeSliders::Declare(members);
    FIELDS(soundLableOnSprite, soundLableOffSprite, musicLableOnSprite, musicLableOffSprite);
  }
  /// The picture of a slider's handle, by whether its volume is above zero.
  virtual const Sprite& HandleSprite(bool music, bool on) const {
    if (music) return on ? handleOnMusicSprite : handleOffMusicSprite;
    return on ? handleOnSoundSprite : handleOffSoundSprite;
  }
};

}  // namespace activities
