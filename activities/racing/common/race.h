#pragma once

#include "activities/racing/common/race_menus.h"
#include "activities/racing/common/racer.h"

namespace activities {

/// A race against bots, driven by answers: every answer boosts some of the bots, and a right one
/// boosts the child too. What the questions are is up to the class that derives from it.
class Race : public RaceMenus {
 public:
  static inline Ref<Race> Instance;

  Ref<Object> racers;  ///< The parent of them all.
  std::vector<Ref<Racer>> botsList;
  Ref<Racer> playerRacer;
  float boostForce = 0;
  int initialPositionPadding = 0;  ///< From the left edge of the view.
  Ref<Object> background;
  std::vector<Ref<Object>> backgroundList;  ///< Each piece is named by its index.
  float backgroundWidth = 0;
  Ref<Object> finishLine;  ///< Rides along out of sight until the last answer.
  Ref<Object> gameplayCanvas, resultScreenCanvas;
  AudioClip correctAnswerSound, wrongAnswerSound, boostSound, gameOverSound;

  virtual void GotoGamePlay();

  /// Lays the next piece of track ahead of the one that holds `marker`.
  void SwitchingBackgrounds(Ref<Object> marker);
  void EnterStanding(const std::string& racer);
  void FinishLineHasCrossed();

  void Declare(Members& members) override;
  void Validate() const override;

 protected:
  /// Seconds after an answer in which no other is taken.
  static constexpr float kAnswerPause = 0.1f;

  using RaceMenus::RaceMenus;

  virtual void AskFirstQuestion() = 0;
  virtual void CloseQuestions() = 0;
  virtual void ListAnswers() = 0;

  void Awake() override { Instance = this; }
  void Start() override;

  void DressPlayer(Sprite picture) { playerRacer->object->Get<Image>()->sprite = picture; }
  /// Gives an answer its sound and its boosts.
  void Reward(bool right, bool lastQuestion);
  Routine GameOver();

  /// A question takes one answer, however fast the buttons are pressed.
  bool awaitsAnswer = false;

 private:
  void StartGame();
  std::vector<Ref<Object>> EveryRacer() const;
  void BotsBoost();
  void PlayerBoost(float boostEdgeFactor);
  void DragRacersOnTheFinishLine();
  Routine ShowResultScreen();
  void MapResultOnUI();

  bool started = false, crossed = false;
  int randomBot = 0;  ///< The one that every answer boosts.
  bool isBotCorrectAnswer = false;
  int bgMultiplyFactor = 0;
  std::vector<std::string> standingList;
};

}  // namespace activities
