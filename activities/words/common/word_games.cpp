/*
 * Chooses the alphabet that spare letters come from. The constructor settles the Arabic-script
 * list once, 39 letters or 57 with the Sindhi ones, by scanning the whole exercise. For then looks
 * only at the script of the word it is given, so one Sindhi word widens the choice for the Urdu
 * words too.
 */
#include "activities/words/common/word_games.h"

#include "engine/text/unicode.h"

namespace activities::words {
namespace {

const std::vector<std::string> kCapitals = [] {
  std::vector<std::string> capitals;
  for (char letter = 'A'; letter <= 'Z'; ++letter) capitals.emplace_back(1, letter);
  return capitals;
}();

const std::vector<std::string> kUrdu{"ا", "ب", "پ", "ت", "ٹ", "ث", "ج", "چ", "ح", "خ",
                                     "د", "ڈ", "ذ", "ر", "ڑ", "ز", "ژ", "س", "ش", "ص",
                                     "ض", "ط", "ظ", "ع", "غ", "ف", "ق", "ک", "گ", "ل",
                                     "م", "ن", "ں", "و", "ہ", "ھ", "ء", "ی", "ے"};

/// Those of Sindhi's letters that Urdu has not.
const std::vector<std::string> kSindhi{"ٻ", "ڀ", "ٺ", "ٽ", "ٿ", "ڃ", "ڄ", "ڇ", "ڊ",
                                       "ڌ", "ڍ", "ڏ", "ڙ", "ڦ", "ڪ", "ڳ", "ڱ", "ڻ"};

}  // namespace

SpareLetters::SpareLetters(const std::vector<std::string>& exercise) : arabic_(kUrdu) {
  // These letters take more than one byte in UTF-8, so each is searched for as a string and not as
  // a char.
  const auto sindhi = [](const std::string& word) {
    return std::ranges::any_of(
        kSindhi, [&](const std::string& letter) { return word.find(letter) != std::string::npos; });
  };
  if (std::ranges::any_of(exercise, sindhi))
    arabic_.insert(arabic_.end(), kSindhi.begin(), kSindhi.end());
}

const std::vector<std::string>& SpareLetters::For(const std::string& word) const {
  return ArabicScript(word) ? arabic_ : kCapitals;
}

}  // namespace activities::words
