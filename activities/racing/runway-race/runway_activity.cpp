#include "activities/common/exercise.h"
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
  static void PopulateAnswers(const std::vector<ExerciseAnswers>& answers, Object& answerPanel);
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

  PopulateAnswers(question.answers, *screen->Child("AnswerPanel"));
  screen->SetActive(false);
}

void RunwayActivity::PopulateAnswers(const std::vector<ExerciseAnswers>& answers,
                                     Object& answerPanel) {
  Log("{} answers", answers.size());
  for (int i = 0; i < std::ssize(answers); ++i) {
    const Ref<Object> slot = answerPanel.Child(i);
    slot->Child<Label>("AnswerTxt")->text = answers[i].Answer.value_or("");
    slot->Child<Label>("AnswerStatusTxt")->text = answers[i].CorrectAnswer ? kRight : kWrong;
    slot->SetActive(true);
  }
  // Every slot takes the room that the longest answer needs, wrapped between its words into as
  // few lines as a row of them leaves it, so that the rows stand clear of the racers.
  const Ref<Layout> layout = answerPanel.Get<Layout>();
  Vec2 cell = answerPanel.Child(0)->Size();
  const float room = answerPanel.Size().x - 2 * layout->padding.x;
  const int fit = static_cast<int>((room + layout->spacing.x) / (cell.x + layout->spacing.x));
  const int columns = std::clamp(static_cast<int>(answers.size()), 1, std::max(fit, 1));
  const float widest = (room - layout->spacing.x * (columns - 1)) / columns;
  for (int i = 0; i < std::ssize(answers); ++i) {
    const Ref<Object> slot = answerPanel.Child(i);
    const Ref<Label> label = slot->Child<Label>("AnswerTxt");
    const Vec2 margins = slot->Size() - label->object->Size();
    const auto needed = label->FittingSize({widest - margins.x, TextBlock::kEndless},
                                           Fit::fewestLines, Label::At::minFontSize);
    // A word wider than the widest slot takes all of it, and is cut short there.
    cell = glm::max(cell,
                    needed.value_or(Vec2(widest - margins.x, label->object->Size().y)) + margins);
  }
  layout->cell = cell;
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
