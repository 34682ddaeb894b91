#pragma once

#include "activities/common/exercise.h"
#include "activities/common/looks.h"

namespace activities {

/// The board of bucket sorting: a bucket for each question and a token for each answer. Any token
/// may go into any bucket; only the results tell right from wrong.
class BucketBoard : public Activity {
 public:
  Ref<Object> bucketPrefab, textTypeAnswerPrefab, imageTypeAnswerPrefab;
  Ref<Object> answerPanel, bucketPanel;  ///< They hold nothing but tokens and buckets.
  Ref<Object> bucketPopup, popupAnswersContainer, submitBtn;
  /// The arrows at the ends of the band, shown while buckets lie beyond them.
  Ref<Object> previousBucketsBtn, nextBucketsBtn;
  int topPaddingInPercent = 0;

  virtual void OpenBucket();
  virtual void CloseBucket();
  /// The band brings in the bucket before or after those in sight, and lets one go at the other
  /// end.
  void PreviousBuckets() { ShowBuckets(firstShown_ - 1); }
  void NextBuckets() { ShowBuckets(firstShown_ + 1); }

  void Declare(Members& members) override {
    Activity::Declare(members);
    FIELDS(bucketPrefab, textTypeAnswerPrefab, imageTypeAnswerPrefab, answerPanel, bucketPanel,
           bucketPopup, popupAnswersContainer, submitBtn, previousBucketsBtn, nextBucketsBtn,
           topPaddingInPercent);
    HANDLERS(CloseBucket, PreviousBuckets, NextBuckets);
  }
  void Validate() const override;

 protected:
  void OnEnable() override {
    DragMe::objectDropped.Subscribe(this, &BucketBoard::AnswerHasDropped);
  }
  void OnDisable() override { DragMe::objectDropped.Unsubscribe(this); }
  /// A token held over an arrow of the band brings in bucket after bucket, so that one drag reaches
  /// any of them.
  void Update() override;
  /// Hides the band's arrows, as the board goes.
  void HideBandArrows();

  /// Builds the board. False when the exercise cannot be played.
  virtual bool PopulateBucketsQuestions();
  /// How many of the exercise's first answers the board shows as pictures of its own, whatever
  /// they are.
  virtual size_t OwnPictures() const { return 0; }
  /// The picture of this game's buckets; null keeps the template's.
  virtual Sprite ChooseBucketSprite() { return nullptr; }
  /// A token of the right kind, showing the answer, on the answer panel, large enough to show it.
  virtual Ref<Object> CreateToken(const ExerciseAnswers& answer);
  /// The picture at `path` in the persistent data folder, read with the exercise, or null.
  Sprite Picture(const content::Text& path) const;

  virtual void AnswerHasDropped(Ref<Object> droppedAnswer, Ref<Object> droppedAnswerParent,
                                Ref<Object> containerOfDroppedAnswer);
  /// Whether a token dropped on that area goes back to a random point of the band.
  virtual bool Scatters(const std::string& area) const { return area == "Background"; }
  virtual void BucketEffects(const Ref<Object>& bucket);
  void ExerciseCompleteChecking() { submitBtn->SetActive(answerPanel->ChildCount() == 0); }
  /// Takes the token out of the child's hand and lays it on the answer panel.
  void ReturnDraggedToken();
  /// Whether the token is right in the bucket: it shows what an answer of the bucket's question
  /// shows, in words or as a picture, so that a bat is right among animals and in sports alike.
  bool Belongs(const Ref<Object>& token, const Ref<Object>& bucket) const;

  /// How far below the middle of the screen tokens are scattered, in pixels.
  virtual int BandBelowMiddle() const { return 100; }
  /// At most; fewer when they are large, as many as the band holds apart. The others wait on the
  /// answer panel, hidden, and come out one at a time as tokens leave it, so that the board never
  /// grows too crowded to read.
  virtual int TokensOnBoard() const { return 30; }
  /// Moves the token to a random point of the band, or the nearest one where it hides no other.
  /// False when there is no such point left, and it had to cover another.
  bool Scatter(const Ref<Object>& token);

  Ref<Object> openedBucket;

 private:
  /// Draws the band as small as fits all the buckets, though not below the smallest, and shows them
  /// from the first.
  void FitBand();
  /// Shows whole buckets from the one at `first`, as many as fit, and hides the rest; when the last
  /// is in sight, as many before it as fit. The arrows show where more of them lie.
  void ShowBuckets(int first);
  int firstShown_ = 0;
  float heldAtEnd_ = 0;  // How long a token has been held over an arrow of the band, in seconds.

  /// The open bucket's popup says when nothing is left in it to drag out.
  void ShowWhetherEmpty();
  void CreateBucket(const QuestionWithAnswers& question, const Sprite& picture);
  void PopulateAnswers(const QuestionWithAnswers& question);
  Vec2 RandomPositionOnScreen();
  /// From the bottom of the band to its top, in pixels.
  std::pair<float, float> Band() const;

  /// Lays the token on the board, or leaves it waiting, hidden, when there is no room for it.
  bool Deal(const Ref<Object>& token);
  /// Brings out waiting tokens while there is room on the board.
  void DealWaitingTokens();
  /// What the tokens of each question show, by its id.
  std::unordered_map<std::string, std::vector<Look>> shown_;
  Exercise exercise_{{.questions = 40,
                      .answers = 120,
                      .answersInAll = 120,
                      .picturedQuestions = true,
                      .picturedAnswers = true}};
};

/// As small as buckets are drawn, at which their names are still 22 pixels high.
constexpr float kSmallestBucket = 0.8f;

/// Lays out `content`, shrinks it to fit the scroll view around it, though not below `smallest`,
/// and scrolls the view back to its start.
void ShowFromStart(const Ref<Object>& content, float smallest = 1);

/// How much wider `holder` must be for its label "NameTxt" to show its name whole, wrapped between
/// words within the label's height, at the label's smallest size.
float WidthForName(const Ref<Object>& holder);

/// Puts a token or a bucket under `parent` where it is, at the size it has there.
void PutInto(const Ref<Object>& object, const Ref<Object>& parent);

/// Shows the hidden label "NameTxt" or picture "NameImg" under `holder`.
void ShowName(const Ref<Object>& holder, const std::string& text);
void ShowName(const Ref<Object>& holder, const Sprite& picture);

}  // namespace activities
