#include "activities/sentences/cricket/cricket_game.h"

namespace activities::sentences {

/// On the sentence's label: tells the game which word was tapped.
class ClickableText final : public Component, public PointerListener {
 public:
  void OnClick(const PointerEvent& event) override {
    Log("{}", CricketGame::Instance->WordCount());
    const int linkIndex = object->Get<RichLabel>()->LinkAt(event.position);
    if (linkIndex >= 0) CricketGame::Instance->Selection(linkIndex);
  }
};

REGISTER(ClickableText);

}  // namespace activities::sentences
