#pragma once

#include "activities/common/sound_settings.h"

namespace activities {

/// The hand-washing lesson. An animation takes the child through water and soap; then each of the
/// rubbing motions has a keypad, whose keys are pressed in turn to move the hands.
class COVIDManager final : public Activity, public VolumeSliders {
 public:
  static inline Ref<COVIDManager> Instance;

  float currentTimeValue = 0;
  int totalMovesPerStep = 0;
  std::vector<std::string> stepsList;
  std::vector<Ref<Object>> handsList;
  Ref<Object> keypads, handWashActivity, tapWaterObject, dirtyHand, cleanHands;
  Ref<AudioSource> waterSource;
  Ref<Label> stepNoTxt, stepTxt, clockTxt;
  Ref<Image> clockFillImg;

  Ref<Object> mainMenuCanvas, selectionCanvas, slidesCanvas, gameplayCanvas, learnBtn, playBtn;
  Ref<Object> instructionPanel, instructionPopup, settingsPanel, settingPopup, infoPanel, infoPopup;
  Ref<Object> timeupPanel, timeupPopup, gameoverPanel, gameoverPopup;
  float buttonClickTransitionTime = 0;
  AudioClip buttonClickAudio, arrowClickAudio, timeupAudio, gameoverAudio, tickAudio, popupAudio;

  // --- Menus.

  void PlayButton();
  void SettingButton();
  void CloseSettingButton();
  void InfoButton();
  void CloseInfoButton();
  void LearnButton();
  void PlayHandWash();
  void CloseInstructionPanel();
  void HomeButton();
  void PlayAgainButton();

  // --- The lesson.

  void StartWaterAnimation();
  void ChangeInstruction();
  void ShowKeyboard(int index);
  void Forward();
  void Backward();
  void LastStepA() { LastStep(0); }
  void LastStepB() { LastStep(1); }
  void LastStepC() { LastStep(2); }

  void ButtonClickSound() { PlaySound(buttonClickAudio); }
  void ArrowClickSound() { PlaySound(arrowClickAudio); }
  void PopupSound() { PlaySound(popupAudio); }
  void TickSound() { PlaySound(tickAudio); }
  void TimeupSound() { PlaySound(timeupAudio); }
  void GoodJobSound() { PlaySound(gameoverAudio); }
  void WaterSound() { waterSource->SetEnabled(true); }

  void Declare(Members& members) override;
  void Validate() const override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  /// Lets a press be seen and heard before its effect.
  void AfterPress(std::function<void()> effect);
  void OpenLesson();
  void ShowStepText();
  void ShowClock();
  void LastStep(int key);
  void Move();
  void Checking();
  void GameOver();

  float timmer = 0;
  bool isClock = false;
  int currentStepNo = 0, currentHandIndex = 0, currentKeypadIndex = 0;
  int counter = 0;       // Presses in this washing step.
  bool isClick = false;  // A two-key motion is in its second frame.
  int lastStepCounter = 0;
  std::vector<Ref<Button>> currentKeys;
};

}  // namespace activities
