#pragma once

#include "activities/common/exercise.h"
#include "activities/sentences/common/sliding_switches.h"

namespace activities::sentences {

/// The carrot grid: the rabbit gets a carrot for each right tile that the child finds.
class Brakkle final : public Activity, SlidingSwitches {
 public:
  void Declare(Members& members) override;
  void Validate() const override;

 private:
  /// Controls stay within reach while their panel leaves, so each handler takes its step only once.
  enum class Awaiting { play, instructionsClosed, resultsClosed, nothing };
  bool Take(Awaiting step);
  Awaiting awaiting = Awaiting::play;

  // --- The screens around play: brakkle_screens.cpp.

  void Start() override;
  Routine MainMenuAnimation();
  void GamePlay();
  Routine GotToGamePlay();
  Routine Instructionpopup();
  void ClosePopup();
  Routine CloseInstructionPopup();
  Routine ResultsAnimations();
  Routine CloseResults();
  void OpenSettings() { StartRoutine(OpenSettingsAnimations(rabbitPopupAudioClip)); }
  void CloseSettings() { StartRoutine(CloseAndSwapSwitches()); }
  Routine CloseAndSwapSwitches();
  void ButtonClick() { PlaySound(normalButtonAudioClip); }

  Ref<Canvas> mainMenuCanvas, gamePlay;
  Ref<Object> gameLogo, bottom, playButton, settingBtn, tutorialBtn, vesk, overlayMain;
  Ref<Object> gamePlayHome, gamePlayVesk, instructionPopup, resultPanel;
  AudioClip normalButtonAudioClip, rabbitPopupAudioClip, winningAudioClip;

  // --- The grids: brakkle_play.cpp.

  bool PopulateQuestion();
  void PopulateAnswers(Ref<Object> dataGrid, const QuestionWithAnswers& question);
  void ShowGrid();
  Routine GridAnimations();
  void CheckAnswer(Ref<Object> tile);
  Routine EndGrid();
  void NextQuestion();
  void Review();
  void Moveforward() { ShowReviewed(question + 1); }
  void MoverBackward() { ShowReviewed(question - 1); }
  void ShowReviewed(int position);
  Ref<Object> Grid() const { return dataContainer->Child(questionNo); }
  Ref<Object> Carrot(int index) const { return gamePlay->object->Child("Carrots")->Child(index); }

  static constexpr int kTiles = 16;  ///< Of a grid, and so the most answers of a question.
  Exercise exercise{{.answers = kTiles, .textAnswers = true, .textQuestions = true}};
  Ref<Object> gridPrefab, dataContainer, overlay, particleEffec, leftArrow, rightArrow;
  Color greenColor, redColor;
  Sprite rightSignSprite, wrongSignSprite;
  AudioClip wrongAnswerAudioClip, rightAnswerAudioClip, celebrationAudioClip;
  AudioClip nextQuestionAudioClip, biteAudioClip;
  int totalQuestions = 0, questionNo = 0;
  int correctAnswersCount = 0;  ///< Still to be found.
  int noOfCarrots = 0;          ///< Eaten on this grid.
  int question = 0;             ///< The grid under review.
};

}  // namespace activities::sentences
