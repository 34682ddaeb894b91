// The markup of a rich label:
//
//   <color=black> ... </color>    black, green or red
//   <link = id> ... </link>       a stretch that can be found under the finger
//   &lt;  &gt;  &amp;             the characters < > &
//
// A colour and a link may overlap in any way. Anything else is shown as it stands.
#pragma once

#include <vector>

#include "engine/text/text_block.h"

namespace engine {

struct Link {
  size_t tagPosition = 0;  ///< In the markup, of the byte after the "<" that opens the link.
  TextRange range;         ///< In the text shown.
  std::string text;        ///< What it shows.

  /// How many letters it shows.
  int Length() const;
};

struct RichText {
  std::string text;
  std::vector<ColorRun> colors;
  std::vector<Link> links;
};

RichText ParseMarkup(std::string_view markup);

/// Markup that shows `text` literally, and may stand in a tag too.
std::string EscapeMarkup(std::string_view text);

/// The colour that a tag means by `name`, if any.
std::optional<Color> MarkupColor(std::string_view name);

}  // namespace engine
