#pragma once

#include "activities/common/sound_settings.h"
#include "activities/physics/gem-grid/gem_levels.h"

namespace activities::physics {

/// The gem grid: the child swipes a run of gems that show one number and picks the product of
/// that number and the length of the run.
class Quorrin final : public Activity, public SoundSwitches {
 public:
  void Declare(Members& members) override;
  void Validate() const override;

  // --- Play inside a level: gem_play.cpp.

  int totalGemsOnScreen = 0;
  int percent = 0;  ///< Of the board that shows the level's top number.
  std::vector<Vec2> levelsRanges, newGemsRanges;
  std::vector<Sprite> gemsSpriteList;  ///< By the number on the gem.
  Sprite emptySprite;
  Ref<Object> gridPanelTemplate, gemsContainer, panel;
  Ref<Object> questionsPanel, answersPanel, QuestionsAnswersPanel;
  Ref<Object> instruction, overlay, destroyEffect;
  Ref<ParticleSystem> particleEffect;
  int maxWordLength = 0;  ///< Gems that a selection holds at most.
  int minWordLength = 0;  ///< A selection must be longer than this to be asked about.
  int totalQuestions = 0;
  int totalLevels = 0;
  AudioClip swipeAudioClip, questionAppearAudioClip, selectAnswerAudioClip, wrongAnswerAudioClip;
  AudioClip newGemsAudioClip;

  // --- The screens around play: gem_screens.cpp.

  Ref<Canvas> mainMenuCanvas, levelSelectionCanvas, gamePlay;
  Ref<Object> levels, instructionPopup, instructionPopupLevel, resultPanel;
  Ref<Label> levelTxt;
  Ref<Object> settingsImg, gameLogo, Layer1, Layer2, playButton, tutorialBtn, settingBtn, vesk;
  Ref<Object> levelHome, levelVesk, gamePlayHome, gamePlayVesk, star1, star2;
  AudioClip normalButtonAudioClip, popUpAudioClip, winningAudioClip, nextLevelAudioClip;

 private:
  GemLevel Level(int level) const { return {levelsRanges.at(level), newGemsRanges.at(level)}; }

  // Play.
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void StartGame(int levelState);
  void GotToGamePlay();
  void InsertRandomNumbers(int min, int max);
  void CreateRandomNumbers(int low, int high, int amount);
  void Scatter(const Ref<Object>& parent, int count);
  void PointerOnTheTile(Ref<Object> selectedTile, Ref<Object> selectedTileParent);
  void Release();
  void SwipeEffect();
  void ReturnSelection();
  void CheckAnswer();
  Routine EffectsWhenAnswerIsSame();
  void PopulateQuestion();
  void PopulateAnswers();
  void CheckCorrectAnswer();
  Routine CorrectOrWrongAnswer(Ref<Object> button);
  void EffectsWhenAnswerIsCorrect();
  Routine NewGemsAfterDestroying();
  Routine JumpToNextQuestion();
  int newgems(int level);
  void ShowNumber(const Ref<Object>& gem, int number);
  void EmptyQuestion();
  std::vector<Ref<Object>> AnswerButtons() const { return answersPanel->Children(); }

  void Swipe() { PlaySound(swipeAudioClip); }
  void QuestionAppearSound() { PlaySound(questionAppearAudioClip); }
  void AnswerSelect() { PlaySound(selectAnswerAudioClip); }
  void WrongAnswer() { PlaySound(wrongAnswerAudioClip); }
  void NewGemsSound() { PlaySound(newGemsAudioClip); }

  std::vector<Ref<Object>> selectedTilesList;
  std::vector<int> RandomNumbers;  ///< Distinct, in the order they were drawn.
  std::vector<Vec2> positions;
  int correctAnswer = 0, questionNo = 1, levelNo = 0;
  bool isOnGems = true, isAnswerChecking = true, isSwip = false, EnableInput = true;
  bool questionOpen_ = false;  ///< The four answers wait for a tap; the first one decides.

  // Screens.
  void Start() override;
  Routine MainMenuAnimation();
  void OpenSettings();
  void CloseSettings();
  Routine OpenSettingsAnimations();
  Routine CloseSettingsAnimations();
  void GotToLevelSelection();
  void LevelSelectionAnimations();
  Routine Instructionpopup(int level);
  void ClosePopup();
  Routine CloseInstructionPopup();
  Routine InstructionpopupLevel();
  void Results();
  Routine ResultsAnimations();
  Routine CloseResults();
  void GoToNextLevel();
  Routine BackToScreen();
  void PlayAgain();
  void ResetPlay();
  void ClearChildren();
  void ClearTexts();
  void GoToHome();
  void GamePlayAnimations();
  int StoredLevel() const;
  /// Stores the level being played as finished, unless a later one already is.
  void KeepFinishedLevel();

  void ButtonClick() { PlaySound(normalButtonAudioClip); }
  void PopupSound() { PlaySound(popUpAudioClip); }
  void WinningSound() { PlaySound(winningAudioClip); }
  void NextLevel() { PlaySound(nextLevelAudioClip); }

  bool isButtons = false;
  float t = 0;
  int speed = 2;
  int numberForSavingLevels = 0;
  /// Controls stay within reach while their panels leave, so each of these is taken once.
  bool resultsOpen_ = false, popupOpen_ = false, settingsOpen_ = false;
  Ref<Task> popupTask_, settingsTask_, resultsTask_;
};

}  // namespace activities::physics
