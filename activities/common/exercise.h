#pragma once

#include "activities/common/activity.h"

namespace activities {

using content::ExerciseAnswers;
using content::ExerciseQuestions;

struct QuestionWithAnswers : ExerciseQuestions {
  std::vector<ExerciseAnswers> answers;
};

inline bool HasText(const content::Text& text) { return text && !text->empty(); }

/// The exercise that the host asked for, as a member of a template's manager. Its scene must hold
/// the "content-card" prefab.
class Exercise {
 public:
  /// Says why a question cannot be played, or nothing when it can.
  using Objection = std::function<std::string(const QuestionWithAnswers&)>;

  /// Reads the playable questions through fresh repositories; the others are skipped with a log
  /// line. When it returns none, the log says why and the child is looking at the content card, so
  /// all the caller need do is stop.
  std::vector<QuestionWithAnswers> Load(App& app, const Objection& objection = {});

 private:
  std::vector<QuestionWithAnswers> Read(App& app, const Objection& objection);

  int exerciseID = 0;
  std::optional<content::DataRepository<ExerciseQuestions>> exerciseQuestionsRepo;
  std::optional<content::DataRepository<ExerciseAnswers>> exerciseAnswersRepo;
};

/// Covers everything with the news that the exercise cannot be opened, and a way back to the host.
class ContentCard final : public Activity {
 public:
  Ref<Object> card;

  /// `why` goes to the log.
  static void Show(App& app, std::string_view why);

  void Declare(Members& members) override {
    FIELDS(card);
    HANDLERS(BackToVesk);
  }
};

}  // namespace activities
