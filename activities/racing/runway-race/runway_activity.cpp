#include "activities/common/exercise.h"
#include "activities/common/looks.h"
#include "activities/racing/common/race.h"
#include "engine/text/unicode.h"

namespace activities {
namespace {

constexpr char kRight[] = "True", kWrong[] = "False";

/// The race on the questions of the host's exercise.
class RunwayActivity final : public Race {
 public:
  RunwayActivity() : Race(kCarNames) {}

  Ref<Object> questionAnswerTemplate;
  Ref<Object> bottomBorder;  ///< Holds the questions and nothing else.
  Ref<Object> questionrestrictionObject;
  Ref<Object> reviewQuestionTemplate, resultReviewContainer;
  Sprite rightSprite, wrongSprite;

  void SelectPlayerCar() { DressPlayer(choice.Select(Selected())); }
  void CheckAnswer();

  void Validate() const override {
    Race::Validate();
    Require(questionAnswerTemplate->Child("AnswerPanel")->ChildCount() == kSlots,
            "a question has twelve places for answers");
  }

  void Declare(Members& members) override {
    Race::Declare(members);
    FIELDS(questionAnswerTemplate, bottomBorder, questionrestrictionObject, reviewQuestionTemplate,
           resultReviewContainer, rightSprite, wrongSprite);
    HANDLERS(SelectPlayerCar, CheckAnswer);
  }

 private:
  void Start() override;
  void AskFirstQuestion() override;
  void CloseQuestions() override;
  void ListAnswers() override;

  /// Skips a question with no answers.
  static Exercise::Objection Objection();
  void PopulateQuestion(const QuestionWithAnswers& question);
  static void PopulateAnswers(const QuestionWithAnswers& question, Object& answerPanel);
  void JumpToNextQuestion();

