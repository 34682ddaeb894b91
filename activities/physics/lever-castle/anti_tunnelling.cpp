/*
 * Catches what a fast body may jump over between two physics steps, by casting a ray from its last
 * position to its present one, and measures colliders. Awake derives the distance threshold from
 * the box, and FixedUpdate compares every step with it. BoundsOf measures one collider, while
 * BoundsColliders gathers a whole tree.
 */
#include "activities/physics/lever-castle/anti_tunnelling.h"

namespace activities::lever {
namespace {

void Enclose(Rect& bounds, Vec2 point) {
  bounds.min = glm::min(bounds.min, point);
  bounds.max = glm::max(bounds.max, point);
}

void GatherColliders(const Object& obj, Rect& bounds) {
  for (const auto& component : obj.Components()) {
    const auto* collider = dynamic_cast<const Collider*>(component.get());
    if (!collider || !collider->Running()) continue;
    const Rect own = BoundsOf(*collider);
    Enclose(bounds, obj.ToWorld()(own.min));
    Enclose(bounds, obj.ToWorld()(own.max));
  }
  for (const Ref<Object>& child : obj.Children()) GatherColliders(*child, bounds);
}

}  // namespace

REGISTER(DontGoThroughThings);
REGISTER(test);

Rect BoundsOf(const Collider& collider) {
  if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
    // A size of zero stands for the object's own size.
    const Vec2 size = box->size == Vec2(0) ? box->object->Size() : box->size;
    return Rect::Around({0, 0}, glm::abs(size));
  }
  if (const auto* circle = dynamic_cast<const CircleCollider*>(&collider))
    return Rect::Around({0, 0}, Vec2(2 * std::abs(circle->radius)));
  return {};
}

Rect BoundsColliders(const Object& obj) {
  Rect bounds{obj.Position(), obj.Position()};
  GatherColliders(obj, bounds);
  return bounds;
}

void DontGoThroughThings::Awake() {
  myRigidbody = object->Get<Rigidbody>();
  previousPosition = myRigidbody->object->Position();
  const Ref<BoxCollider> box = object->Find<BoxCollider>();
  // The box is centred on the origin, so its maximum is its half size: 2 by 0.5 gives (1, 0.25)
  // and a threshold of 0.25. Without a box it is 0, and any movement is checked.
  const Vec2 half = box ? BoundsOf(*box).max : Vec2(0);
  minimumExtent = std::min(half.x, half.y);
  sqrMinimumExtent = minimumExtent * minimumExtent;
}

void DontGoThroughThings::FixedUpdate() {
  const Vec2 now = myRigidbody->object->Position();
  const Vec2 movement = now - previousPosition;
  // Compares squares to spare a root: with 0.25, a step of 0.3 is checked (0.09 > 0.0625), one of
  // 0.2 is not.
  if (glm::dot(movement, movement) > sqrMinimumExtent) {
    const auto hits = app().physics.RaycastAll(previousPosition, movement, glm::length(movement),
                                               static_cast<uint32_t>(layerMask));
    for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit) {
      // The ray starts inside the body, so its own colliders must be left out.
      if (hit->collider && hit->collider->Body() != myRigidbody) Collided(hit->collider);
    }
  }
  previousPosition = now;
}

void test::OnEnable() {
  if (const Ref<FrictionJoint> joint = object->Find<FrictionJoint>()) joint->breakForce = force;
}

}  // namespace activities::lever
