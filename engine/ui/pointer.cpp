/*
 * Turns the finger's touches into calls on the components under it. Update feeds them to Press,
 * Move and Release, which raycast for the front-most object and climb its parents to the nearest
 * one that listens. Presses and drags climb separately, so a button in a list can take the tap
 * while the list takes the drag. Hooks may change the scene or call CancelDrag, so state that they
 * can touch is read again after them.
 */
#include "engine/ui/pointer.h"

#include "engine/app.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 10;
/// A swipe is followed in steps this long, so that however brisk it is it skips nothing.
constexpr float kSwipeStep = 8;

template <class Listener>
Listener* As(Component& component) {
  // Graphics are most of a scene and never listen; asking first saves most of the casts.
  return component.AsGraphic() ? nullptr : dynamic_cast<Listener*>(&component);
}

template <class Listener>
bool Listens(const Object& object) {
  return std::ranges::any_of(object.Components(), [](const auto& component) {
    return component->Running() && As<Listener>(*component);
  });
}

template <class Listener>
Ref<Object> NearestListening(Ref<Object> object) {
  while (object && !Listens<Listener>(*object)) object = object->Parent();
  return object;
}

template <class Listener>
void Send(const Ref<Object>& object, void (Listener::*hook)(const PointerEvent&),
          const PointerEvent& event) {
  // Counts by index and tests both object and size again on each turn, since a hook may add
  // components or, through CancelDrag, clear the very dragged_ that object refers to, which ends
  // the loop.
  for (size_t i = 0; object && i < object->Components().size(); ++i) {
    Component& component = *object->Components()[i];
    auto* listener = As<Listener>(component);
    if (!listener || !component.Running()) continue;
    Guarded(component.TypeName(), [&] { (listener->*hook)(event); });
  }
}

}  // namespace

bool ListensToPointer(const Object& object) {
  return Listens<PointerListener>(object) || Listens<DragListener>(object);
}

Vec2 ScreenToWorld(const Object& object, Vec2 pixel) {
  const Ref<Canvas> canvas = Canvas::RootOf(object);
  const bool onScreen = canvas && canvas->mode == Canvas::Mode::screen;
  return onScreen ? pixel : object.app.stage.GetView().ScreenToWorld(pixel);
}

Vec2 ScreenToLocal(const Object& object, Vec2 pixel) {
  // An object whose transform has no inverse, as at zero scale, gets the world point unchanged.
  return object.ToWorld().Inverse().value_or(Affine())(ScreenToWorld(object, pixel));
}

void EventSystem::Update() {
  if (dragging_ && !(dragged_ && Listens<DragListener>(*dragged_))) CancelDrag();
  for (const auto& [kind, position] : app_.input.Touches()) {
    if (kind == Input::Touch::down) Press(position);
    // After CancelDrag moves are ignored until the next touch down, but the lift still reaches
    // Release, so the pressed control gets its OnPointerUp.
    if (down_) Move(position);
    if (kind == Input::Touch::up || kind == Input::Touch::lost) Release(kind == Input::Touch::up);
  }
}

void EventSystem::CancelDrag() {
  // State is cleared before any hook runs, so a hook that calls CancelDrag again finds no drag and
  // returns.
  const Ref<Object> dragged = std::exchange(dragged_, nullptr);
  down_ = false;
  if (!std::exchange(dragging_, false) || !dragged) return;
  // Running is not checked here, because a listener that has stopped is one reason to cancel.
  for (const auto& component : dragged->Components()) {
    auto* listener = As<DragListener>(*component);
    if (listener) Guarded(component->TypeName(), [&] { listener->OnCancelDrag(); });
  }
}

void EventSystem::Press(Vec2 position) {
  down_ = true;
  event_.position = event_.pressPosition = position;
  const Ref<Object> hit = Stage::Raycast(app_.stage.Items(), position);
  const Ref<Object> control = NearestListening<PointerListener>(hit);
  dragged_ = NearestListening<DragListener>(hit);
  pressed_ = control;
  if (control && !taps.Takes(*control, position)) {
    // It presses nothing, and drags what it lies on only if that is something else, a list say.
    pressed_ = nullptr;
    if (dragged_ == control) dragged_ = nullptr;
  }
  if (pressed_) selected = pressed_;
  hovered_ = nullptr;
  Enter(hit);
  Send(pressed_, &PointerListener::OnPointerDown, event_);
}

void EventSystem::Move(Vec2 position) {
  const Vec2 from = event_.position;
  if (position == from) return;

  // A move of 20 pixels gives 1 + 2 = 3 steps of about 6.7, so no step is longer than kSwipeStep.
  const int steps = 1 + static_cast<int>(glm::distance(from, position) / kSwipeStep);
  auto items = app_.stage.Items();
  for (int step = 1; step <= steps && down_; ++step) {
    event_.position = glm::mix(from, position, static_cast<float>(step) / steps);
    const Ref<Object> hit = Stage::Raycast(items, event_.position);
    if (hit == event_.entered) continue;
    Enter(hit);
    items = app_.stage.Items();  // A listener may have changed anything.
  }
  event_.position = position;

  if (!dragging_ && dragged_ && glm::distance(event_.pressPosition, position) >= kDragThreshold) {
    // What was pressed may have been covered since, by a popup say.
    const Ref<Object> hit = Stage::Raycast(items, event_.pressPosition);
    // The drag is dropped if the press point now shows an object outside dragged_ that listens to
    // nothing, while dragged_ still lies beneath it.
    const bool covered = hit && !hit->IsWithin(*dragged_) && !ListensToPointer(*hit) &&
                         std::ranges::count(app_.stage.RaycastAll(event_.pressPosition), dragged_);
    if (covered || !Listens<DragListener>(*dragged_)) return CancelDrag();
    dragging_ = true;
    Send(dragged_, &DragListener::OnBeginDrag, event_);
  }
  if (dragging_) Send(dragged_, &DragListener::OnDrag, event_);
}

void EventSystem::Release(bool deliberate) {
  const Ref<Object> pressed = std::exchange(pressed_, nullptr);
  event_.entered = Stage::Raycast(app_.stage.Items(), event_.position);
  // Decided before OnPointerUp, whose listeners may move or hide the control. A lost touch, a
  // cancelled press or a drag makes it no click.
  const bool clicked = pressed && deliberate && down_ && !dragging_ &&
                       NearestListening<PointerListener>(event_.entered) == pressed;
  down_ = false;
  Send(pressed, &PointerListener::OnPointerUp, event_);
  if (clicked) {
    // Tapped must come before OnClick, since it records how the controls look before the click
    // changes them.
    taps.Tapped(*pressed, event_.pressPosition);
    Send(pressed, &PointerListener::OnClick, event_);
  }
  if (std::exchange(dragging_, false)) Send(dragged_, &DragListener::OnEndDrag, event_);
  dragged_ = nullptr;
}

void EventSystem::Enter(Ref<Object> hit) {
  event_.entered = hit;
  const Ref<Object> listening = NearestListening<PointerListener>(hit);
  if (std::exchange(hovered_, listening) == listening) return;
  Send(listening, &PointerListener::OnPointerEnter, event_);
}

}  // namespace engine
