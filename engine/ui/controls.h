#pragma once

#include "engine/scene/actions.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

namespace engine {

class Button : public Widget, public PointerListener {
 public:
  Actions onClick;
  Actions onDown, onUp;  ///< For a control that is held, such as a pedal.
  bool interactable = true;
  /// It answers a question, or starts, ends or leaves a game, a level or a screen, so a double tap
  /// on it acts once. Keys, tiles, pedals and switches are `false`: they take every tap.
  bool once = true;
  float disabledOpacity = 0.55f;
  float pressedScale = 0.94f;

  void Declare(Members& members) override {
    OPTIONAL_FIELDS(onClick, onDown, onUp, interactable, once, disabledOpacity, pressedScale);
  }
  void Validate() const override { Require(pressedScale > 0, "a pressed button must be seen"); }
  bool Place(Placement& placement) const override;
  bool Interactable() const override { return interactable; }
  bool ActsOnce() const override { return once; }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnClick(const PointerEvent&) override;

 protected:
  void OnDisable() override { held_ = false; }

 private:
  bool held_ = false;
};

/// A value from 0 to 1, set by touching anywhere along its object's width.
class Slider final : public Widget, public PointerListener, public DragListener {
 public:
  Ref<Object> fill;    ///< Its right anchor follows the value.
  Ref<Object> handle;  ///< Both of its anchors do, across its parent.
  Actions onValueChanged;
  /// It is a switch, which rests at either end: a tap anywhere flips it, and a drag ends at the
  /// nearer end.
  bool toggles = false;

  float GetValue() const { return value; }
  void SetValue(float to);

  void Declare(Members& members) override {
    FIELDS(fill, handle);
    OPTIONAL_FIELDS(value, onValueChanged, toggles);
  }
  void Arrange() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnClick(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { Settle(); }
  void OnCancelDrag() override { Settle(); }

 private:
  void Settle();

  float value = 1;
};

/// A masked window onto `content`, which the finger drags and flings. Content that fits stays put.
/// A finger that sets off across its axis scrolls the nearest scroll view around it that runs that
/// way, so that a list can stand in a band of lists.
class ScrollView final : public Mask, public DragListener {
 public:
  Ref<Object> content;
  bool horizontal = false;  ///< It scrolls along one axis only.
  /// Graphics at its ends, over the content, that show as much as there is more of it that way:
  /// wholly once it goes on past them by their own length, not at all when nothing lies beyond.
  Ref<Object> startFade, endFade;

  void ScrollToStart();

  void Declare(Members& members) override {
    FIELDS(content);
    OPTIONAL_FIELDS(horizontal, startFade, endFade);
  }
  void Validate() const override {
    Require(content->Parent() == object, "content must be a child");
  }
  void Arrange() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnCancelDrag() override;

 protected:
  void Update() override;

 private:
  int Axis() const { return horizontal ? 0 : 1; }

  bool held_ = false;
  Ref<ScrollView> handedTo_;  // The one around it, which this drag scrolls.
  float finger_ = 0;          // Along the axis, in this object's space.
  float moved_ = 0;           // By the finger in this frame.
  float velocity_ = 0;
};

}  // namespace engine
