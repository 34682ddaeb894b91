/*
 * Fills a square grid with letters and lays words over them, each letter stored under its tile's
 * name. The constructor picks one direction for all the words, draws a spare letter for each tile,
 * inserts the other options and finally the answer, whose tile names it keeps in answerTiles.
 * InsertWord does the laying and asks FindRandomPositionForWord for the places.
 */
#include "activities/words/word-search/word_grid.h"

#include "engine/text/unicode.h"

namespace activities::words {
namespace {

// Row 3, column 7 gives "37". Names stay distinct while rows and columns have one digit; 1 and 11
// would read the same as 11 and 1.
std::string TileName(int row, int column) { return fmt::format("{}{}", row, column); }

}  // namespace

WordGrid::WordGrid(Random& random, const std::vector<std::string>& options,
                   const std::string& answer, const SpareLetters& spare)
    : wordDirection(static_cast<WordDirection>(random.Int(0, 2))) {
  InsertRandomAlphabets(random, answer, spare);
  for (const std::string& option : options) {
    if (ToUpper(option) != ToUpper(answer)) InsertWord(random, option);
  }
  // Words overwrite one another, so the one that must stand whole goes in last.
  answerTiles = InsertWord(random, answer);
}

void WordGrid::InsertRandomAlphabets(Random& random, const std::string& answer,
                                     const SpareLetters& spare) {
  for (int row = 0; row < gridDimension; ++row) {
    for (int column = 0; column < gridDimension; ++column)
      letters[TileName(row, column)] = spare.Draw(random, answer);
  }
}

// Along a row from the left, or from the right for a word that reads so; down a column.
std::vector<std::string> WordGrid::FindRandomPositionForWord(Random& random, int length,
                                                             bool rightToLeft) const {
  const int start = random.Int(0, gridDimension - length), line = random.Int(0, gridDimension);
  std::vector<std::string> positionList;
  for (int along = start; along < start + length; ++along) {
    if (wordDirection == WordDirection::Verticle) {
      positionList.push_back(TileName(along, line));
    } else {
      // Counts columns from the right edge: in a grid of 10, the steps 2, 3, 4 give columns 7, 6,
      // 5.
      positionList.push_back(TileName(line, rightToLeft ? gridDimension - 1 - along : along));
    }
  }
  return positionList;
}

std::vector<std::string> WordGrid::InsertWord(Random& random, const std::string& word) {
  // A refused word leaves the grid as it was and returns no tile names, so answerTiles can be
  // empty.
  if (!Holds(word)) {
    Log("Invalid word!");
    return {};
  }
  const auto capitals = SplitLetters(ToUpper(word));
  const auto positionList = FindRandomPositionForWord(random, capitals.size(), RightToLeft(word));
  for (size_t i = 0; i < capitals.size(); ++i) letters[positionList[i]] = capitals[i];
  return positionList;
}

}  // namespace activities::words
