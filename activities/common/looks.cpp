/*
 * Judges texts by what shows on screen: Reading strips a text down to its composed letters without
 * the blanks around them, and the comparisons here work on those readings instead of the raw
 * texts.
 */
#include "activities/common/looks.h"

#include <fmt/ranges.h>

#include "engine/text/unicode.h"

namespace activities {

std::string Reading(std::string_view text) {
  // The letters of a text are its composed ones.
  const auto letters = SplitLetters(text);
  const auto blank = [](const std::string& letter) { return Blank(letter); };
  const auto first = std::ranges::find_if_not(letters, blank);
  // The base of the reverse iterator lies one past the last visible letter, so " hat " gives the
  // range h to t. In a text of blanks alone, `last` falls before `first`, and the reading stays
  // empty.
  const auto last = std::find_if_not(letters.rbegin(), letters.rend(), blank).base();
  std::string reading;
  for (auto letter = first; letter < last; ++letter) reading += *letter;
  return reading;
}

bool ReadsAlike(std::string_view one, std::string_view other) {
  return Reading(one) == Reading(other);
}

std::vector<bool> RightAsRead(const QuestionWithAnswers& question) {
  // Gathered in a pass of its own, since a wrong answer may stand before the right one that it
  // reads like.
  std::vector<std::string> rightReadings;
  for (const ExerciseAnswers& answer : question.answers) {
    if (answer.CorrectAnswer) rightReadings.push_back(Reading(answer.Answer.value_or("")));
  }
  std::vector<bool> right;
  std::vector<std::string> alike;
  for (const ExerciseAnswers& answer : question.answers) {
    const std::string reading = Reading(answer.Answer.value_or(""));
    // One entry per answer, in the same order: "hat" marked right and " hat" marked wrong give
    // true, true.
    right.push_back(answer.CorrectAnswer ||
                    std::ranges::find(rightReadings, reading) != rightReadings.end());
    if (right.back() && !answer.CorrectAnswer) alike.push_back(fmt::format("\"{}\"", reading));
  }
  if (!alike.empty()) {
    Log("Question Id {} has answers marked right and wrong that read the same, {}: each is taken "
        "as "
        "right, as a child cannot tell them apart",
        question.Id, fmt::join(alike, ", "));
  }
  return right;
}

}  // namespace activities
