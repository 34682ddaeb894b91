#pragma once

#include "activities/common/sound_settings.h"
#include "activities/math/balance-scale/equation.h"

namespace activities {

/// The balance scale's screens, up to the choice of an operation and a level.
class TolvaneMenus : public Activity, public PicturedVolumeSliders {
 public:
  void PlayButton();
  void SettingButton();
  void CloseSettingButton();
  void CloseInstructionButton();
  void TutorialButton();
  void Home() override;
  void Restart();
  void AdditionButton() { Choose(balance::Operation::Addition, additionCartoon); }
  void SubtractionButton() { Choose(balance::Operation::Subtraction, subtractionCartoon); }
  void MultiplicationButton() { Choose(balance::Operation::Multiplication, multiplicationCartoon); }
  void DivisionButton() { Choose(balance::Operation::Division, divisionCartoon); }
  /// For the level buttons, which are named after their levels.
  void Gameplay();
  void ButtonClickAnimation() { PunchPressed(); }
  void ButtonClickSound() { PlaySound(normalButtonAudioClip); }

  void Declare(Members& members) override;
  void Validate() const override { Require(menuCartoons.size() == 4, "four menu cartoons"); }

 protected:
  void Start() override;
  virtual void AskQuestion() = 0;

  balance::Operation selectedOperation{};
  std::string selectedDifficultyLevel;
  AudioClip nextquestionAudioClip;

 private:
  Tween& PunchPressed() { return tween::PunchScale(Selected(), {0.4f, 0}, 0.1f, 10, 1); }
  /// Punches the pressed button, and acts when its punch ends.
  void AfterClick(std::function<void()> action);
  Routine MenuAnimations();
  void GotoGameSelectionScreen();
  void Choose(balance::Operation operation, Ref<Object> cartoon);
  void GotoGameplayScreen();
  const Sprite& HandleSprite(bool, bool on) const override {
    return on ? handleOnSprite : handleOffSprite;
  }

  Ref<Canvas> menuCanvas, gameSelectionCanvas, gamePlayCanvas;
  Ref<Object> gameLableImg, playBtn, settingsBtn, tutorialBtn;
  std::vector<Ref<Object>> menuCartoons;
  Ref<Object> additionCartoon, subtractionCartoon, multiplicationCartoon, divisionCartoon;
  Ref<Object> dificultyLevelPanel, gameSelectionOverlay, settingPopup, instructionPopup;
  AudioClip normalButtonAudioClip, cartoonAppearAudioClip, instructionAudioClip, springAudioClip;
  Sprite handleOnSprite, handleOffSprite;  // Of both sliders.

  std::function<void()> MethodWrapper;  // The action of the last press.
  Ref<Object> currentCartoon;
  Sprite currentCartoonSprite;
};

}  // namespace activities
