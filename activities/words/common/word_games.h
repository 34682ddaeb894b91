// What the word games have in common.
#pragma once

#include "activities/common/exercise.h"
#include "activities/common/flourish.h"

namespace activities::words {

inline std::string RandomCapital(Random& random) {
  return std::string(1, static_cast<char>('A' + random.Int(0, 26)));
}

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
