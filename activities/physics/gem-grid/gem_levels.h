// The rules of the gem grid that need no scene.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace activities::physics {

/// What a scene sets for one level: the lowest and top numbers of its board, and the range
/// [x, y) that gems used by a right answer are replaced from.
struct GemLevel {
  engine::Vec2 range{0}, newGems{0};
};

/// Every number that a gem of the level can show.
std::set<int> GemNumbers(const GemLevel& level);

/// Why the level cannot be played, or empty. `gems` is the number on the board, `pictures` the
/// length of the picture list, `minWordLength` the longest selection that is not yet a question.
std::string LevelFault(const GemLevel& level, int gems, int pictures, int minWordLength);

/// The level that a stored value stands for: the nearest of 0 to `totalLevels`.
int StoredLevel(int stored, int totalLevels);

/// Whether every gem of a run shows the same number.
bool SameNumbers(const std::vector<std::string>& run);

}  // namespace activities::physics
