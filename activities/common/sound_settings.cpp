#include "activities/common/sound_settings.h"

namespace activities {

void SoundSwitches::UpdateSoundUI() {
  soundButton->sprite = SharedEffects().Enabled() ? audioOnSprite : audioOffSprite;
}

void SoundSwitches::UpdateMusicUI() {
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

}  // namespace activities
