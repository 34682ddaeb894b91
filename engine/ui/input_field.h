#pragma once

#include "engine/scene/actions.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"

namespace engine {

/// A line of text that takes the keyboard's typing while it is the selected control.
class InputField final : public Component, public PointerListener {
 public:
  Ref<Label> label;
  Ref<Object> placeholder;  ///< Shown while the text is empty.
  Ref<Object> highlight;    ///< Shown while the field is selected.
  int characterLimit = 200;
  bool interactable = true;
  Actions onSelect, onValueChanged;

  const std::string& GetText() const { return label->text; }
  /// Keeps as many letters as the limit allows.
  void SetText(const std::string& text);

  void Declare(Members& members) override {
    FIELDS(label);
    OPTIONAL_FIELDS(placeholder, highlight, characterLimit, interactable, onSelect, onValueChanged);
  }
  bool Interactable() const override { return interactable; }
  void OnClick(const PointerEvent&) override;

 protected:
  void Update() override;

 private:
  bool Focused() const;
};

}  // namespace engine
