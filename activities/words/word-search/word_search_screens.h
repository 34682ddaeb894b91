/*
 * Holds the panels, sounds and images of the screens around the puzzle, and offers a derived
 * activity a few steps to call: Start for the menu, OpenInstructions and ClosingInstruction around
 * the start of play, and GameOver at the end. Buttons reach the other screens through the handlers
 * bound by name in Declare.
 */
#pragma once

#include "activities/common/sound_settings.h"

namespace activities::words {

/// Everything around the word search itself: its menu, level screen and popups.
class WordSearchScreens : public Activity, public SoundSwitches {
 public:
  Ref<Canvas> menuCanvas, levelSelectionCanvas, gamplayCanvas;
  Ref<Object> gameLable, playBtn, settingsBtn, tutorialBtn, menuVeskIconBtn;
  Ref<Object> settingPanel, settingsPopup;
  Ref<Object> easyLetters, mediumLetters, hardLetters;
  Ref<Object> levelHomeBtn, levelVeskIconBtn, levelScreenOverlay;
  Ref<Object> instructionPanel, instructionPopup, hintPanel, hintPopup, hintBtn;
  Ref<Object> scoreCardPane, scorePopup;
  // Compared in whole percent with the right answers out of all questions; a score exactly on it
  // is good, and 0 makes every score good.
  int goodScorePercentage = 0;
  Sprite blueScoreBG, redScoreBG, blueScoreLableSprite, redScoreLableSprite;
  AudioClip normalButtonAudioClip, rightAnswerAudioClip, popUpAudioClip, gameOverAudioClip;
  AudioClip cartoonAudioClip;

  void Declare(Members& members) override {
    // Both bases have a Declare of their own, so both are called by name before this class adds
    // its members.
    Activity::Declare(members);
    SoundSwitches::Declare(members);
    FIELDS(menuCanvas, levelSelectionCanvas, gamplayCanvas, gameLable, playBtn, settingsBtn,
           tutorialBtn, menuVeskIconBtn, settingPanel, settingsPopup, easyLetters, mediumLetters,
           hardLetters, levelHomeBtn, levelVeskIconBtn, levelScreenOverlay, instructionPanel,
           instructionPopup, hintPanel, hintPopup, hintBtn, scoreCardPane, scorePopup,
           goodScorePercentage, blueScoreBG, redScoreBG, blueScoreLableSprite, redScoreLableSprite,
           normalButtonAudioClip, rightAnswerAudioClip, popUpAudioClip, gameOverAudioClip,
           cartoonAudioClip);
    HANDLERS(GotoLevelSelectionCanvas, OpenSetting, CloseSetting, OpenHint, CloseHint, ButtonClick);
  }

 protected:
  void Start() override;
  void ButtonClick() { PlaySound(normalButtonAudioClip); }
  void OpenInstructions();
  // A routine, so that the derived class can hold its clock back until the popup has gone.
  Routine ClosingInstruction();
  void GameOver(int right, int total);

 private:
  void MenuAnimation(float startDelay);
  void OpenSetting();
  void CloseSetting();
  void GotoLevelSelectionCanvas();
  Routine LevelSelectionAnimation();
  Routine AnimateHint(float repeatDuration);
  void OpenHint();
  void CloseHint();
  Routine ClosingHint();
  void CalCulateResultRemarks(int right, int total);

  bool hintOpen_ = false;
};

}  // namespace activities::words
