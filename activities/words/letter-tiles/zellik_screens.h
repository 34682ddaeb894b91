/*
 * Holds the objects and sounds that the scene supplies for the menu, popups and results, and binds
 * the handlers that work them. The game itself is left to a subclass, which extends Declare with
 * its own members, calls Start once its words are loaded, and calls GameplayAnimation,
 * InstructionPopup and GameOver as play moves on.
 */
#pragma once

#include "activities/common/sound_settings.h"

namespace activities::words {

/// Everything around the letter tiles themselves: the menu, the popups and the results.
class ZellikScreens : public Activity, public SoundSwitches {
 public:
  Ref<Canvas> mainMenuCanvas, gamePlay;
  Ref<Object> gameLogo, playButton, tutorialBtn, settingBtn, gameName, settings, settingsImg;
  Ref<Object> gamePlayHome, gamePlayVesk, speaker, instructionPopupRound1, instructionPopupRound2;
  Ref<Object> congratulationsPopup, resultPanel, playAgain;
  Ref<Label> totalTxt, achievedTxt;
  AudioClip submitSoundAudioClip, roundClearAudioClip, gameOverAudioClip, normalButtonAudioClip;
  AudioClip settingsAudioClip, nextQuestionAudioClip;

  void Declare(Members& members) override {
    Activity::Declare(members);
    // A pointer to a virtual method still calls the override, so this handler runs the Home
    // declared below and restores the music volume before leaving.
    members.AddHandler("gotoHome", this, &Activity::Home);
    SoundSwitches::Declare(members);
    FIELDS(mainMenuCanvas, gamePlay, gameLogo, playButton, tutorialBtn, settingBtn, gameName,
           settings, settingsImg, gamePlayHome, gamePlayVesk, speaker, instructionPopupRound1,
           instructionPopupRound2, congratulationsPopup, resultPanel, playAgain, totalTxt,
           achievedTxt, submitSoundAudioClip, roundClearAudioClip, gameOverAudioClip,
           normalButtonAudioClip, settingsAudioClip, nextQuestionAudioClip);
    HANDLERS(OpenSettings, CloseSettings, ClosePopup, PlayAgain, NormalButtonClick, settingSound,
             NextQuestion);
  }

 protected:
  // PlayAgain passes this key to the reload and the subclass reads it in its Start, so both must
  // use the same one.
  static constexpr char kReplayKey[] = "isPlayAgain_Zellik";

  /// The music makes way for the spoken words.
  static void MusicPlayLowVolume() { SharedMusic().volume = 0.1f; }
  // Called when the second round begins, and on leaving or replaying, which may happen while the
  // first round has the music low.
  static void MusicPlayHighVolume() { SharedMusic().volume = 0.8f; }

  void Start() override;
  void GameplayAnimation();
  /// Shows something with a chime and a bounce.
  void Present(Ref<Object> shown, Ref<Object> bounced);
  Routine InstructionPopup(Ref<Object> popup);
  Routine GameOver(int total, int achieved);

 private:
  void MainMenuAnimation();
  void OpenSettings() { Present(settings, settingsImg); }
  void CloseSettings();
  void ClosePopup();
  void Home() override;
  void PlayAgain();
  void NormalButtonClick() { PlaySound(normalButtonAudioClip); }
  void settingSound() { PlaySound(settingsAudioClip); }
  void NextQuestion() { PlaySound(nextQuestionAudioClip); }
};

}  // namespace activities::words
