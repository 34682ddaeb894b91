#pragma once

#include "activities/words/common/word_games.h"

namespace activities::words {

enum class WordDirection { Horizontal, Verticle };

/// The letters of one question: random letters of the answer's script, with its options hidden
/// among them. A word that reads from right to left runs from the right along its row.
class WordGrid {
 public:
  static constexpr int gridDimension = 7;
  /// A word runs short of the grid's far edge, so it holds a word of up to this many letters.
  static constexpr int longestWord = gridDimension - 1;
  static bool Holds(const std::string& word) {
    return std::ssize(SplitLetters(ToUpper(word))) <= longestWord;
  }

  WordGrid(Random& random, const std::vector<std::string>& options, const std::string& answer,
           const SpareLetters& spare = SpareLetters());

  WordDirection wordDirection;
  /// By the tile's name, which is its row digit and then its column digit.
  std::map<std::string, std::string> letters;
  /// The tiles of the answer, first letter first. There are none when it is too long.
  std::vector<std::string> answerTiles;

 private:
  void InsertRandomAlphabets(Random& random, const std::string& answer, const SpareLetters& spare);
  std::vector<std::string> FindRandomPositionForWord(Random& random, int length,
                                                     bool rightToLeft) const;
  std::vector<std::string> InsertWord(Random& random, const std::string& word);
};

}  // namespace activities::words
