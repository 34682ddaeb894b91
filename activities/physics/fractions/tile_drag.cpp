#include "activities/physics/fractions/tile_drag.h"

#include "activities/physics/fractions/fraction_activity.h"

namespace activities {

void DragMeOld::Released() {
  const Ref<Object> area = DropOld::Instance ? DropOld::Instance->Dropped() : nullptr;
  if (!area) return;
  const bool slot = area->name == "Container";
  // Counted before the tile goes in, so a slot of room 1 takes one tile.
  if (slot && area->ChildCount() < FractionActivity::noOfObjectsPerSlot) {
    object->SetParent(area);
    object->scale = Vec2(1);
    objectDropped(object, area);
    return;
  }
  object->SetParent(parent);
  if (!slot) object->scale = Vec2(1);
  objectDropped(object, parent);
}

void DragMeOld::Dropp() const {
  for (const Ref<Object>& hit : app().stage.RaycastAll(app().input.Position()))
    Log("Hit {}", hit->name);
}

REGISTER(DragMeOld);
REGISTER(DropOld);

}  // namespace activities
