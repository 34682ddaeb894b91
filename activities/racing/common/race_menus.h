#pragma once

#include "activities/common/activity.h"
#include "activities/racing/common/vehicle_names.h"

namespace activities {

/// What lies around a race: the menu, the sound switches, Play again and Home. All the races share
/// one set of stored switches and one replay flag.
class RaceMenus : public Activity {
 public:
  Ref<Object> menuCanvas, selectionCanvas, optionPopup;
  Ref<AudioSource> audioSource;  ///< Its child "BackgroundSound" plays the music.
  AudioClip buttonClickSound, selectionSound;
  Ref<Image> musicBtn, soundBtn;
  Sprite audioOnSprite, audioOffSprite;
  Color audioOnColor, audioOffColor;

  void GotoSelectionCanvas();
  void PlayAgain();
  void Home() override { StartRoutine(GotoHomeAfterPlaySound()); }
  void Tutorial() override;
  void Options();
  void Music();
  void Sound();
  void ButtonClickSound() { Play(buttonClickSound); }
  void SelectionSound() { Play(selectionSound); }

  void Declare(Members& members) override;

 protected:
  explicit RaceMenus(const VehicleNames& names) : names(names) {}

  void Start() override;
  void OnQuit() override;
  void Play(const AudioClip& clip) { audioSource->PlayOneShot(clip); }

  const VehicleNames& names;

 private:
  void ShowSelection();
  Routine GotoHomeAfterPlaySound();
  void Flip(const std::string& key);
  void UpdateMusicUI();
  void UpdateSoundUI();
  void ShowSwitch(const std::string& key, AudioSource& source, Image& button);
};

/// The way a car or a plane is chosen: it rolls forward, and the one chosen before rolls back.
class CarChoice {
 public:
  /// Returns the picture of `choice`.
  Sprite Select(Ref<Object> choice);

 private:
  Ref<Object> previousSelectedCar;
};

}  // namespace activities
