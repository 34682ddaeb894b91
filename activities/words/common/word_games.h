// What the word games have in common.
#pragma once

#include "activities/common/exercise.h"
#include "activities/common/flourish.h"

namespace activities::words {

/// Letters for the places that a word leaves, from the alphabet of its own script, so that none
/// gives it away: Urdu's for a word in Arabic script, with Sindhi's own letters once a word of the
/// exercise has one, and the capitals A to Z for any other.
class SpareLetters {
 public:
  explicit SpareLetters(const std::vector<std::string>& exercise = {});
  const std::vector<std::string>& For(const std::string& word) const;
  std::string Draw(Random& random, const std::string& word) const {
    const auto& letters = For(word);
    return letters[random.Int(0, std::ssize(letters))];
  }

 private:
  std::vector<std::string> arabic_;
};

/// Objects to a question whose right answer would not be seen in the first `slots` places.
inline Exercise::Objection NeedsRightAnswerWithin(int slots) {
  return [slots](const QuestionWithAnswers& question) -> std::string {
    for (int i = 0; i < std::min<int>(slots, question.answers.size()); ++i) {
      if (question.answers[i].CorrectAnswer && HasText(question.answers[i].Answer)) return "";
    }
    return fmt::format("none of its first {} answers is right", slots);
  };
}

}  // namespace activities::words
