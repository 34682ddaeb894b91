/*
 * Turns pointer events into button actions, slider values and scrolling. Button and Slider act
 * within the event itself, while ScrollView gathers the finger's movement and applies it once a
 * frame in Update. The Arrange methods then bring the objects into line: the slider's anchors
 * follow its value, and the scrolled content is held within its ends.
 */
#include "engine/ui/controls.h"

#include <cmath>

#include "engine/app.h"
#include "engine/scene/registry.h"

namespace engine {

REGISTER(Button);
REGISTER(Slider);
REGISTER(ScrollView);

bool Button::Place(Placement& placement) const {
  if (!interactable) placement.opacity *= disabledOpacity;
  if (held_) {
    // The rectangle that catches the finger stays as it was, or a press near the edge would miss.
    placement.toScreen = placement.toScreen * Affine::Compose({}, {}, Vec2(pressedScale));
    // Cancels the shrinking for touches: at a scale of 0.94 the reach is about 1.064, and their
    // product is 1.
    placement.reach = 1 / pressedScale;
  }
  return true;
}

void Button::OnPointerDown(const PointerEvent&) {
  held_ = interactable;
  if (held_) onDown();
}

void Button::OnPointerUp(const PointerEvent&) {
  // Only a press that was taken is released: after a press while not interactable, or a disabling
  // in between, onUp is not called.
  if (std::exchange(held_, false)) onUp();
}

void Button::OnClick(const PointerEvent&) {
  if (interactable) onClick();
}

void Slider::SetValue(float to) {
  to = std::clamp(to, 0.f, 1.f);
  // The value is stored before the call, so handlers read the new one, and setting the same value
  // again calls nothing.
  if (std::exchange(value, to) != to) onValueChanged();
}

void Slider::Arrange() { fill->anchorMax.x = handle->anchorMin.x = handle->anchorMax.x = value; }

void Slider::OnPointerDown(const PointerEvent& event) {
  // A switch ignores the press, or its value would jump to the finger before the click flips it.
  if (!toggles) OnDrag(event);
}

void Slider::OnClick(const PointerEvent&) {
  if (toggles) SetValue(value < 0.5f ? 1 : 0);
}

void Slider::Settle() {
  if (toggles) SetValue(std::round(value));
}

void Slider::OnDrag(const PointerEvent& event) {
  const Object& track = *handle->Parent();
  const Rect rect = track.LocalRect();
  if (rect.Size().x <= 0) return;
  // On a track from -100 to 100, a finger at 50 gives 150 / 200 = 0.75.
  SetValue((ScreenToLocal(track, event.position).x - rect.min.x) / rect.Size().x);
}

void ScrollView::ScrollToStart() {
  velocity_ = 0;
  // Pushes the content its whole length towards its start, and leaves it to Arrange to pull it
  // back to the exact end.
  content->anchoredPosition[Axis()] += (horizontal ? 1.f : -1.f) * content->Size()[Axis()];
  Arrange();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  const Vec2 moved = glm::abs(event.position - event.pressPosition);
  for (Ref<Object> above = object->Parent(); above && moved[1 - Axis()] > moved[Axis()];
       above = above->Parent()) {
    const Ref<ScrollView> around = above->Find<ScrollView>();
    if (around && around->Enabled() && around->horizontal != horizontal) {
      handedTo_ = around;
      // The outer view runs the same test, so it may hand the drag on in turn.
      return around->OnBeginDrag(event);
    }
  }
  held_ = true;
  finger_ = ScreenToLocal(*object, event.position)[Axis()];
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (handedTo_) return handedTo_->OnDrag(event);
  const float finger = ScreenToLocal(*object, event.position)[Axis()];
  // Adds up, as several drag events may come between two updates.
  moved_ += finger - std::exchange(finger_, finger);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (const auto around = std::exchange(handedTo_, nullptr)) around->OnEndDrag(event);
  held_ = false;
}

void ScrollView::OnCancelDrag() {
  if (const auto around = std::exchange(handedTo_, nullptr)) around->OnCancelDrag();
  held_ = false;
}

void ScrollView::Update() {
  constexpr float kSlowing = 5, kRestingSpeed = 10;
  const float delta = app().time.delta;
  // Without time passing there is no speed to work out, and moved_ waits for the next frame that
  // has some.
  if (delta <= 0) return;
  // Averaging with the last speed evens out jerks, so that one odd frame does not decide the
  // fling.
  velocity_ =
      held_ ? std::lerp(velocity_, moved_ / delta, 0.5f) : velocity_ * std::exp(-kSlowing * delta);
  if (std::abs(velocity_) < kRestingSpeed) velocity_ = 0;
  content->anchoredPosition[Axis()] += held_ ? moved_ : velocity_ * delta;
  moved_ = 0;
}

void ScrollView::Arrange() {
  const int axis = Axis();
  const Rect window = object->LocalRect();
  const Rect shown =
      Affine::Compose(content->LocalPosition(), {}, content->scale).Bounds(content->LocalRect());
  float& position = content->anchoredPosition[axis];
  const float was = position;
  if (shown.Size()[axis] <= window.Size()[axis]) {
    position = 0;
  } else {
    // At most one term counts, since the content is longer than the window. With a window from
    // -100 to 100 and content from -50 to 350, the first gives -50 and the content ends up from
    // -100 to 300.
    position += std::min(0.f, window.min[axis] - shown.min[axis]) +
                std::max(0.f, window.max[axis] - shown.max[axis]);
  }

  // How far the content now goes on past each end; the start of a list that runs down is its top.
  const float moved = position - was;
  // The content was measured before the correction, so `moved` is added in: the example above
  // leaves 0 before and 200 past.
  float beforeMin = window.min[axis] - shown.min[axis] - moved,
        pastMax = shown.max[axis] + moved - window.max[axis];
  if (!horizontal) std::swap(beforeMin, pastMax);
  for (const auto& [fade, beyond] :
       {std::pair(startFade, beforeMin), std::pair(endFade, pastMax)}) {
    const Ref<Graphic> graphic = fade ? fade->Find<Graphic>() : nullptr;
    if (graphic) graphic->color.a = std::clamp(beyond / fade->Size()[axis], 0.f, 1.f);
  }
}

}  // namespace engine
