#include "activities/common/countdown.h"
#include "activities/common/looks.h"
#include "activities/words/common/word_games.h"
#include "activities/words/word-shooter/ray_cast_shooter.h"
#include "activities/words/word-shooter/word_shooter_screens.h"

namespace activities::words {

/// A quiz whose answers are targets: the first one that the ball hits decides the question.
class WordShooter final : public WordShooterScreens, public Countdown {
 public:
  static inline Ref<WordShooter> Instance;

  float mediumTimeValue = 0, hardTimeValue = 0;
  Ref<Object> clock, questionPanel, answerPanel, answersPrefab, allBalls, particleEffect;
  Ref<Object> leftWall, rightWall, topWall;
  Ref<Label> achievedTxt;
  Sprite rightImg, wrongImg;
  AudioClip nextquestionAudioClip, wrongAnswerAudioClip, rightAnswerAudioClip, nextRoundClip;
  AudioClip tryAgainClip, goodJobClip;

  void Declare(Members& members) override {
    WordShooterScreens::Declare(members);
    Countdown::Declare(members);
    FIELDS(mediumTimeValue, hardTimeValue, clock, questionPanel, answerPanel, answersPrefab,
           allBalls, particleEffect, leftWall, rightWall, topWall, achievedTxt, rightImg, wrongImg,
           nextquestionAudioClip, wrongAnswerAudioClip, rightAnswerAudioClip, nextRoundClip,
           tryAgainClip, goodJobClip);
    HANDLERS(SelectLevel, CloseInstruction, RingPressed, NextLevel, PlayAgain, CloseResults);
  }

 private:
  enum Level { kEasy, kMedium, kHard };
  enum class Phase { between, instructions, aiming, results };

  static RayCastShooter& Shooter() { return *RayCastShooter::Instance; }

  /// Whether the game was in `from`: of many quick presses, only the first finds it so.
  bool Leave(Phase from) {
    if (phase_ != from) return false;
    phase_ = Phase::between;
    return true;
  }

  void Awake() override { Instance = this; }

  void Start() override {
    WordShooterScreens::Start();
    AdjustWithScreenResolution();
    Shooter().targetHit.Subscribe(this, &WordShooter::CheckAnswer);
  }

  void Update() override {
    if (Clock(app().time.delta) && Leave(Phase::aiming)) StartRoutine(TimeOut());
  }

  void AdjustWithScreenResolution() {
    const Vec2 corner = app().stage.GetView().Bounds().max;
    leftWall->SetPosition({corner.x, leftWall->Position().y});
    rightWall->SetPosition({-corner.x, rightWall->Position().y});
    topWall->SetPosition({topWall->Position().x, corner.y});
  }

  // --- Setting up a game.

  void SelectLevel(const std::string& isLevelState) {
    constexpr std::array kNames{"Easy", "Medium", "Hard"};
    const auto name = std::ranges::find(kNames, isLevelState);
    if (name == kNames.end()) return Log("Invalid level selected! Pls select the valid level.");
    level = name - kNames.begin();
    GoToGamePlayCanvas();
  }

  void GoToGamePlayCanvas() {
    levelSelection->SetEnabled(false);
    gamePlay->SetEnabled(true);
    PopulateSentence();
    if (questionsList.empty()) return;
    questionNo = wrongCount = 0;
    ShowQuestion();
    BallsInBag();
    phase_ = Phase::instructions;
    StartRoutine(Instructionpopup());
  }

  void PopulateSentence() {
    const auto objection = NeedsRightAnswerWithin(answersPrefab->ChildCount());
    for (const auto& question : exercise_.Load(app(), objection)) {
      questionsList.push_back(question.Question.value_or(""));
      const Ref<Object> group = answersPrefab->Clone(answerPanel);
      group->SetActive(false);
      PopulateAnswers(group, question);
    }
  }

  /// A target that reads as a right one is right too.
  static void PopulateAnswers(Ref<Object> group, const QuestionWithAnswers& question) {
    const auto& answers = question.answers;
    const std::vector<bool> right = RightAsRead(question);
    const float widest = ClosestPlaces(*group) - kApart;
    for (int i = 0; i < group->ChildCount(); ++i) {
      const Ref<Object> target = group->Child(i);
      target->SetActive(i < std::ssize(answers));
      if (!target->Active()) continue;
      target->Child<Label>("Answer")->text = *answers[i].Answer;
      target->Child<Label>("CorrectAnswer")->text = right[i] ? "True" : "False";
      FitToAnswer(target, widest);
    }
  }

  /// How near the places of two targets of `group` are, the most that a target may be across if
  /// it is to stay clear of the others wherever the shuffle puts them.
  static float ClosestPlaces(const Object& group) {
    float closest = TextBlock::kEndless;
    for (const auto& one : group.ChildList()) {
      for (const auto& other : group.ChildList()) {
        if (one != other)
          closest = std::min(closest, glm::distance(one->LocalPosition(), other->LocalPosition()));
      }
    }
    return closest;
  }

  /// Grows a target whose answer would not read whole on its face, wrapped between its words into
  /// the roundest box at the smallest size, but to no more than `widest` across. Its answer then
  /// takes that shape as large as the face holds, each line within the face across its middle,
  /// and is set as large as that allows.
  static void FitToAnswer(const Ref<Object>& target, float widest) {
    const Ref<Label> answer = target->Child<Label>("Answer");
    const Vec2 needed =
        answer->FittingSize(Vec2(TextBlock::kEndless), Fit::roundest, Label::At::minFontSize)
            .value_or(answer->object->Size());
    const float across = answer->Across(needed.x, Label::At::minFontSize);
    // The face is the pale disc inside the target's ring.
    const float face = kFace * target->Size().x,
                growth = std::clamp(across / face, 1.f, std::max(1.f, widest / target->Size().x));
    target->SetSize(target->Size() * growth);
    target->Get<CircleCollider>()->radius *= growth;
    answer->object->SetSize(needed * (face * growth / across));
  }

