#pragma once

#include "engine/scene/component.h"
#include "engine/ui/taps.h"

namespace engine {

struct PointerEvent {
  Vec2 position{0};       ///< In screen pixels.
  Vec2 pressPosition{0};  ///< Where the finger came down.
  Ref<Object> entered;    ///< The front-most object under the finger, if any.
};

/// Mixed into a component, other than a graphic, that reacts to the finger. While the component
/// runs, its object's rectangle catches the finger, and so does whatever under it catches it and
/// does not listen.
class PointerListener {
 public:
  /// The finger came down on the object or slid onto it.
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  /// The finger that came down here was lifted, wherever it is now.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// It was lifted where it came down, and dragged nothing meanwhile.
  virtual void OnClick(const PointerEvent&) {}
  virtual bool Interactable() const { return true; }
  /// It answers a question, or starts, ends or leaves a game, a level or a screen, so a double tap
  /// on it acts once. Keys, tiles, pedals and switches take every tap.
  virtual bool ActsOnce() const { return false; }

 protected:
  ~PointerListener() = default;
};

/// Likewise for dragging, which begins once the finger has moved a little from its press.
class DragListener {
 public:
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  /// In place of `OnEndDrag` when code cancels the drag, or the listener stops running.
  virtual void OnCancelDrag() {}

 protected:
  ~DragListener() = default;
};

bool ListensToPointer(const Object& object);

/// Where a screen point lies in the space of `object`'s `Position`: the screen's under a screen
/// canvas, the camera's elsewhere.
Vec2 ScreenToWorld(const Object& object, Vec2 pixel);
/// Where it lies in `object`'s own space.
Vec2 ScreenToLocal(const Object& object, Vec2 pixel);

/// Turns the finger's moves into calls on the listeners under it.
class EventSystem {
 public:
  explicit EventSystem(App& app) : taps(app), app_(app) {}

  /// The control pressed last, which lets one handler serve many buttons.
  Ref<Object> selected;

  /// Ends the press in progress: nothing more is heard of it until the finger is lifted.
  void CancelDrag();
  void Update();

  /// What a press may reach.
  TapRule taps;

 private:
  void Press(Vec2 position);
  void Move(Vec2 position);
  void Release(bool deliberate);
  void Enter(Ref<Object> hit);

  App& app_;
  PointerEvent event_;
  Ref<Object> pressed_, hovered_, dragged_;
  bool down_ = false, dragging_ = false;
};

}  // namespace engine
