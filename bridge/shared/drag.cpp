/*
 * Moves a dragged object with the finger and reports where it is let go. Beginning a drag lifts
 * the object to its canvas and publishes it as the dragging icon, without which later moves are
 * ignored. Letting go has `Drop::Instance` search under the finger, and `objectDropped` carries
 * the result to its subscribers.
 */
#include "bridge/shared/drag.h"

#include "engine/app.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace bridge {

using namespace engine;

REGISTER(DragMe);
REGISTER(Drop);

void DragSource::OnBeginDrag(const PointerEvent& event) {
  const Ref<Canvas> canvas = object->FindInParents<Canvas>();
  if (!canvas) return;
  if (const auto fitter = object->Find<AspectRatioFitter>()) fitter->Remove();
  DraggingIcon() = object;
  if (canvas->object != object) object->SetParent(canvas->object);
  m_DraggingPlane = dragOnSurfaces ? object : canvas->object;
  OnDrag(event);
}

void DragSource::OnDrag(const PointerEvent& event) {
  if (!DraggingIcon()) return;
  if (dragOnSurfaces && event.entered) m_DraggingPlane = event.entered;
  object->SetPosition(ScreenToWorld(*object, event.position));
  if (m_DraggingPlane) object->SetAngle(m_DraggingPlane->Angle());
}

void DragSource::OnEndDrag(const PointerEvent&) {
  // Subscribers still find the icon set while they run; it is cleared only afterwards.
  Guarded(TypeName(), [this] { Released(); });
  DraggingIcon() = nullptr;
}

Ref<Object> DropFinder::Dropped() const {
  for (const Ref<Object>& hit : app().stage.RaycastAll(app().input.Position())) {
    if (std::ranges::count(droppingAreaNameList, hit->name) > 0) return hit;
  }
  return nullptr;
}

Ref<Object> DragMe::Cancel(App& app) {
  // Remembered first, because `OnCancelDrag` clears the icon.
  const Ref<Object> dragged = m_DraggingIcon;
  app.events.CancelDrag();
  return dragged;
}

void DragMe::Released() {
  objectDropped(object, parent, Drop::Instance ? Drop::Instance->Dropped() : nullptr);
}

}  // namespace bridge
