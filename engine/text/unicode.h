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

/// Whether `text` is written in Arabic script, as Urdu and Sindhi are: by its first letter, as its
/// direction is. A Latin word inside an Urdu sentence leaves it Urdu, and an Urdu word inside an
/// English one leaves it English.
bool ArabicScript(std::string_view text);

/// The words of a sentence as they stand on a line, from the left: their indices, in the order
/// that Unicode's bidirectional rules set them in a line that reads from right to left, or not. A
/// Latin phrase or a number in an Urdu sentence keeps its own order, as an Urdu word does in an
/// English one.
std::vector<size_t> VisualOrder(const std::vector<std::string>& words, bool rightToLeft);

}  // namespace engine
