#pragma once

#include "engine/text/markup.h"
#include "engine/ui/label.h"

namespace engine {

/// A label whose `text` is markup (see markup.h). Pass content through `EscapeMarkup`.
class RichLabel final : public Label {
 public:
  /// By the name of a colour, the sprite that lies behind text of that colour.
  std::map<std::string, Sprite> highlights;

  /// In text order.
  const std::vector<Link>& Links();
  /// What a link covers, in the object's own space: a box for each line that it is on.
  std::vector<Rect> LinkBoxes(int index) { return Boxes(Links().at(index).range); }
  /// The index of the first link under a screen point, or -1.
  int LinkAt(Vec2 pixel);

  void Declare(Members& members) override {
    Label::Declare(members);
    OPTIONAL_FIELDS(highlights);
  }
  void Validate() const override;
  void Draw(Painter& painter, const Placement& placement) override;

 private:
  std::shared_ptr<const TextBlock> LayOut(const TextStyle& style, Vec2 size) override;
  std::vector<Rect> Boxes(TextRange range);

  RichText shown_;
};

}  // namespace engine
