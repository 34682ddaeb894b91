/*
 * Edits the label's text from the frame's typing while the field is selected, with every change
 * going through SetText for the limit and the callback.
 */
#include "engine/ui/input_field.h"

#include "engine/app.h"
#include "engine/scene/registry.h"
#include "engine/text/unicode.h"

namespace engine {
namespace {

std::string FirstLetters(std::string_view text, int count) {
  std::string first;
  for (const std::string& letter : SplitLetters(text)) {
    // A count of zero or less gives an empty string, so a backspace in an empty field is harmless.
    if (count-- > 0) first += letter;
  }
  return first;
}

}  // namespace

REGISTER(InputField);

void InputField::SetText(const std::string& text) {
  const std::string kept = FirstLetters(text, characterLimit);
  if (std::exchange(label->text, kept) != kept) onValueChanged();
}

void InputField::OnClick(const PointerEvent&) {
  if (interactable) onSelect();
}

void InputField::Update() {
  for (const std::string& key : SplitLetters(Focused() ? app().input.Typed() : "")) {
    if (key == "\n") {
      app().events.selected = nullptr;
      // Whatever was typed after the line break in this frame is dropped.
      break;
    }
    const std::string& text = GetText();
    // Counts letters, not bytes, so a backspace never leaves part of one.
    SetText(key == "\b" ? FirstLetters(text, std::ssize(SplitLetters(text)) - 1) : text + key);
  }
  if (placeholder) placeholder->SetActive(GetText().empty());
  if (highlight) highlight->SetActive(Focused());
}

bool InputField::Focused() const { return interactable && app().events.selected == object; }

}  // namespace engine
