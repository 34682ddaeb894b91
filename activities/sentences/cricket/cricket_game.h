#pragma once

#include "activities/common/exercise.h"
#include "activities/sentences/common/sliding_switches.h"
#include "activities/sentences/common/timed_levels.h"
#include "activities/sentences/cricket/sentence.h"

namespace activities::sentences {

/// Cricket: picking the right words out of a sentence is a six, and anything else a wicket.
class CricketGame final : public Activity, TimedLevels, SlidingSwitches {
 public:
  static inline Ref<CricketGame> Instance;

  int WordCount() const { return std::ssize(words); }
  /// Selects the word of that link, or unselects it.
  void Selection(int linkIndex);

  void Declare(Members& members) override;
  void Validate() const override;

 private:
  /// Controls stay within reach while they slide away, so each handler asks whether its moment has
  /// passed.
  enum class Phase { menu, levels, instructions, selecting, timeUp, results, between };
  /// Leaves `from`, if that is where the game is.
  bool Leave(Phase from);
  /// While the time-up card drops in, the words can still be picked and judged.
  bool Selecting() const { return phase == Phase::selecting || phase == Phase::timeUp; }
  Phase phase = Phase::menu;

  // --- The screens around play: cricket_screens.cpp.

  void Awake() override;
  void Start() override;
  Routine MainMenuAnimation();
  void GoToLevelSelection();
  Routine LevelSelection();
  void SelectLevel(const std::string& isLevelState);
  void GoToGamePlayCanvas();
  void GamePlayAnimations();
  void CloseInstruction();
  Routine CloseInstructionPopup();
  Routine DropIn(Ref<Object> popup);
  Routine LiftOut(Ref<Object> popup);
  void ApplyLevel();
  Routine Repositioning();
  Routine ResultsAnimations();
  /// Only closes them: the last sentence stays, judged, and Home and the host button lead on.
  void CloseResults() {
    if (Leave(Phase::results)) StartRoutine(CloseResultsAnimations());
  }
  Routine CloseResultsAnimations();
  void ClearScore();
  void PlayAgain();
  void NextLevel();
  void OpenAudioPanel() { StartRoutine(OpenSettingsAnimations(popUpAudioClip)); }
  void CloseAudioPanel() { StartRoutine(CloseSettingsAnimations({0, 424})); }
  void ButtonClick() { PlaySound(normalButtonAudioClip); }
  void LevelSound() { PlaySound(levelAudioClip); }

  Ref<Canvas> mainMenuCanvas, levelSelection, gamePlay;
  Ref<Object> gameLogo, playButton, settingBtn, tutorialBtn, ball1, ball2, vesk;
  Ref<Object> levelHome, levelVesk, gamePlayHome, gamePlayVesk, instructionPopup;
  std::vector<Ref<Object>> levels;
  Ref<Object> resultPanel, nextLevelBtn, replayBtn, resultHomeBtn;
  Ref<Label> playerNo, achievedTxt, totalTxt;
  Ref<Object> rightOrWrong;  ///< Its children's pictures are cleared for each new innings.
  AudioClip normalButtonAudioClip, popUpAudioClip, nextRoundAudioClip, levelAudioClip;
  AudioClip winningAudioClip;
  Ref<Task> dropping, repositioning;

  // --- The innings: cricket_play.cpp.

  void Update() override;
  bool PopulateSentence();
  void SplitSentences();
  Ref<RichLabel> SentenceLabel() const { return questionPanel->Child<RichLabel>(0); }
  void AnnounceSentence();
  void CheckAnswer();
  Routine CorrectAnswer();
  Routine WrongAnswer();
  Routine TimeOut();
  void NextQuestion();

  int minSelectionLength = 0;  ///< The most words that can be selected at once.
  Ref<Object> questionPanel, nextButton, scoreCard, overlay, timesUp;
  Ref<Object> mainPlayer, ball, six, ballForWicket, outimg;
  Ref<Animator> anim;
  Ref<Label> questions, totalQuestions;
  Sprite wicketImg, brokenWicket;
  AudioClip correctAnswerAudioClip, wrongAnswerAudioClip, nextQuestionAudioClip;

  /// An answer is found in the words of its sentence, so one with no words of its own could never
  /// be, or would be found in every word.
  Exercise exercise{{.textAnswers = true, .textQuestions = true}};
  std::vector<QuestionWithAnswers> sentences;
  std::vector<LinkedWord> words;
  std::vector<int> saveIndex;  ///< The selected words, in the order they were selected.
  int questionNo = 0, wrongCount = 0;
};

}  // namespace activities::sentences
