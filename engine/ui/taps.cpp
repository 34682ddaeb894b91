#include "engine/ui/taps.h"

#include "engine/app.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace engine {
namespace {

/// A control that moves by less than this, in pixels, has not moved.
constexpr float kStill = 1;

const PointerListener* ListenerOf(Component& component) {
  return component.AsGraphic() ? nullptr : dynamic_cast<const PointerListener*>(&component);
}

bool Interactable(const Object& control) {
  return std::ranges::none_of(control.Components(), [](const auto& component) {
    const auto* listener = ListenerOf(*component);
    return listener && component->Running() && !listener->Interactable();
  });
}

bool ActsOnce(const Object& control) {
  return std::ranges::any_of(control.Components(), [](const auto& component) {
    const auto* listener = ListenerOf(*component);
    return listener && component->Running() && listener->ActsOnce();
  });
}

Ref<Object> ControlAt(const std::vector<Stage::Item>& items, Vec2 pixel) {
  Ref<Object> hit = Stage::Raycast(items, pixel);
  while (hit && !ListensToPointer(*hit)) hit = hit->Parent();
  return hit;
}

}  // namespace

bool TapRule::Takes(const Object& control, Vec2 at) const {
  return Interactable(control) && !Echoes(control, at);
}

TapRule::Face TapRule::FaceOf(const Object& control) {
  Face face;
  const auto add = [&](const auto& self, const Object& object) -> void {
    face.emplace_back(object.ActiveInHierarchy());
    if (const auto label = object.Find<Label>()) face.emplace_back(label->text);
    if (const auto image = object.Find<Image>()) face.emplace_back(image->sprite.get());
    for (const auto& child : object.ChildList()) self(self, *child);
  };
  add(add, control);
  return face;
}

Vec2 TapRule::PlaceOf(const Object& control) const {
  // Without the punches and shakes on it, which swing about this place.
  const Vec2 middle = control.WorldRect().Center();
  const Ref<Canvas> canvas = Canvas::RootOf(control);
  const bool onScreen = canvas && canvas->mode == Canvas::Mode::screen;
  return onScreen ? middle : app_.stage.GetView().WorldToScreen(middle);
}

void TapRule::Tapped(Object& control, Vec2 at) {
  tapped_ = &control;
  tappedWhere_ = at;
  tappedAt_ = app_.time.now;
  before_.clear();
  const auto items = app_.stage.Items();
  for (const Stage::Item& item : items) {
    if (!item.catchesPointer || !ListensToPointer(*item.object)) continue;
    Object& each = *item.object;
    const bool seen = std::ranges::any_of(
        before_, [&](const Look& look) { return look.control.Pointer() == &each; });
    // Only what a press could reach: not what a popup's cover hid.
    const Rect box = item.placement.toScreen.Bounds(item.Bounds());
    if (seen || ControlAt(items, box.Center()).Pointer() != &each) continue;
    if (&each == &control || Interactable(each))
      before_.push_back({&each, PlaceOf(each), FaceOf(each)});
  }
}

bool TapRule::Echoes(const Object& control, Vec2 at) const {
  if (app_.time.now - tappedAt_ >= kDoubleTapTime) return false;
  // Its own look is what it changes, as a switch does.
  if (&control == tapped_.Pointer()) return ActsOnce(control);
  const auto was =
      std::ranges::find(before_, &control, [](const Look& look) { return look.control.Pointer(); });
  // The tap opened it, or it was not to be pressed then.
  if (was == before_.end()) return glm::distance(at, tappedWhere_) <= kSlop;
  // A key, a tile or a pedal takes its tap wherever the last one sent it.
  if (!ActsOnce(control)) return false;
  return glm::distance(PlaceOf(control), was->place) > kStill || FaceOf(control) != was->face;
}

}  // namespace engine
