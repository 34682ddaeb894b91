/*
 * Runs one game from menu to results, with play and the screens around it sharing this object's
 * state. Each question becomes a hidden group of fish under fishContainer, and questionNo picks
 * the group in play. A dropped fish moves to answerContainer or back to its group, so a group
 * found empty after a drop means that the strip holds the whole sentence and can be submitted. A
 * right strip, or one laid out for the child after too many wrong tries or a time-out, leads to
 * NextQuestion, which opens the next group or ends in GameOver.
 */
#pragma once

#include "activities/common/exercise.h"
#include "activities/common/flourish.h"
#include "activities/common/sound_settings.h"
#include "activities/sentences/common/timed_levels.h"

namespace activities::sentences {

/// Sentence fishing: the words of a sentence swim about, to be dragged onto a strip in order.
class Fennimar final : public Activity, TimedLevels, PicturedVolumeSliders {
 public:
  static inline Ref<Fennimar> Instance;

  void Declare(Members& members) override;
  void Validate() const override;

 private:
  void Awake() override { Instance = this; }
  // The event belongs to DragMe and not to this object, so OnDisable must end the subscription, or
  // later drops would still be handled here.
  void OnEnable() override { DragMe::objectDropped.Subscribe(this, &Fennimar::AlphabetHasDropped); }
  void OnDisable() override { DragMe::objectDropped.Unsubscribe(this); }

  // --- The screens around play: fennimar_screens.cpp.

  void Start() override;
  void GotoLevelSelectionScreen();
  Routine LevelScreenAnimations();
  void SelectLevel(const std::string& isLevelState);
  void GotoGamePlayCanvas();
  void GamePlayAnimations();
  Routine OpeningPopup();
  Routine closePopUpAnimation();
  Routine GameOver();
  void NextLevel();
  void PlayAgain();
  void OpenSettings() { settingsPanel->SetActive(true); }
  void CloseSettings() { settingsPanel->SetActive(false); }
  void ButtonClickSound() { PlaySound(normalButtonAudioClip); }
  void RoundClearSound() { PlaySound(roundClearAudioClip); }
  void ClosePopUp() {}

  Ref<Canvas> menuCanvas, menuCanvas2, levelCanvas, gamePlayCanvas;
  std::vector<Ref<Object>> menuWater, levelWater;
  Ref<Object> gameLogo, vesk, settings, tutorial, playButton, ship, settingsPanel;
  Ref<Object> levelVesk, levelHome, Easy, Medium, Hard;
  Ref<Object> water, home, vesk2, instructionPopUp;
  Ref<Object> resultPanel, homeResult, replay, nextLevel;
  Ref<Label> totalTxt, achievedTxt;
  AudioClip levelAudioClip, normalButtonAudioClip, roundClearAudioClip, goodJobAudioClip;
  AudioClip cartoonAppearAudioClip, voiceOverAudioClip;
  // Set by SelectLevel and cleared by NextLevel, so that OpeningPopup explains the game only after
  // a choice on the level screen.
  bool isLevelCanvas = false;

  // --- The fish: fennimar_play.cpp.

  bool PopulateFishesQuestions();
  void PopulateAnswers(const std::vector<ExerciseAnswers>& answers);
  Vec2 RandomPositionOnScreen(const std::vector<float>& lanes) const;
  /// The fish that swim at one height, one way.
  struct Lane {
    float y;
    bool right;
    // Starts as the whole lap and shrinks by the length of each fish added. A lap of 1500 with
    // fish of 300 and 400 leaves 800, which Spread shares out as two gaps of 400.
    float room;  ///< Of its lap, that its fish leave.
    std::vector<Ref<Object>> shoal = {};
  };
  void Spread(const Lane& lane, float lap);
  void ResetToItsPosition(Ref<Object> group, Ref<Object> fish);
  void PutOnStrip(Ref<Object> fish);
  void AlphabetHasDropped(Ref<Object> fish, Ref<Object> group, Ref<Object> droppingContainer);
  void ExerciseCompleteChecking();
  Ref<Object> ShownGroup() const { return fishContainer->Child(questionNo); }

  Exercise exercise{{.textAnswers = true}};
  Ref<Object> fishContainer, dataAnswerContainerPrefab, fishPrefab, answerContainer, submitBtn;
  std::vector<Color> textColors;
  std::vector<Sprite> fishesSpritesList;                         ///< The first two swim right.
  std::vector<std::string> rightFishAnimator, leftFishAnimator;  ///< States of a fish's animator.
  std::vector<float> rightLanes, leftLanes;                      ///< World heights.
  AudioClip dragAnswerAudioClip;

  // --- A sentence's course: fennimar_play.cpp.

  void Update() override;
  void BeginSentence();
  void ApplyLevel();
  void CheckAnswer();
  Routine correctAnswer();
  Routine wrongAnswer();
  Routine TimeOut();
  Routine AutogenerateSentence();
  void Lives(int tries);
  void NextQuestion();

  Ref<Object> rightAnswerPanel, wrongAnswerPanel, overlay, lives;
  std::vector<std::string> appreciations;
  // Wrong strips that may be tried again: at 2 the third wrong one is solved for the child, at 0
  // the first.
  int attempts = 0;
  Sprite activeimg, disableimg;
  AudioClip rightAnswerAudioClip, wrongAnswerAudioClip, autogenerateAudioClip;
  AudioClip nextquestionAudioClip;
  int questionNo = 0, noOfTries = 0, rightCount = 0;
  bool sentenceOpen = false;  ///< Until it is answered, given up or out of time.
  // Set while wrongAnswer runs. CheckAnswer then ignores taps, and TimeOut waits, as both routines
  // use wrongAnswerPanel.
  Ref<Task> markingWrong;
};

}  // namespace activities::sentences
