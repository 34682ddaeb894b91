#include "activities/common/exercise.h"

namespace activities {

using content::Where;

REGISTER(ContentCard);

void ContentCard::Show(App& app, std::string_view why) {
  Log("The exercise cannot be opened: {}", why);
  app.scene.Find<ContentCard>()->card->SetActive(true);
}

std::vector<QuestionWithAnswers> Exercise::Load(App& app, const Objection& objection) try {
  auto questions = Read(app, objection);
  Require(!questions.empty(), "it has no question that can be played");
  return questions;
} catch (const Error& fault) {
  ContentCard::Show(app, fault.what());
  return {};
}

std::vector<QuestionWithAnswers> Exercise::Read(App& app, const Objection& objection) {
  exerciseID = ParseInt(app.prefs.GetString(Utility::argumentsGameId));
  exerciseQuestionsRepo.emplace(app);
  exerciseAnswersRepo.emplace(app);

  std::vector<QuestionWithAnswers> playable;
  for (const auto& record :
       exerciseQuestionsRepo->GetAll(Where(&ExerciseQuestions::ExerciseId, exerciseID))) {
    QuestionWithAnswers question{record, exerciseAnswersRepo->GetAll(Where(
                                             &ExerciseAnswers::ExerciseQuestionId, record.Id))};
    const std::string why = objection ? objection(question) : "";
    if (why.empty()) {
      playable.push_back(std::move(question));
    } else {
      Log("Question {} is skipped: {}", record.Id, why);
    }
  }
  return playable;
}

}  // namespace activities
