#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/storage/database.h"
#include "engine/ui/label.h"

namespace testing {

/// SQL that makes exercise `id` anew with `questions` (one or more) questions, "Question 1" and on.
/// The first has `answersOfFirst` (one or more) answers, "a1" and on, whose words its text lists
/// too; each other question has one answer, "yes", and says it. Only the first answer of a question
/// is right, and each answer's place in the order is its number.
constexpr int kFirstSizedQuestion = 500'001;

inline std::string SizedExercise(const std::string& id, int questions, int answersOfFirst) {
  constexpr int kFirst = kFirstSizedQuestion;
  const auto upTo = [](int last) {
    return fmt::format(
        "WITH RECURSIVE n(i) AS (VALUES (1) UNION ALL SELECT i + 1 FROM n WHERE i < "
        "{}) ",
        last);
  };
  return fmt::format(
      "DELETE FROM ExerciseAnswers WHERE ExerciseQuestionId IN "
      "(SELECT Id FROM ExerciseQuestions WHERE ExerciseId = {0});"
      "DELETE FROM ExerciseQuestions WHERE ExerciseId = {0};"
      "{1}INSERT INTO ExerciseQuestions (Id, ExerciseId, Question) SELECT {2} - 1 + i, {0}, "
      "'Question ' || i || ': ' || iif(i = 1, (SELECT group_concat('a' || i, ' ') FROM ({3}"
      "SELECT i FROM n)), 'yes') FROM n;"
      "{3}INSERT INTO ExerciseAnswers (ExerciseQuestionId, Answer, CorrectAnswer, CorrectOrder) "
      "SELECT {2}, 'a' || i, i = 1, i FROM n;"
      "INSERT INTO ExerciseAnswers (ExerciseQuestionId, Answer, CorrectAnswer, CorrectOrder) "
      "SELECT Id, 'yes', 1, 1 FROM ExerciseQuestions WHERE ExerciseId = {0} AND Id > {2}",
      id, upTo(questions), kFirst, upTo(answersOfFirst));
}

/// A row of a table of exercises of a size, each played in full or refused: its questions, the
/// answers of its first question, and whether the template plays it.
struct ExerciseSize {
  int questions, answers;
  bool plays;
  /// SQL run once the exercise is made, which gives it content that the template cannot show, and
  /// what the card's reason must then say.
  std::string spoil = {}, because = {};
  std::string Name() const {
    return fmt::format("{} questions, {} answers on the first{}", questions, answers,
                       spoil.empty() ? "" : ", spoilt: " + spoil);
  }
};

/// The sizes about a template's limits: the smallest, the largest that plays, one past each of
/// them, and huge ones.
inline std::vector<ExerciseSize> SizesAbout(int questions, int answers) {
  return {{1, 1, true},
          {questions, answers, true},
          {questions + 1, 1, false},
          {1, answers + 1, false},
          {2000, 1, false},
          {1, 10'000, false}};
}

/// A row for a template that shows its answers as words: an answer has a picture and no words.
inline const ExerciseSize kWordlessAnswer{
    1, 3, false,
    "UPDATE ExerciseAnswers SET Answer = ' ', ImagePath = '/a.png' WHERE Answer = 'a2'",
    "has no words"};

/// A row for a template that shows its questions as words: the second question of exercise `id`
/// has a picture, or none with `picture` empty, and no words.
inline ExerciseSize WordlessQuestion(const std::string& id, int questions, int answers, bool plays,
                                     const std::string& because,
                                     const std::string& picture = "/pictures/owl.png") {
  return {questions, answers, plays,
          fmt::format("UPDATE ExerciseQuestions SET Question = ' ', ImagePath = {} WHERE Id = "
                      "(SELECT Id FROM ExerciseQuestions WHERE ExerciseId = {} AND Active = 1 "
                      "ORDER BY Id LIMIT 1 OFFSET 1)",
                      picture.empty() ? "NULL" : "'" + picture + "'", id),
          because};
}

/// As long as teachers write them: the longest word, answer and bucket name that every template
/// shows whole, and others nearly as long, in English and in Urdu.
inline const std::vector<std::string> kLongWords{
    "photosynthesis", "hippopotamus", "thunderstorm", "pomegranate", "grasshopper",
    "watermelon",     "strawberries", "Christopher",  "خوبصورتی",    "ہوائی جہاز"};
inline const std::vector<std::string> kLongAnswers{
    "The big brown bear eats honey.", "Elephants never forget a face", "یہ ایک بہت خوبصورت دن ہے"};
/// The widest of an English word list in our bold font at 22 px: words of 14 letters (194 px with
/// a capital) and of 13 (178 px), and texts of 30 characters of everyday words that need 240 px a
/// line on two lines, 184 px on three and 403 px on one. In lower case and in sentence case.
inline const std::vector<std::string> kWideWords{"Newspaperwoman", "newspaperwomen",
                                                 "Commencements"};
inline const std::vector<std::string> kWideAnswers{
    "Mummy made homemade ham for me", "Mummy mammoths wander meadows",
    "women mow meadows in warm May",  "Moms and mummies warm mammoths",
    "Mum and Dad met Newspaperwoman", "Newspaperwoman Commemorations.",
    "Mum and Dad hummed among women"};

/// The widest in capitals that every template shows whole: words of 12 letters, and texts of 30
/// characters of such words.
inline const std::vector<std::string> kWideCapitals{
    "COMMENCEMENT", "NEWSPAPERMAN", "MUM AND DAD HUMMED AMONG WOMEN",
    "MOMS AND MUMMIES WARM MAMMOTHS", "MUMMY MADE HOMEMADE HAM FOR ME"};

/// As a teacher who writes in capitals gives them.
inline std::vector<std::string> InCapitals(std::vector<std::string> texts) {
  for (std::string& text : texts) std::ranges::transform(text, text.begin(), ::toupper);
  return texts;
}
inline const std::vector<std::string> kLongNames{"Animals that live in the deep blue ocean",
                                                 "Numbers bigger than one hundred and ten",
                                                 "وہ جانور جو سمندر میں رہتے ہیں"};

/// The style of `label` at the size that it may shrink to, which it is fitted at.
inline engine::TextStyle Smallest(const engine::Label& label) {
  return {.fontSize = label.minFontSize, .bold = label.bold, .outline = label.outline};
}

/// A word of a science lesson, lengthened or shortened, that is a fraction of a pixel wider than
/// `room` in `style`: the narrowest miss.
inline std::string WordJustWiderThan(float room, const engine::TextStyle& style) {
  constexpr std::string_view kWord = "evapotranspiration";
  const auto width = [&](const std::string& word) {
    return engine::TextBlock::NeededSize(word, style).x;
  };
  const auto justWider = [&](const std::string& word) {
    return width(word) > room + 0.05f && width(word) <= room + 0.45f;
  };
  std::string stem = "E";
  // Short of the room by about two letters, so that up to three reach just past it.
  while (width(stem + kWord[stem.size() % kWord.size()]) < room - 40)
    stem += kWord[stem.size() % kWord.size()];
  // The last letters, tried in turn until one ending falls within the fraction.
  for (const char a : std::string_view("abcdefghijklmnopqrstuvwxyz")) {
    for (const char b : std::string_view(" abcdefghijklmnopqrstuvwxyz")) {
      for (const char c : std::string_view(" abcdefghijklmnopqrstuvwxyz")) {
        if (b == ' ' && c != ' ') continue;
        std::string word = stem + a;
        if (b != ' ') word += b;
        if (c != ' ') word += c;
        if (justWider(word)) return word;
      }
    }
  }
  throw std::runtime_error(fmt::format("no word is just wider than {} pixels", room));
}

/// A question as a teacher writes it. Its first answer is right, and each answer's place in the
/// order is its number.
struct Written {
  std::string question;
  std::vector<std::string> answers;
};

/// Statements of SQL, each with the values bound to its `?`.
using Statements = std::vector<std::pair<std::string, std::vector<engine::Database::Cell>>>;

/// What makes exercise `id` anew with these questions, from `kFirstSizedQuestion` up.
inline Statements WrittenExercise(const std::string& id, const std::vector<Written>& questions) {
  const int64_t exercise = std::stoll(id);
  Statements sql{{"DELETE FROM ExerciseAnswers WHERE ExerciseQuestionId IN "
                  "(SELECT Id FROM ExerciseQuestions WHERE ExerciseId = ?)",
                  {exercise}},
                 {"DELETE FROM ExerciseQuestions WHERE ExerciseId = ?", {exercise}}};
  for (size_t q = 0; q < questions.size(); ++q) {
    const int64_t question = kFirstSizedQuestion + static_cast<int64_t>(q);
    sql.push_back({"INSERT INTO ExerciseQuestions (Id, ExerciseId, Question) VALUES (?, ?, ?)",
                   {question, exercise, questions[q].question}});
    for (size_t a = 0; a < questions[q].answers.size(); ++a) {
      sql.push_back(
          {"INSERT INTO ExerciseAnswers (ExerciseQuestionId, Answer, CorrectAnswer, CorrectOrder) "
           "VALUES (?, ?, ?, ?)",
           {question, questions[q].answers[a], int64_t{a == 0}, static_cast<int64_t>(a + 1)}});
    }
  }
  return sql;
}

/// The same for an exercise grown from the sample's with `Grow`, where 0 answers keeps each
/// question's own. A template that reads only a question's first answers plays any number of them.
inline std::vector<ExerciseSize> GrownSizesAbout(int questions, int answers,
                                                 bool onlyFirstAnswers = false) {
  std::vector<ExerciseSize> sizes{{1, 0, true},
                                  {questions, answers, true},
                                  {questions + 1, 0, false},
                                  {2000, 0, false},
                                  {1, 10'000, onlyFirstAnswers}};
  if (!onlyFirstAnswers) sizes.push_back({1, answers + 1, false});
  return sizes;
}

inline std::string SizedExercise(const std::string& id, const ExerciseSize& size) {
  return SizedExercise(id, size.questions, size.answers) + ";" + size.spoil;
}

}  // namespace testing
