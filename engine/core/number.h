#pragma once

#include <charconv>
#include <climits>
#include <optional>
#include <string_view>

#include "engine/core/log.h"

namespace engine {

inline std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

/// The whole of `text` as a decimal number; surrounding blanks and a leading sign are allowed.
template <class Number>
std::optional<Number> TryParse(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, problem] = std::from_chars(text.data(), end, number);
  if (problem != std::errc() || stop != end) return std::nullopt;
  return number;
}

/// The whole of `text` as an `int`; an error says whether it is no whole number or too far from 0.
inline int ParseInt(std::string_view text) {
  if (const auto number = TryParse<int>(text)) return *number;
  std::string_view digits = Trim(text);
  const bool below = digits.starts_with('-');
  if (below || digits.starts_with('+')) digits.remove_prefix(1);
  if (!digits.empty() && digits.find_first_not_of("0123456789") == digits.npos) {
    throw Error("\"{}\" is too {}, as the {} whole number here is {}", text,
                below ? "small" : "large", below ? "smallest" : "largest",
                below ? INT_MIN : INT_MAX);
  }
  throw Error("\"{}\" is not a whole number", text);
}

}  // namespace engine
