/*
 * Answers questions about UTF-8 text through GLib, Pango and FriBidi: where its letters break,
 * which way and in what script it reads, and how its words stand on a line. The functions share no
 * state, but those that read text pass it through ValidUtf8 first, because the GLib calls that
 * walk a string need valid UTF-8 ending in a zero byte, which a string_view does not promise.
 */
#include "engine/text/unicode.h"

#include <fribidi.h>
#include <pango/pango.h>

#include <algorithm>
#include <numeric>

#include "engine/core/log.h"

namespace engine {
namespace {

// Takes ownership of a string that GLib allocated: the caller gets a copy and must not use the
// pointer again.
std::string Take(char* owned) {
  std::string text = owned;
  g_free(owned);
  return text;
}

}  // namespace

std::string ValidUtf8(std::string_view text) {
  // An empty view may hold a null pointer, which GLib does not accept, so it is answered without a
  // call.
  return text.empty() ? "" : Take(g_utf8_make_valid(text.data(), text.size()));
}

std::vector<std::string> SplitLetters(std::string_view text) {
  const std::string whole = Take(g_utf8_normalize(ValidUtf8(text).c_str(), -1, G_NORMALIZE_NFC));
  // Pango describes the positions between characters, both ends included, so there is one entry
  // more than there are characters. They are counted after normalization, which may have joined a
  // letter and its accent into one.
  std::vector<PangoLogAttr> breaks(g_utf8_strlen(whole.c_str(), -1) + 1);
  pango_get_log_attrs(whole.c_str(), whole.size(), -1, nullptr, breaks.data(), breaks.size());

  std::vector<std::string> letters;
  size_t index = 0;
  for (const char* at = whole.c_str(); *at; at = g_utf8_next_char(at)) {
    // A character where no cursor may stand, such as an accent with no composed form, joins the
    // letter before it. The test for an empty list makes sure that back() has a letter to return.
    if (breaks[index++].is_cursor_position || letters.empty()) letters.emplace_back();
    letters.back().append(at, static_cast<const char*>(g_utf8_next_char(at)));
  }
  return letters;
}

std::string ToUpper(std::string_view text) {
  return Take(g_utf8_strup(ValidUtf8(text).c_str(), -1));
}

bool Blank(std::string_view text) {
  const std::string valid = ValidUtf8(text);
  for (const char* at = valid.c_str(); *at; at = g_utf8_next_char(at)) {
    if (g_unichar_isgraph(g_utf8_get_char(at))) return false;
  }
  return true;
}

bool RightToLeft(std::string_view text) {
  const std::string valid = ValidUtf8(text);
  for (const char* at = valid.c_str(); *at; at = g_utf8_next_char(at)) {
    const FriBidiCharType type = fribidi_get_bidi_type(g_utf8_get_char(at));
    // Digits and punctuation are not letters here, so "12" before an Urdu word leaves the choice
    // to that word.
    if (FRIBIDI_IS_LETTER(type)) return FRIBIDI_IS_RTL(type);
  }
  return false;
}

bool ArabicScript(std::string_view text) {
  const std::string valid = ValidUtf8(text);
  for (const char* at = valid.c_str(); *at; at = g_utf8_next_char(at)) {
    const gunichar letter = g_utf8_get_char(at);
    // Digits are passed over whatever their script: "١٢ cats" is decided by its "c", and is not
    // Arabic.
    if (g_unichar_isalpha(letter)) return g_unichar_get_script(letter) == G_UNICODE_SCRIPT_ARABIC;
  }
  return false;
}

std::vector<size_t> VisualOrder(const std::vector<std::string>& words, bool rightToLeft) {
  // The sentence as one line, its words a space apart, and the word of each of its characters.
  std::vector<FriBidiChar> line;
  std::vector<size_t> wordAt;
  for (size_t word = 0; word < words.size(); ++word) {
    // The space is given an index one past the last word, which the placing loop below skips.
    if (word > 0) line.push_back(' '), wordAt.push_back(words.size());
    const std::string valid = ValidUtf8(words[word]);
    for (const char* at = valid.c_str(); *at; at = g_utf8_next_char(at))
      line.push_back(g_utf8_get_char(at)), wordAt.push_back(word);
  }
  const auto length = static_cast<FriBidiStrIndex>(line.size());
  std::vector<FriBidiCharType> types(line.size());
  std::vector<FriBidiBracketType> brackets(line.size());
  std::vector<FriBidiLevel> levels(line.size());
  std::vector<FriBidiStrIndex> fromLeft(line.size());
  fribidi_get_bidi_types(line.data(), length, types.data());
  fribidi_get_bracket_types(line.data(), length, types.data(), brackets.data());
  FriBidiParType direction = rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
  // FriBidi permutes the map it is handed, so the map must start out as the identity.
  for (FriBidiStrIndex i = 0; i < length; ++i) fromLeft[i] = i;
  if (length > 0 && (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length,
                                                          &direction, levels.data()) ||
                     !fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, types.data(), length, 0,
                                           direction, levels.data(), nullptr, fromLeft.data()))) {
    throw Error("the bidirectional algorithm failed on {} words", words.size());
  }

  // Turns the map round, from "which character is at this place" to "which place has this
  // character": fromLeft {2, 0, 1} gives visual {1, 2, 0}.
  std::vector<FriBidiStrIndex> visual(line.size());
  for (FriBidiStrIndex left = 0; left < length; ++left) visual[fromLeft[left]] = left;

  // A word stands where its first letter does, or its first character when it has no letter: the
  // full stop at the end of a Latin phrase in an Urdu sentence goes to the phrase's far side. One
  // with no characters comes last.
  std::vector<FriBidiStrIndex> place(words.size(), length);
  std::vector<bool> lettered(words.size());
  for (FriBidiStrIndex at = 0; at < length; ++at) {
    const size_t word = wordAt[at];
    if (word == words.size() || lettered[word]) continue;
    lettered[word] = FRIBIDI_IS_LETTER(types[at]);
    // `length` is past every real place, so it marks a word not yet placed. In "(cat" the bracket
    // sets a place first, then the "c" replaces it and ends the search.
    if (lettered[word] || place[word] == length) place[word] = visual[at];
  }
  std::vector<size_t> order(words.size());
  std::iota(order.begin(), order.end(), 0);
  // Words without characters tie at `length`, and the stable sort keeps them in sentence order.
  std::ranges::stable_sort(order, {}, [&](size_t word) { return place[word]; });
  return order;
}

}  // namespace engine
