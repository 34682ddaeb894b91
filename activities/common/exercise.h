#pragma once

#include "activities/common/activity.h"

namespace activities {

using content::ExerciseAnswers;
using content::ExerciseQuestions;

struct QuestionWithAnswers : ExerciseQuestions {
  std::vector<ExerciseAnswers> answers;
  /// Its place among the exercise's questions, from 1, as the teacher counts them.
  int place = 0;
};

inline bool HasText(const content::Text& text) { return text && !text->empty(); }

/// The first `letters` letters of `text`, with an ellipsis where it goes on: short enough to be
/// quoted on the content card.
std::string Shortened(std::string_view text, size_t letters);

/// The question as the content card speaks of it: by its words, as the question "Fruit", or by
/// its place, as question 3, when it has none. `first` begins a sentence with it.
std::string Named(const QuestionWithAnswers& question, bool first = false);

/// How much of an exercise a template can show. An exercise that has more is refused with the
/// content card, which tells the teacher what to change, and is read no further than that.
struct ExerciseLimits {
  size_t questions = 30;
  /// Of one question.
  size_t answers = 12;
  /// Of all the questions together.
  size_t answersInAll = SIZE_MAX;
  /// Where the rules use only a question's first `answers`, the others are not read, and are no
  /// fault of the exercise.
  bool onlyFirstAnswers = false;
  /// The answers are shown as words, so an answer with none is refused.
  bool textAnswers = false;
  /// The questions are shown as words, so a question with none is refused.
  bool textQuestions = false;
  /// The questions, the answers or the answers' matches are shown as words or a picture, so one
  /// with neither is refused. A picture that cannot be shown is no picture: the row's words show
  /// in its place.
  bool picturedQuestions = false;
  bool picturedAnswers = false;
  bool picturedMatches = false;
  /// The first answers of the exercise, counted across its questions, that the template shows as
  /// pictures of its own, whatever they hold.
  size_t ownPictures = 0;
};

/// The exercise that the host asked for, as a member of a template's manager. Its scene must hold
/// the "content-card" prefab.
class Exercise {
 public:
  /// Says why a question cannot be played, or nothing when it can.
  using Objection = std::function<std::string(const QuestionWithAnswers&)>;

  explicit Exercise(ExerciseLimits limits = {}) : limits_(limits) {}
  const ExerciseLimits& Limits() const { return limits_; }
  ExerciseLimits& Limits() { return limits_; }

  /// Reads the playable questions through fresh repositories; the others are skipped with a log
  /// line. When it returns none, the log says why and the child is looking at the content card, so
  /// all the caller need do is stop.
  std::vector<QuestionWithAnswers> Load(App& app, const Objection& objection = {});
  /// The same, for a template that keeps the repositories for the scene's life: reads through
  /// those of the first load, for the exercise it read then.
  std::vector<QuestionWithAnswers> Reload(App& app, const Objection& objection = {});

  /// The picture at `path`, read with the exercise; null where it has none.
  Sprite Picture(const content::Text& path) const;

 private:
  std::vector<QuestionWithAnswers> Load(App& app, const Objection& objection, bool fresh);
  std::vector<QuestionWithAnswers> Read(App& app, const Objection& objection, bool fresh);
  std::vector<ExerciseAnswers> ReadAnswers(const QuestionWithAnswers& question);
  /// Reads the pictures that the template shows, side by side, as a board of photographs read one
  /// by one would keep the child waiting; those read before are kept. A row whose picture cannot
  /// be shown shows its words instead, and one that would then show nothing is refused.
  void ReadPictures(App& app, std::vector<QuestionWithAnswers>& questions);

  ExerciseLimits limits_;
  std::unordered_map<std::string, Sprite> pictures_;
  int exerciseID = 0;
  std::optional<content::DataRepository<ExerciseQuestions>> exerciseQuestionsRepo;
  std::optional<content::DataRepository<ExerciseAnswers>> exerciseAnswersRepo;
};

/// An exercise that the template cannot show, such as one too large: `what` goes to the log,
/// `advice` on the card.
struct Unplayable : Error {
  Unplayable(std::string_view what, std::string advice)
      : Error("{}", what), advice(std::move(advice)) {}
  std::string advice;
};

/// Covers everything with the news that the exercise cannot be opened, and a way back to the host.
class ContentCard final : public Activity {
 public:
  Ref<Object> card;

  /// `why` goes to the log, and `advice`, for the teacher, on the card.
  static void Show(App& app, std::string_view why, std::string_view advice = {});

  void Declare(Members& members) override {
    FIELDS(card);
    HANDLERS(BackToVesk);
  }
};

}  // namespace activities