  static constexpr int kSlots = 12;  ///< For answers, on a question's screen.
  Exercise exercise{
      {.questions = 100, .answers = kSlots, .textAnswers = true, .picturedQuestions = true}};
  CarChoice choice;
  int noOfQuestions = 0;
  int noOfQuestionCounter = 0;  ///< The number of the question on screen.
  std::vector<std::string> registeredAnswerList, registeredAnswerStatusList;
};

void RunwayActivity::Start() {
  Race::Start();
  const auto questions = exercise.Load(app(), Objection());
  for (const auto& question : questions) PopulateQuestion(question);
  noOfQuestions = bottomBorder->ChildCount();
}

Exercise::Objection RunwayActivity::Objection() {
  return [](const QuestionWithAnswers& question) -> std::string {
    return question.answers.empty() ? "it has no answers" : "";
  };
}

void RunwayActivity::PopulateQuestion(const QuestionWithAnswers& question) {
  const Ref<Object> screen = questionAnswerTemplate->Clone(bottomBorder);
  const Ref<Object> panel = screen->Child("QuestionPanel");
  panel->Child<Label>("QuestionNoPanel/QuestionNoTxt ")->text =
      std::to_string(bottomBorder->ChildCount());

  const bool pictured = HasText(question.ImagePath);
  const Ref<Object> shown = panel->Child(pictured ? "QuestionImg" : "QuestionTxt");
  shown->SetActive(true);
  if (pictured) {
    shown->Get<Image>()->sprite = exercise.Picture(question.ImagePath);
  } else {
    shown->Get<Label>()->text = question.Question.value_or("");
  }

  PopulateAnswers(question, *screen->Child("AnswerPanel"));
  screen->SetActive(false);
}

// An answer that reads as a right one is right too, in the race and in the review.
void RunwayActivity::PopulateAnswers(const QuestionWithAnswers& question, Object& answerPanel) {
  const auto& answers = question.answers;
  Log("{} answers", answers.size());
  const std::vector<bool> right = RightAsRead(question);
  for (int i = 0; i < std::ssize(answers); ++i) {
    const Ref<Object> slot = answerPanel.Child(i);
    slot->Child<Label>("AnswerTxt")->text = answers[i].Answer.value_or("");
    slot->Child<Label>("AnswerStatusTxt")->text = right[i] ? kRight : kWrong;
    slot->SetActive(true);
  }
  // Every slot takes the room that the longest answer needs, wrapped between its words at the
  // smallest size, in as few rows as show every answer whole. The panel is the room below the
  // racers: past it, the answers take as many rows as it holds, and one too long ends in an
  // ellipsis.
  const Ref<Layout> layout = answerPanel.Get<Layout>();
  const Vec2 room = answerPanel.Size() - 2.f * layout->padding, slot = answerPanel.Child(0)->Size();
  const int count = static_cast<int>(answers.size());
  const int mostRows =
      std::max(1, static_cast<int>((room.y + layout->spacing.y) / (slot.y + layout->spacing.y)));
  for (int rows = 1; rows <= mostRows; ++rows) {
    const int columns = (count + rows - 1) / rows;
    const Vec2 most = (room - layout->spacing * Vec2(columns - 1, rows - 1)) / Vec2(columns, rows);
    if (most.x < slot.x && rows < mostRows) continue;  // No slot is narrower than the template's.
    Vec2 cell = slot;
    bool whole = true;
    for (int i = 0; i < count; ++i) {
      const Ref<Label> label = answerPanel.Child(i)->Child<Label>("AnswerTxt");
      const Vec2 margins = slot - label->object->Size();
      const auto needed =
          label->FittingSize(most - margins, Fit::fewestLines, Label::At::minFontSize);
      whole = whole && needed;
      cell = glm::max(cell, needed.value_or(most - margins) + margins);
    }
    if (whole || rows == mostRows) {
      layout->columns = columns;
      layout->cell = glm::min(cell, most);
      return;
    }
  }
}

void RunwayActivity::AskFirstQuestion() {
  questionrestrictionObject->SetActive(false);
  awaitsAnswer = true;
  JumpToNextQuestion();
}

void RunwayActivity::JumpToNextQuestion() {
  if (noOfQuestionCounter >= noOfQuestions) {
    StartRoutine(GameOver());
    return;
  }
  if (noOfQuestionCounter >= 1) bottomBorder->Child(noOfQuestionCounter - 1)->SetActive(false);
  bottomBorder->Child(noOfQuestionCounter++)->SetActive(true);
}

void RunwayActivity::CloseQuestions() {
  // Over the last question's answers, however many rows they take.
  if (noOfQuestions > 0) {
    const Ref<Object> answers = bottomBorder->Child(noOfQuestions - 1)->Child("AnswerPanel");
    const Vec2 cover = questionrestrictionObject->Size();
    questionrestrictionObject->SetSize({cover.x, std::max(cover.y, answers->Size().y + 5)});
  }
  questionrestrictionObject->SetActive(true);
}

void RunwayActivity::CheckAnswer() {
  if (!std::exchange(awaitsAnswer, false)) return;
  const std::string& status = Selected()->Child<Label>("AnswerStatusTxt")->text;
  const bool right = status == kRight, last = noOfQuestionCounter == noOfQuestions;
  Reward(right, last);
  if (right) Log("Question {} of {} answered right", noOfQuestionCounter, noOfQuestions);
  registeredAnswerList.push_back(Selected()->Child<Label>("AnswerTxt")->text);
  registeredAnswerStatusList.push_back(status);
  JumpToNextQuestion();
  // The next question is up already, and a finger that bounces must not answer it unread.
  if (!last) After(kAnswerPause, [this] { awaitsAnswer = true; });
}

void RunwayActivity::ListAnswers() {
  for (int i = 0; i < noOfQuestions; ++i) {
    const Ref<Object> entry = reviewQuestionTemplate->Clone(resultReviewContainer);
    entry->Child<Label>("QuestionNumber")->text = std::to_string(i + 1);
    entry->Child<Label>("QuestionTxt")->text =
        bottomBorder->Child(i)->Child<Label>("QuestionPanel/QuestionTxt")->text;
    entry->Child<Label>("AnswerTxt")->text = registeredAnswerList.at(i);
    entry->Child<Image>("QuestionStatusImg")->sprite =
        registeredAnswerStatusList.at(i) == kRight ? rightSprite : wrongSprite;
  }
}

class Plane_Quiz final : public Racer {
 public:
  Plane_Quiz() : Racer({1, 0}) {}
};

class FinishLine_Runway final : public FinishLine {
 public:
  FinishLine_Runway() : FinishLine(kPlayerCarTag) {}
};

}  // namespace

REGISTER(RunwayActivity);
REGISTER(Plane_Quiz);
REGISTER(FinishLine_Runway);

}  // namespace activities
