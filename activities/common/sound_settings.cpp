/*
 * Keeps the settings controls and the shared audio sources in step: a control changes the source
 * first, and its pictures are then chosen from the source's state.
 */
#include "activities/common/sound_settings.h"

namespace activities {

void SoundSwitches::UpdateSoundUI() {
  soundButton->sprite = SharedEffects().Enabled() ? audioOnSprite : audioOffSprite;
}

void SoundSwitches::UpdateMusicUI() {
  // Each picture falls back by itself, so a manager may set just one of the music pair.
  const Sprite& on = musicOnSprite ? musicOnSprite : audioOnSprite;
  const Sprite& off = musicOffSprite ? musicOffSprite : audioOffSprite;
  musicButton->sprite = SharedMusic().Enabled() ? on : off;
}

void SoundSwitches::SoundOnOffSwitching() {
  SoundManagerDravu::Instance->SoundOnOff();
  UpdateSoundUI();
}

void SoundSwitches::MusicOnOffSwitching() {
  SoundManagerDravu::Instance->MusicOnOff();
  UpdateMusicUI();
}

void PicturedVolumeSliders::UpdateSliders() {
  // The sliders must take the volumes first, as the handlers called below write the sliders'
  // values back into the volumes.
  UpdateSoundSlider();
  UpdateMusicSlider();
  // A slider that already stood at the volume has told nobody.
  SoundSlider();
  MusicSlider();
}

void PicturedVolumeSliders::SoundSlider() {
  // Stores the slider's value as the volume, which the next line reads to choose the pictures.
  VolumeSliders::SoundSlider();
  const bool on = SharedEffects().volume != 0;
  soundSlider->handle->Get<Image>()->sprite = HandleSprite(false, on);
  soundSlider->object->Parent()->Child<Image>("SoundLable")->sprite =
      on ? soundLableOnSprite : soundLableOffSprite;
}

void PicturedVolumeSliders::MusicSlider() {
  VolumeSliders::MusicSlider();
  const bool on = SharedMusic().volume != 0;
  musicSlider->handle->Get<Image>()->sprite = HandleSprite(true, on);
  musicSlider->object->Parent()->Child<Image>("MusicLable")->sprite =
      on ? musicLableOnSprite : musicLableOffSprite;
}

}  // namespace activities
