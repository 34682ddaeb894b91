/*
 * Fits outermost canvases to the screen or the camera's view, and adjusts the placement that
 * widgets are drawn and hit with.
 */
#include "engine/ui/canvas.h"

#include "engine/app.h"
#include "engine/scene/registry.h"

namespace engine {

REGISTER(Canvas);
REGISTER(Mask);

Ref<Canvas> Canvas::RootOf(const Object& object) {
  // Asks the parents first, so the outermost canvas wins over nearer ones.
  const Ref<Canvas> outer = object.Parent() ? RootOf(*object.Parent()) : nullptr;
  return outer ? outer : object.Find<Canvas>();
}

void Canvas::Arrange() {
  if (mode == Mode::world || RootOf(*object->Parent())) return;
  const Rect filled = mode == Mode::screen ? kScreen : app().stage.GetView().Bounds();
  // A view 10 units high with a reference height of 1000 gives a scale of 0.01.
  const float scale = filled.Size().y / referenceSize.y;
  object->scale = Vec2(scale);
  object->sizeDelta = {referenceSize.y * kScreenWidth / kScreenHeight, referenceSize.y};
  object->SetPosition(filled.Center());
}

bool Canvas::Place(Placement& placement) const {
  // A placement already on a canvas keeps its space and order.
  if (placement.space == Placement::Space::world) {
    const bool overlay = mode == Mode::screen;
    placement.space = overlay ? Placement::Space::screenCanvas : Placement::Space::worldCanvas;
    placement.sortingOrder += sortingOrder;
    if (overlay) placement.toScreen = object->ToWorld();
  }
  return Enabled();
}

bool Mask::Place(Placement& placement) const {
  // Intersecting means that a mask can only narrow the clip it is given.
  if (Enabled())
    placement.clip = placement.clip.Intersect(placement.toScreen.Bounds(placement.rect));
  return true;
}

}  // namespace engine
