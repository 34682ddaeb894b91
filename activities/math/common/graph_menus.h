#pragma once

#include "activities/common/sound_settings.h"

namespace activities {

/// The menu, the settings and the sounds of a graph game.
class GraphMenus : public Activity, public SoundSwitches {
 public:
  void GamePlayAnimations();
  /// The graph in progress stays as it is, but what it set going falls silent.
  void GoToMainMenu();
  virtual void GotoSettings() = 0;
  void CloseButton() { MainMenuAnimations(); }
  void PlayAgain();
  void ButtonClick() { PlaySound(normalButtonAudioClip); }
  void SpawnSound() { PlaySound(spawnAudioClip); }
  void BarSound() { PlaySound(barAudioClip); }
  void ColumnGeneratorAnimation(Ref<Object> obj) { tween::ShakeScale(obj, 0.5f, Vec2(0.2f), 2, 0); }

  void Declare(Members& members) override;

 protected:
  virtual void DeclareClips(Members& members);
  virtual void ShakeGameName() = 0;
  virtual void BackgroundAnimation() { tween::PunchScale(backgroundImg, {1, 1}, 0.3f, 2, 1); }
  virtual Routine UpdateUI();

  void CheckPlayStatus();
  void MainMenuAnimations();
  void ShakeSettingsOpen(float seconds);

  Ref<Canvas> mainMenu, gamePlay;
  Ref<Object> gameNameAnimation, playAnimation, tutorialsAnimation, settingsBtn;
  Ref<Object> home, veskIcon, backgroundImg, settings;
  AudioClip normalButtonAudioClip, nextquestionAudioClip, rightAnswerAudioClip,
      wrongAnswerAudioClip, winningAudioClip, popUpAudioClip, gameNameAudioClip, barAudioClip,
      spawnAudioClip;
};

}  // namespace activities
