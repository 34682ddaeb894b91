/*
 * Turns markup into plain text with byte ranges for colours and links, and escapes text for the
 * way back. The reader goes through the markup once, piece by piece, appending to the output; a
 * range begins and ends at the length the output has when its tags are met.
 */
#include "engine/text/markup.h"

#include "engine/text/unicode.h"

namespace engine {
namespace {

using Entity = std::pair<char, std::string_view>;
constexpr std::array kEntities{Entity{'<', "&lt;"}, Entity{'>', "&gt;"}, Entity{'&', "&amp;"}};

class MarkupReader {
 public:
  RichText Read(std::string_view markup) && {
    for (size_t at = 0; at < markup.size();) at += ReadPiece(markup.substr(at), at);
    CloseColor();
    CloseLink();
    return std::move(rich_);
  }

 private:
  /// Takes the tag, entity or plain stretch that `rest` begins with, and returns its length.
  size_t ReadPiece(std::string_view rest, size_t position) {
    if (rest.starts_with('<')) {
      // Stopping at either bracket leaves a "<" as plain text when another follows before any ">":
      // in "<b <color=red>" only the second opens a tag.
      const size_t end = rest.find_first_of("<>", 1);
      const bool closed = end != rest.npos && rest[end] == '>';
      if (closed && ReadTag(rest.substr(1, end - 1), position + 1)) return end + 1;
    }
    for (const auto& [character, entity] : kEntities) {
      if (!rest.starts_with(entity)) continue;
      rich_.text += character;
      return entity.size();
    }
    // Mended here, so that no range has to move afterwards.
    const std::string_view plain = rest.substr(0, rest.find_first_of("<&", 1));
    rich_.text += ValidUtf8(plain);
    // Counted in the markup, not in the mended text. The search above skips the first byte, so
    // even a stray "<" moves the reader on.
    return plain.size();
  }

  bool ReadTag(std::string_view tag, size_t position) {
    constexpr std::string_view kColor = "color=";
    const TextRange here{rich_.text.size(), rich_.text.size()};
    if (tag == "/color") {
      CloseColor();
    } else if (tag == "/link") {
      CloseLink();
    } else if (tag.starts_with("link=") || tag.starts_with("link =")) {
      CloseLink();
      // In "ab<link=x>cd</link>" the tag position is 3 and the range runs from 2 to 4. The id
      // itself is not kept.
      link_ = Link{position, here, {}};
    } else if (tag.starts_with(kColor) && MarkupColor(tag.substr(kColor.size()))) {
      // Colours do not nest: a new one ends the last. An unknown colour fails the condition above,
      // so its tag is shown as text and the open colour goes on.
      CloseColor();
      color_ = ColorRun{here, *MarkupColor(tag.substr(kColor.size()))};
    } else {
      return false;
    }
    return true;
  }

  void CloseColor() {
    if (!color_) return;
    color_->range.end = rich_.text.size();
    rich_.colors.push_back(*color_);
    color_.reset();
  }

  void CloseLink() {
    if (!link_) return;
    link_->range.end = rich_.text.size();
    link_->text = rich_.text.substr(link_->range.begin);
    rich_.links.push_back(*link_);
    link_.reset();
  }

  RichText rich_;
  std::optional<ColorRun> color_;
  std::optional<Link> link_;
};

}  // namespace

int Link::Length() const { return std::ssize(SplitLetters(text)); }

RichText ParseMarkup(std::string_view markup) { return MarkupReader().Read(markup); }

std::string EscapeMarkup(std::string_view text) {
  std::string escaped;
  for (const char& character : text) {
    const auto entity = std::ranges::find(kEntities, character, &Entity::first);
    // The ampersand is escaped too, so a literal "&lt;" becomes "&amp;lt;" and is read back as it
    // was.
    escaped += entity == kEntities.end() ? std::string_view(&character, 1) : entity->second;
  }
  return escaped;
}

std::optional<Color> MarkupColor(std::string_view name) {
  // Dark enough to be read on a pale ground.
  if (name == "black") return Color::Bytes(0, 0, 0);
  if (name == "green") return Color::Bytes(0x0b, 0x66, 0x2a);
  if (name == "red") return Color::Bytes(0xb3, 0x12, 0x1b);
  return std::nullopt;
}

}  // namespace engine
