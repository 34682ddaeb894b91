#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"

namespace activities::fractions {

/// `perGroup` texts for each moon: b/c, 2b/2c, and so on, with b drawn from [1, numeratorBound)
/// and c from [1, denominatorBound). Moon m's texts stand at m * perGroup onwards.
std::vector<std::string> GenerateFractionData(engine::Random& random, int moons, int perGroup,
                                              int numeratorBound, int denominatorBound);

/// "2/3" gives "0.6666667": the quotient in single precision, to seven significant digits, so
/// that equal values give equal texts. None when the text is not a fraction of two numbers.
std::optional<std::string> QuotientText(std::string_view fraction);

/// Whether the fractions all have one value; none at all do.
bool OfOneValue(const std::vector<std::string>& fractions);

/// Whether the fractions can be sorted into groups of `perGroup`, each of one value.
bool CanBeGrouped(const std::vector<std::string>& fractions, int perGroup);

}  // namespace activities::fractions
