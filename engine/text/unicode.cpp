#include "engine/text/unicode.h"

#include <fribidi.h>
#include <pango/pango.h>

namespace engine {
namespace {

std::string Take(char* owned) {
  std::string text = owned;
  g_free(owned);
  return text;
}

}  // namespace

std::string ValidUtf8(std::string_view text) {
  return text.empty() ? "" : Take(g_utf8_make_valid(text.data(), text.size()));
}

std::vector<std::string> SplitLetters(std::string_view text) {
  const std::string whole = Take(g_utf8_normalize(ValidUtf8(text).c_str(), -1, G_NORMALIZE_NFC));
  std::vector<PangoLogAttr> breaks(g_utf8_strlen(whole.c_str(), -1) + 1);
  pango_get_log_attrs(whole.c_str(), whole.size(), -1, nullptr, breaks.data(), breaks.size());

  std::vector<std::string> letters;
  size_t index = 0;
  for (const char* at = whole.c_str(); *at; at = g_utf8_next_char(at)) {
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
    if (FRIBIDI_IS_LETTER(type)) return FRIBIDI_IS_RTL(type);
  }
  return false;
}

}  // namespace engine
