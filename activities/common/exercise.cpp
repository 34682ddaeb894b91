#include "activities/common/exercise.h"

#include <fmt/ranges.h>

#include "engine/text/unicode.h"

namespace activities {

using content::Where;

std::string Shortened(std::string_view text, size_t letters) {
  const auto all = SplitLetters(ValidUtf8(text));
  if (all.size() <= letters) return ValidUtf8(text);
  return fmt::format("{}…",
                     Trim(fmt::format("{}", fmt::join(all.begin(), all.begin() + letters, ""))));
}

REGISTER(ContentCard);

void ContentCard::Show(App& app, std::string_view why, std::string_view advice) {
  Log("The exercise cannot be opened: {}", why);
  const Ref<ContentCard> shown = app.scene.Find<ContentCard>();
  shown->card->SetActive(true);
  const Ref<Object> reason = shown->card->Child("Card/Reason");
  reason->SetActive(!advice.empty());
  reason->Get<Label>()->text = std::string(advice);
}

std::vector<QuestionWithAnswers> Exercise::Load(App& app, const Objection& objection) try {
  auto questions = Read(app, objection);
  if (questions.empty()) throw Error("exercise {} has no question that can be played", exerciseID);
  return questions;
} catch (const Unplayable& fault) {
  ContentCard::Show(app, fault.what(), fault.advice);
  return {};
} catch (const Error& fault) {
  ContentCard::Show(app, fault.what());
  return {};
}

std::vector<QuestionWithAnswers> Exercise::Read(App& app, const Objection& objection) {
  const std::string id = app.prefs.GetString(Utility::argumentsGameId);
  const auto number = TryParse<int>(id);
  if (!number) throw Error("the exercise id \"{}\" is not a whole number", id);
  exerciseID = *number;
  exerciseQuestionsRepo.emplace(app);
  exerciseAnswersRepo.emplace(app);

  // One row past a limit is read, to learn that there is more.
  const auto records = exerciseQuestionsRepo->GetAll(
      Where(&ExerciseQuestions::ExerciseId, exerciseID), limits_.questions + 1);
  if (records.size() > limits_.questions) {
    throw Unplayable(fmt::format("it has more than {0} questions: question {1} and those after it "
                                 "are left out, as this activity plays at most {0}",
                                 limits_.questions, records.back().Id),
                     fmt::format("It has more than {} questions. This activity plays up to {}: "
                                 "please split it into smaller exercises.",
                                 limits_.questions, limits_.questions));
  }

  std::vector<QuestionWithAnswers> playable;
  size_t answersInAll = 0;
  for (size_t place = 1; const auto& record : records) {
    if (limits_.textQuestions && Blank(record.Question.value_or(""))) {
      throw Unplayable(fmt::format("question {} has no words, and this activity shows its "
                                   "questions as words",
                                   record.Id),
                       fmt::format("Question {} has no words. This activity shows its questions "
                                   "as words: please write one.",
                                   place));
    }
    ++place;
    QuestionWithAnswers question{record, ReadAnswers(record)};
    answersInAll += question.answers.size();
    if (answersInAll > limits_.answersInAll) {
      throw Unplayable(
          fmt::format("it has more than {0} answers in all: those from question {1} on are left "
                      "out, as this activity shows at most {0}",
                      limits_.answersInAll, record.Id),
          fmt::format("It has more than {} answers in all. This activity shows up to {}: please "
                      "split it into smaller exercises.",
                      limits_.answersInAll, limits_.answersInAll));
    }
    const std::string why = objection ? objection(question) : "";
    if (why.empty()) {
      playable.push_back(std::move(question));
    } else {
      Log("Question {} is skipped: {}", record.Id, why);
    }
  }
  return playable;
}

std::vector<ExerciseAnswers> Exercise::ReadAnswers(const ExerciseQuestions& question) {
  const size_t most = limits_.answers;
  auto answers = exerciseAnswersRepo->GetAll(
      Where(&ExerciseAnswers::ExerciseQuestionId, question.Id), most + !limits_.onlyFirstAnswers);
  if (answers.size() > most) {
    throw Unplayable(
        fmt::format("question {0} has more than {1} answers: answer {2} and those after "
                    "it are left out, as this activity shows at most {1}",
                    question.Id, most, answers.back().Id),
        fmt::format("The question \"{}\" has more than {} answers. This activity shows "
                    "up to {}: please give it fewer.",
                    Shortened(question.Question.value_or(""), 40), most, most));
  }
  if (!limits_.textAnswers) return answers;
  for (const ExerciseAnswers& answer : answers) {
    if (!Blank(answer.Answer.value_or(""))) continue;
    throw Unplayable(fmt::format("answer {} of question {} has no words, and this activity shows "
                                 "its answers as words",
                                 answer.Id, question.Id),
                     fmt::format("An answer to the question \"{}\" has no words. This activity "
                                 "shows its answers as words: please write one for it.",
                                 Shortened(question.Question.value_or(""), 40)));
  }
  return answers;
}

}  // namespace activities
