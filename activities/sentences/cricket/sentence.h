#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace activities::sentences {

/// A word of the sentence in play.
struct LinkedWord {
  std::string text;
  std::string_view color;  ///< A colour of the markup; none unless it is selected.
};

/// Cuts at blanks, tabs, commas, full stops and colons; other punctuation stays with its word.
std::vector<LinkedWord> SplitIntoWords(std::string_view sentence);

/// A link for each word, which shows it literally.
std::string ToMarkup(const std::vector<LinkedWord>& words);

}  // namespace activities::sentences