  void BallsInBag() {
    for (int i = 0; i < allBalls->ChildCount(); ++i) allBalls->Child(i)->SetActive(i < Total());
  }

  void CloseInstruction() {
    if (Leave(Phase::instructions)) StartRoutine(BeginAfterInstruction());
  }

  Routine BeginAfterInstruction() {
    co_await CloseInstructionPopup();
    AllowAiming();
  }

  // --- A question.

  int Total() const { return questionsList.size(); }

  void ShowQuestion() {
    const Ref<Object> group = answerPanel->Child(questionNo);
    ShuffledTiles(group->Children());
    group->SetActive(true);
    questionPanel->Child<Label>(0)->text = questionsList[questionNo];
  }

  void ShuffledTiles(const std::vector<Ref<Object>>& targets) {
    std::vector<Vec2> places;
    for (const auto& target : targets) places.push_back(target->LocalPosition());
    app().random.Shuffle(places);
    for (size_t i = 0; i < targets.size(); ++i) targets[i]->SetLocalPosition(places[i]);
  }

  void AllowAiming() {
    phase_ = Phase::aiming;
    Shooter().Reload();
    if (level == kEasy) return;
    StartClock(level == kMedium ? mediumTimeValue : hardTimeValue);
    clockTxt->text = FormatClock(currentTimeValue);
    clock->SetActive(true);
  }

  /// A press on the ring allows aiming at any time. Only a question still open takes the shot as
  /// its answer, and after a hit the ball is gone until the next question.
  void RingPressed() { Shooter().isRingPressed = true; }

  void CheckAnswer(Ref<Object> target) {
    if (!Leave(Phase::aiming)) return;
    StopClock();
    if (questionNo < allBalls->ChildCount()) allBalls->Child(questionNo)->SetActive(false);

    const bool right = target->Child<Label>("CorrectAnswer")->text == "True";
    PlaySound(right ? rightAnswerAudioClip : wrongAnswerAudioClip);
    if (right) {
      // In the target's group, so that they are cleared away with it.
      for (int i = 0; i < 3; ++i) particleEffect->Clone(target->Parent(), target->Position());
      target->Destroy();
    } else {
      ++wrongCount;
      tween::ShakePosition(target, 0.2f, Vec2(50), 50, 90);
    }
    After(0.5f, [this, right] { PlaySound(right ? goodJobClip : tryAgainClip); });
    StartRoutine(ShowVerdict(right ? rightImg : wrongImg));
  }

  Routine ShowVerdict(Sprite banner) {
    co_await RightWorngAnimations(banner);
    JumpToNextQuestion();
  }

  Routine TimeOut() {
    clock->SetActive(false);
    Shooter().Withdraw();
    PlaySound(wrongAnswerAudioClip);
    co_await TimesUpAnimations();
    ++wrongCount;
    JumpToNextQuestion();
  }

  void JumpToNextQuestion() {
    Log("{}", Total());
    if (questionNo + 1 >= Total()) return ShowResults();
    PlaySound(nextquestionAudioClip);
    answerPanel->Child(questionNo++)->SetActive(false);
    ShowQuestion();
    tween::PunchScale(questionPanel->Child(0), Vec2(0.3f), 0.8f, 1, 1);
    AllowAiming();
  }

  // --- The results.

  void ShowResults() {
    phase_ = Phase::results;
    StartRoutine(ResultsAnimations(level == kHard));
    clock->SetActive(false);
    PlaySound(winningAudioClip);
    achievedTxt->text = std::to_string(Total() - wrongCount);
  }

  /// Closes the results. False when they are closing already.
  bool CloseResultsThen(std::function<void()> then) {
    if (!Leave(Phase::results)) return false;
    StartRoutine(ClosingResults(std::move(then)));
    return true;
  }

  Routine ClosingResults(std::function<void()> then) {
    co_await CloseResultsAnimations();
    then();
  }

  /// Closes the results and clears the field for another game.
  bool LeaveResults(std::function<void()> then) {
    if (!CloseResultsThen(std::move(then))) return false;
    questionsList.clear();
    answerPanel->DestroyChildren();
    return true;
  }

  void NextLevel() {
    if (!LeaveResults([this] { GoToGamePlayCanvas(); })) return;
    PlaySound(nextRoundClip);
    ++level;
  }

  void PlayAgain() {
    LeaveResults([this] { GoToLevelSelection(); });
  }

  /// Only closes them: the last question stays on the field, where a shot decides nothing, and
  /// Home and the host button lead on.
  void CloseResults() {
    CloseResultsThen([] {});
  }

  // A ball in the tray for each question, and a question's first four answers stand as its
  // targets; the others are never used.
  static constexpr float kFace = 0.74f;  // Of a target's width, less a margin.
  static constexpr float kApart = 8;     // Between the rings of two targets.

  Exercise exercise_{{.questions = 30,
                      .answers = 4,
                      .onlyFirstAnswers = true,
                      .textAnswers = true,
                      .textQuestions = true}};
  std::vector<std::string> questionsList;
  int questionNo = 0, wrongCount = 0, level = kEasy;
  Phase phase_ = Phase::between;
};

REGISTER(WordShooter);

}  // namespace activities::words
