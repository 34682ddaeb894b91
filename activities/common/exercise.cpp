/*
 * Reads an exercise's questions, answers and pictures from the database and returns those that can
 * be played. Load and Reload share one path: Read fetches the rows and checks them against the
 * activity's limits, ReadPictures settles what each row can show, and the activity's own objection
 * then drops single questions. A breach of a limit refuses the whole exercise. Errors end at the
 * content card, and the caller gets an empty list.
 */
#include "activities/common/exercise.h"

#include <fmt/ranges.h>

#include "engine/text/unicode.h"

namespace activities {

using content::Where;

// Counts letters rather than bytes, so a cut cannot split a character. Trimming comes before the
// ellipsis: "the cat sat" cut to 4 letters gives "the…", with no space left before the mark.
std::string Shortened(std::string_view text, size_t letters) {
  const auto all = SplitLetters(ValidUtf8(text));
  if (all.size() <= letters) return ValidUtf8(text);
  return fmt::format("{}…",
                     Trim(fmt::format("{}", fmt::join(all.begin(), all.begin() + letters, ""))));
}

namespace {

/// The end of a path, where the file's name is, short enough to be quoted on the content card.
std::string EndOf(std::string_view path, size_t letters) {
  const auto all = SplitLetters(ValidUtf8(path));
  if (all.size() <= letters) return ValidUtf8(path);
  return fmt::format("…{}", fmt::join(all.end() - letters, all.end(), ""));
}

}  // namespace

// A question without words is named by its place, as in "question 3". Pass `first` where the name
// opens a sentence, for the capital letter.
std::string Named(const QuestionWithAnswers& question, bool first) {
  const std::string words = question.Question.value_or("");
  if (Blank(words)) return fmt::format("{}uestion {}", first ? 'Q' : 'q', question.place);
  return fmt::format("{}he question \"{}\"", first ? 'T' : 't', Shortened(words, 40));
}

REGISTER(ContentCard);

// `why` goes to the log and `advice` to the card. Without advice the reason's label is hidden and
// the card shows alone. The running scene must hold a ContentCard.
void ContentCard::Show(App& app, std::string_view why, std::string_view advice) {
  Log("The exercise cannot be opened: {}", why);
  const Ref<ContentCard> shown = app.scene.Find<ContentCard>();
  shown->card->SetActive(true);
  const Ref<Object> reason = shown->card->Child("Card/Reason");
  reason->SetActive(!advice.empty());
  reason->Get<Label>()->text = std::string(advice);
}

std::vector<QuestionWithAnswers> Exercise::Load(App& app, const Objection& objection) {
  return Load(app, objection, true);
}

// Keeps the exercise id, the repositories and the pictures already loaded, but reads the rows
// again. Before any Load has set up the repositories it acts as Load does.
std::vector<QuestionWithAnswers> Exercise::Reload(App& app, const Objection& objection) {
  return Load(app, objection, !exerciseQuestionsRepo);
}

// An empty result means that the content card is already showing, so a caller has only to stop.
// Unplayable brings advice for the card; any other Error is logged without it.
std::vector<QuestionWithAnswers> Exercise::Load(App& app, const Objection& objection,
                                                bool fresh) try {
  auto questions = Read(app, objection, fresh);
  if (questions.empty()) throw Error("exercise {} has no question that can be played", exerciseID);
  return questions;
} catch (const Unplayable& fault) {
  ContentCard::Show(app, fault.what(), fault.advice);
  return {};
} catch (const Error& fault) {
  ContentCard::Show(app, fault.what());
  return {};
}

std::vector<QuestionWithAnswers> Exercise::Read(App& app, const Objection& objection, bool fresh) {
  if (fresh) {
    try {
      exerciseID = ParseInt(app.prefs.GetString(Utility::argumentsGameId));
    } catch (const Error& fault) {
      // The parser's message completes this sentence: the exercise id "seven" is not a whole
      // number.
      throw Error("the exercise id {}", fault.what());
    }
    exerciseQuestionsRepo.emplace(app);
    exerciseAnswersRepo.emplace(app);
  }

  // One row past a limit is read, to learn that there is more.
  const auto records = exerciseQuestionsRepo->GetAll(
      Where(&ExerciseQuestions::ExerciseId, exerciseID), limits_.questions + 1);
  // The last record is then the first one left out: with a limit of 20 the message quotes the Id
  // of the 21st.
  if (records.size() > limits_.questions) {
    throw Unplayable(fmt::format("it has more than {0} questions: question Id {1} and those after "
                                 "it are left out, as this activity plays at most {0}",
                                 limits_.questions, records.back().Id),
                     fmt::format("It has more than {} questions. This activity plays up to {}: "
                                 "please split it into smaller exercises.",
                                 limits_.questions, limits_.questions));
  }

  std::vector<QuestionWithAnswers> questions;
  size_t answersInAll = 0;
  for (const auto& record : records) {
    // The place counts from 1 over the rows as read, before any are skipped, so the third question
    // stays "question 3" even if the second is dropped.
    QuestionWithAnswers question{record, {}, static_cast<int>(questions.size()) + 1};
    if (limits_.textQuestions && Blank(record.Question.value_or(""))) {
      throw Unplayable(fmt::format("question Id {} has no words, and this activity shows its "
                                   "questions as words",
                                   record.Id),
                       fmt::format("{} has no words. This activity shows its questions as words: "
                                   "please write one.",
                                   Named(question, true)));
    }
    question.answers = ReadAnswers(question);
    answersInAll += question.answers.size();
    // Checked after each question's answers, so an oversized exercise is refused before any
    // picture is loaded. With a limit of 100, 95 answers and then 8 more stop at the question that
    // brought the 8.
    if (answersInAll > limits_.answersInAll) {
      throw Unplayable(
          fmt::format("it has more than {0} answers in all: those from question Id {1} on are "
                      "left out, as this activity shows at most {0}",
                      limits_.answersInAll, record.Id),
          fmt::format("It has more than {} answers in all. This activity shows up to {}: please "
                      "split it into smaller exercises.",
                      limits_.answersInAll, limits_.answersInAll));
    }
    questions.push_back(std::move(question));
  }
  // Runs before the objections, which therefore see questions whose broken pictures are already
  // cleared. It also means that a question the objection would have skipped can still refuse the
  // exercise here.
  ReadPictures(app, questions);

  std::vector<QuestionWithAnswers> playable;
  for (QuestionWithAnswers& question : questions) {
    // An empty reason keeps the question, as does having no objection at all.
    const std::string why = objection ? objection(question) : "";
    if (why.empty()) {
      playable.push_back(std::move(question));
    } else {
      Log("Question Id {} is skipped: {}", question.Id, why);
    }
  }
  return playable;
}

std::vector<ExerciseAnswers> Exercise::ReadAnswers(const QuestionWithAnswers& question) {
  const size_t most = limits_.answers;
  // With a limit of 4, five rows are asked for and a fifth refuses the exercise. With
  // `onlyFirstAnswers` just four are, so the check below cannot fire and further answers are
  // passed over silently.
  auto answers = exerciseAnswersRepo->GetAll(
      Where(&ExerciseAnswers::ExerciseQuestionId, question.Id), most + !limits_.onlyFirstAnswers);
  if (answers.size() > most) {
    throw Unplayable(
        fmt::format("question Id {0} has more than {1} answers: answer Id {2} and those "
                    "after it are left out, as this activity shows at most {1}",
                    question.Id, most, answers.back().Id),
        fmt::format("{} has more than {} answers. This activity shows up to {}: please give it "
                    "fewer.",
                    Named(question, true), most, most));
  }
  if (!limits_.textAnswers) return answers;
  for (const ExerciseAnswers& answer : answers) {
    if (!Blank(answer.Answer.value_or(""))) continue;
    throw Unplayable(fmt::format("answer Id {} of question Id {} has no words, and this activity "
                                 "shows its answers as words",
                                 answer.Id, question.Id),
                     fmt::format("An answer to {} has no words. This activity shows its answers "
                                 "as words: please write one for it.",
                                 Named(question)));
  }
  return answers;
}

// Works in three passes: gather what the activity will show, load the new pictures in one call,
// then judge each row. A broken picture beside words is cleared in the caller's question; a row
// left with nothing to show refuses the exercise.
void Exercise::ReadPictures(App& app, std::vector<QuestionWithAnswers>& questions) {
  // What a row shows as words or a picture.
  struct Shown {
    // These references point into `questions`, so neither that list nor its answers may grow or
    // move while `shown` is in use.
    const QuestionWithAnswers& question;
    const ExerciseAnswers* answer;  ///< Null for the question itself.
    bool match;
    const content::Text& words;
    content::Text& picture;
  };
  std::vector<Shown> shown;
  size_t answers = 0;
  for (QuestionWithAnswers& question : questions) {
    if (limits_.picturedQuestions)
      shown.push_back({question, nullptr, false, question.Question, question.ImagePath});
    for (ExerciseAnswers& answer : question.answers) {
      // The count runs over the whole exercise, not per question. With `ownPictures` 3 and two
      // answers to each question, the first question's two and the second's first are passed over,
      // and are not checked for words or a picture either.
      if (answers++ < limits_.ownPictures) continue;
      if (limits_.picturedAnswers)
        shown.push_back({question, &answer, false, answer.Answer, answer.ImagePath});
      if (limits_.picturedMatches)
        shown.push_back({question, &answer, true, answer.MatchingAnswer, answer.MatchingImagePath});
    }
  }

  std::vector<content::Text> paths;
  for (const Shown& one : shown) {
    // Pictures that failed are remembered too, as null sprites, so a Reload does not try them
    // again.
    if (HasText(one.picture) && !pictures_.contains(*one.picture)) paths.push_back(one.picture);
  }
  // Sorting puts equal paths side by side, which `unique` needs to drop every duplicate.
  std::ranges::sort(paths);
  paths.erase(std::ranges::unique(paths).begin(), paths.end());
  const auto sprites = Utility::LoadSpritesFromPersistent(app, paths);
  // Sprites are matched to paths by index. Every path gathered above now has an entry, which the
  // `at` below relies on.
  for (size_t i = 0; i < paths.size(); ++i) pictures_[*paths[i]] = sprites[i];

  for (const Shown& one : shown) {
    const bool words = !Blank(one.words.value_or(""));
    const bool broken = HasText(one.picture) && !pictures_.at(*one.picture);
    if (broken && words) one.picture.reset();
    if (words || (HasText(one.picture) && !broken)) continue;

    const std::string row =
        one.answer ? fmt::format("answer Id {} of question Id {}", one.answer->Id, one.question.Id)
                   : fmt::format("question Id {}", one.question.Id);
    const std::string who =
        one.answer ? "An answer to " + Named(one.question) : Named(one.question, true);
    const char* of = one.match ? " for its match" : "";
    // No words and not broken means that the row names no picture at all.
    if (!broken) {
      throw Unplayable(fmt::format("{} has neither words nor a picture{}", row, of),
                       fmt::format("{} has neither words nor a picture{}: please give it one or "
                                   "the other.",
                                   who, of));
    }
    throw Unplayable(
        fmt::format("{} has no words{}, and its picture {} cannot be shown", row, of, *one.picture),
        fmt::format("{} has no words{}, and the picture \"{}\" cannot be shown: please check the "
                    "file, or give it words.",
                    who, of, EndOf(*one.picture, 50)));
  }
}

// Loads nothing. Null stands both for a path that ReadPictures never gathered and for a picture
// that could not be loaded.
Sprite Exercise::Picture(const content::Text& path) const {
  const auto read = pictures_.find(path.value_or(""));
  return read != pictures_.end() ? read->second : nullptr;
}

}  // namespace activities
