// What a child sees of an answer, by which answers that look the same are judged the same.
#pragma once

#include "activities/common/exercise.h"

namespace activities {

/// A text as a child reads it: its letters in Unicode's composed form, so that an accent typed
/// apart from its letter, or an Urdu letter typed as a letter and a hamza, is the one letter; and
/// without the blanks around it, which show as nothing. Capitals stay capitals: "Hat" and "hat"
/// differ on screen.
std::string Reading(std::string_view text);

/// Whether two texts read the same.
bool ReadsAlike(std::string_view one, std::string_view other);

/// What a token or a tile shows: its picture, or else its words as they read.
struct Look {
  Sprite picture;
  std::string words;
  bool operator==(const Look&) const = default;
};
inline Look PictureLook(Sprite picture) { return {std::move(picture), {}}; }
inline Look WordsLook(std::string_view words) { return {nullptr, Reading(words)}; }

/// Which of a question's answers are right to a child who sees them as words: those marked right,
/// and any marked wrong that reads as one of them, since no child could tell the two apart. Such a
/// question is logged for the teacher.
std::vector<bool> RightAsRead(const QuestionWithAnswers& question);

}  // namespace activities
