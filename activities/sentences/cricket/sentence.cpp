/*
 * Cuts a sentence into words and writes them back as markup with one link per word in the same
 * order, so a link's index is also its word's index.
 */
#include "activities/sentences/cricket/sentence.h"

#include <fmt/core.h>

#include "engine/text/markup.h"

namespace activities::sentences {

std::vector<LinkedWord> SplitIntoWords(std::string_view sentence) {
  std::vector<LinkedWord> words;
  for (size_t begin = 0, end = 0; begin < sentence.size(); begin = end + 1) {
    end = std::min(sentence.find_first_of(" ,.:\t", begin), sentence.size());
    const std::string_view token = sentence.substr(begin, end - begin);
    // In "7, 8" the comma and the space enclose an empty token, which is skipped and gets no link.
    if (token.find_first_not_of("\n\r\v\f") != token.npos)
      words.push_back({std::string(token), {}});
  }
  return words;
}

std::string ToMarkup(const std::vector<LinkedWord>& words) {
  std::string markup;
  for (const auto& [text, color] : words) {
    // Escaping makes a word such as "<color=red>" show as text instead of acting as a tag.
    std::string link = fmt::format("<link = {0}>{0}", engine::EscapeMarkup(text));
    if (!color.empty()) link = fmt::format("<color={}>{}</color>", color, link);
    markup += link + "</link> ";
  }
  return markup;
}

}  // namespace activities::sentences
