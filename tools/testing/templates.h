#pragma once

#include <string_view>

namespace testing {

/// What a test or the benchmark must know of a template's rules to reach its exercise and to give
/// it content that it shows.
struct TemplateRules {
  /// A round of words of its own, spoken and spelt in tiles, comes before the exercise's.
  bool ownRoundFirst = false;
  /// Every answer is spelt in tiles, so it is one word that the tiles hold.
  bool spellsAnswers = false;
  /// A side shows words or a picture, and one given both is refused.
  bool wordsOrAPicture = false;
};

inline TemplateRules RulesOf(std::string_view scene) {
  if (scene == "letter-tiles") return {.ownRoundFirst = true, .spellsAnswers = true};
  if (scene == "flash-cards") return {.wordsOrAPicture = true};
  return {};
}

}  // namespace testing
