/*
 * Declares the base class that holds the game's canvases, panels, buttons and sounds, and the
 * animations that show them. The scene's members and button handlers are bound by name in Declare.
 * A derived game drives the protected routines, awaiting those whose end it depends on, while the
 * menu and sound panel run privately through their handlers.
 */
#pragma once

#include "activities/common/sound_settings.h"

namespace activities::words {

/// Everything around the shooting itself: the menu, the level screen and the panels.
class WordShooterScreens : public Activity, public SoundSwitches {
 public:
  /// Where the results' buttons stand, with and without a next level to offer.
  struct ResultLayout {
    // Sizes are one number for both width and height.
    float replaySize = 0, replayX = 0, homeSize = 0;
    Vec2 homeAt{0};
    void Declare(Members& members) { FIELDS(replaySize, replayX, homeSize, homeAt); }
  };

  Ref<Canvas> mainMenuCanvas, levelSelection, gamePlay;
  Ref<Object> gameLogo, bottomLogo, playButton, tutorialBtn, settingBtn, vesk, settingsImg;
  Ref<Object> levelHome, levelVesk, Easy, Medium, Hard, gamePlayHome, gamePlayVesk;
  Ref<Object> instructionPopup, rightWrongPanel, timesUp;
  Ref<Object> resultPanel, nextLevelBtn, replayBtn, resultHomeBtn;
  // The first is used after the hardest level, where the next-level button is hidden.
  ResultLayout topLevelLayout, otherLevelsLayout;
  AudioClip normalButtonAudioClip, levelSoundClip, popUpAudioClip, winningAudioClip;

  void Declare(Members& members) override {
    Activity::Declare(members);
    // These two are added by hand because their handler names differ from the methods they call.
    members.AddHandler("GoToHome", this, &Activity::Home);
    members.AddHandler("ShowTutorial", this, &Activity::Tutorial);
    SoundSwitches::Declare(members);
    FIELDS(mainMenuCanvas, levelSelection, gamePlay, gameLogo, bottomLogo, playButton, tutorialBtn,
           settingBtn, vesk, settingsImg, levelHome, levelVesk, Easy, Medium, Hard, gamePlayHome,
           gamePlayVesk, instructionPopup, rightWrongPanel, timesUp, resultPanel, nextLevelBtn,
           replayBtn, resultHomeBtn, topLevelLayout, otherLevelsLayout, normalButtonAudioClip,
           levelSoundClip, popUpAudioClip, winningAudioClip);
    HANDLERS(GoToLevelSelection, OpenAudioPanel, CloseAudioPanel, ButtonClick, GamePlayAnimations);
  }

 protected:
  // A derived Start must call this one, or the menu does not animate and the sound buttons are not
  // brought up to date.
  void Start() override;
  void GoToLevelSelection();
  Routine Instructionpopup();
  Routine CloseInstructionPopup();
  Routine RightWorngAnimations(Sprite img);
  Routine TimesUpAnimations();
  Routine ResultsAnimations(bool topLevel);
  Routine CloseResultsAnimations();

 private:
  Routine MainMenuAnimation();
  Routine LevelSelectionAnimations();
  void OpenAudioPanel();
  void CloseAudioPanel();
  void GamePlayAnimations();
  void ButtonClick() { PlaySound(normalButtonAudioClip); }
  void Repositioning(bool topLevel);

  // True from the opening of the sound panel until the first close, which clears it at once,
  // before the slide out has ended.
  bool settingsOpen_ = false;
};

}  // namespace activities::words
