#pragma once

#include "activities/common/countdown.h"
#include "activities/sorting/common/bucket_board.h"

namespace activities {

/// The game around the board: levels, the countdown, Submit and the results. There is no score.
class BucketGame : public BucketBoard, protected Countdown {
 public:
  float mediumTimeValue = 0, hardTimeValue = 0;
  Ref<Canvas> menuCanvas, levelSelectionCanvas, gamePlayCanvas;
  Ref<Object> popUp;  ///< Holds "SubmitPopup" and "TimesRunOutPopup".
  Ref<Object> resultPanel, resultContainer, bucketResultPrefab;
  Sprite rightSignSprite, wrongSignSprite, missedDataBucketSprite;

  virtual void SelectLevel(const std::string& isLevelState);
  void SubmitButton() { ShowPopup("SubmitPopup", true); }
  void ShowResult() { GameOver(); }
  void GameOver();
  /// Back to the levels, where the results are no longer heard.
  virtual void Restart();

  void Declare(Members& members) override {
    BucketBoard::Declare(members);
    Countdown::Declare(members);
    FIELDS(mediumTimeValue, hardTimeValue, menuCanvas, levelSelectionCanvas, gamePlayCanvas, popUp,
           resultPanel, resultContainer, bucketResultPrefab, rightSignSprite, wrongSignSprite,
           missedDataBucketSprite);
    HANDLERS(SelectLevel, SubmitButton, ShowResult, GameOver, Restart);
  }

 protected:
  void Update() override;
  /// A sign at each side of the results beyond which buckets lie, and on each column whose list
  /// goes on below what is in sight.
  void ShowWhatScrolls();

  void ShowLevelScreen() {
    menuCanvas->SetEnabled(false);
    levelSelectionCanvas->SetEnabled(true);
  }

  virtual void EasyLevel() { StopClock(); }
  virtual void MediumLevel() { StartClock(mediumTimeValue); }
  virtual void HardLevel() { StartClock(hardTimeValue); }
  virtual void GotoGamePlayCanvas();
  virtual Routine TimeOut();
  virtual void MapBucketDataOnResultUI();
  virtual bool HasMissedBucket() const { return answerPanel->ChildCount() > 0; }

 private:
  Routine StartGame();
  void ShowPopup(std::string_view popupName, bool isActive);
  void CreateResultBucket(const Ref<Object>& bucket);
  void CreateBucketForMissingData();
  void ListToken(const Ref<Object>& token, bool right, const Ref<Object>& result);
  /// Widens a result bucket by `forName`, or more if its widest token needs it.
  static void Widen(const Ref<Object>& result, float forName);

  bool playing_ = false;  // From the level choice to the first thing that ends the game.
};

}  // namespace activities
