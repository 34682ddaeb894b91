#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// `text` with whatever is not UTF-8 turned into replacement characters.
std::string ValidUtf8(std::string_view text);

/// The letters of `text` as a reader counts them: an accent stays with its letter.
std::vector<std::string> SplitLetters(std::string_view text);

std::string ToUpper(std::string_view text);

/// Whether `text` shows nothing: it holds only spaces, of any width, and marks that are not drawn.
bool Blank(std::string_view text);

/// Whether `text` reads from right to left, as a paragraph does under Unicode's bidirectional
/// rules: by its first letter that has a direction. One with no such letter reads left to right.
bool RightToLeft(std::string_view text);

}  // namespace engine
