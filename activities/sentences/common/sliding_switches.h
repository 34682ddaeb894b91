#pragma once

#include "activities/common/flourish.h"
#include "activities/common/sound_settings.h"

namespace activities::sentences {

/// Sound switches that slide into their panel; goes with the "sliding-settings" prefab.
struct SlidingSwitches : SoundSwitches {
  Ref<Object> settingsImg;

  Routine OpenSettingsAnimations(AudioClip popUp) {
    co_await Seconds(0.15f);
    PlaySound(popUp);
    settingsImg->SetActive(true);
    tween::MoveAnchored(soundButton->object, {0, 0}, 0.5f);
    tween::MoveAnchored(musicButton->object, {0, 0}, 0.5f);
    co_await Seconds(0.3f);
    Pulse(soundButton->object, 0.15f, 0.5f, 3);
    Pulse(musicButton->object, 0.15f, 0.5f, 3);
  }

  /// The sound switch leaves for `away`, and the music switch the opposite way.
  Routine CloseSettingsAnimations(Vec2 away) {
    SlideSwitches(away);
    co_await Seconds(0.4f);
    settingsImg->SetActive(false);
  }

  void SlideSwitches(Vec2 away) {
    tween::MoveAnchored(soundButton->object, away, 0.5f);
    tween::MoveAnchored(musicButton->object, -away, 0.5f);
  }

  void Declare(Members& members) {
    SoundSwitches::Declare(members);
    FIELDS(settingsImg);
  }
};

}  // namespace activities::sentences
