/*
 * Writes groups of equal fractions as text, and tests whether fractions are all equal or can be
 * split into full groups of equals. Both tests compare the text from QuotientText, so 1/2 and 2/4
 * match, and both fail on a fraction it cannot read.
 */
#include "activities/physics/fractions/equivalence.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/core/number.h"

namespace activities::fractions {

std::vector<std::string> GenerateFractionData(engine::Random& random, int moons, int perGroup,
                                              int numeratorBound, int denominatorBound) {
  std::vector<std::string> texts;
  for (int moon = 0; moon < moons; ++moon) {
    const int numerator = random.Int(1, numeratorBound);
    const int denominator = random.Int(1, denominatorBound);
    // With 2/3 and a perGroup of 3 this gives 2/3, 4/6 and 6/9. Groups stay together in the list,
    // and two of them may have the same value.
    for (int k = 1; k <= perGroup; ++k) {
      texts.push_back(fmt::format("{}/{}", numerator * k, denominator * k));
    }
  }
  return texts;
}

std::optional<std::string> QuotientText(std::string_view fraction) {
  const size_t slash = fraction.find('/');
  if (slash == fraction.npos) return std::nullopt;
  const auto numerator = engine::TryParse<float>(fraction.substr(0, slash));
  const auto denominator = engine::TryParse<float>(fraction.substr(slash + 1));
  if (!numerator || !denominator || *denominator == 0) return std::nullopt;
  // Rounding to seven significant digits lets equal fractions give equal text: 1/3 and 2/6 both
  // become 0.3333333.
  return fmt::format("{:.7g}", *numerator / *denominator);
}

// An empty list counts as having one value.
bool OfOneValue(const std::vector<std::string>& fractions) {
  std::optional<std::string> first;
  for (const std::string& fraction : fractions) {
    // What is no fraction equals nothing, itself included.
    const auto value = QuotientText(fraction);
    if (!value) return false;
    if (!first) first = value;
    if (value != first) return false;
  }
  return true;
}

bool CanBeGrouped(const std::vector<std::string>& fractions, int perGroup) {
  // Also keeps the remainder below from dividing by zero.
  if (perGroup < 1) return false;
  std::map<std::string, int> counts;
  for (const std::string& fraction : fractions) {
    const auto value = QuotientText(fraction);
    if (!value) return false;
    ++counts[*value];
  }
  // One value may fill several groups: with a perGroup of 3, six equal fractions pass and four do
  // not.
  return std::ranges::all_of(counts,
                             [&](const auto& count) { return count.second % perGroup == 0; });
}

}  // namespace activities::fractions
