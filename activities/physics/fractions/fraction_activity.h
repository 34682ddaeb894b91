#pragma once

#include "activities/common/stored_sound_switches.h"

namespace activities {

/// The equivalent-fractions game: the child sorts fraction tiles onto moons, a group of equal
/// value to each moon, and checks.
class FractionActivity final : public Activity, public StoredSoundSwitches {
 public:
  /// How many tiles a slot takes.
  static inline int noOfObjectsPerSlot = 1;

  void Play();
  void ClosePopup();
  void Check();
  void Reset(bool _isNewGame);
  void Settings();
  void Tutorial() override;
  void VeskButton() { BackToVesk(); }
  void ContainerClick();
  void SwitchMusicState();
  void SwitchSoundState();
  void ButtonClick() { PlayEffect(buttonSound); }
  void AnswerClick() { PlayEffect(bubblePopSound); }
  /// Divides both ranges by the group size once more, for smaller numbers from the next new game.
  void CreateActualRanges();
  /// Reloads the scene after a pause. Nothing in the game calls it; a scene may bind it.
  void TestRestart() { StartRoutine(RestartAfterAPause()); }

  void Declare(Members& members) override;
  void Validate() const override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void AnswerHasDropped(Ref<Object> droppedObject, Ref<Object> droppingContainer);
  void InsertInSlot(Ref<Object> droppedObject, Ref<Object> droppingContainer);

  void StartGame();
  void GenerateAnswerSlots();
  void GenerateFractionData();
  void ShuffleAnswers();
  void SetAnswersInAnswerBoxes(Ref<Object> answer, int index);
  void ContainerEffect();
  void ResetContainersStatus();
  void ReleaseAnswerListData();
  int CheckCompletedContainers();
  bool CalculateContainer(const std::vector<std::string>& answers);
  std::string ReadAnswer(const Object& slot) const;
  void ShowStatusMessage(int temp);
  Ref<Button> CheckButton() const;

  Routine ShineSound();
  Routine GenerateAnswersBoxes();
  Routine ShowPopup(bool isBack, std::string message, std::vector<std::string> messageValues);
  Routine CongratulationPopup();
  Routine RestartAfterAPause();

  // Set in the scene.
  std::vector<Ref<Object>> containersList;
  Ref<Object> planet;
  int noOfObjectsPerGroup = 0;
  int numeratorRange = 0, denominatorRange = 0;
  bool isTxtAnswer = true;
  std::vector<Sprite> answerImgList;
  Ref<Object> answerPanel, fractionAnswerBox;
  Ref<Object> menuCanvas, gameplayCanvas, popup, congratzPopup, audioPopup;
  Sprite backgroundBottomSprite, rightTickImg, wrongTickImg;
  AudioClip buttonSound, bubblePopSound, springSound, answerDropSound, shineSound, popupSound,
      correctSound, gameEndSound;
  std::string instructionTxt =
      "Create groups of {0} by dragging tiles of equal value to the moons above.";
  std::string incompleteTxt = "Oops, you forgot to fill all of the moons!";

  // The play.
  std::vector<std::string> answerTxtList;  ///< n for each moon, in moon order.
  std::vector<std::string> ansList;        ///< Read from one moon during a check.
  bool isFirstTime = true;
  bool isNewGame = false;
  bool isReseting = false;  ///< A build is under way.
  int inCompleteContainer = 0, CorrectContainer = 0;
  Ref<Slider> musicSlider, soundSlider;
  Ref<Task> congratulation;
};

}  // namespace activities
