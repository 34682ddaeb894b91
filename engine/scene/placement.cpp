// The geometry of `Object`. Nothing is cached: trees are shallow, and so nothing can go stale.
#include "engine/scene/component.h"

namespace engine {

// Gives the size in the object's own units. Where the anchors differ, the parent's size adds its
// share: sizeDelta -20 with anchors 0 and 1 in a parent 100 wide gives 80.
Vec2 Object::Size() const {
  if (!parent_ || anchorMin == anchorMax) return sizeDelta;
  return sizeDelta + parent_->Size() * (anchorMax - anchorMin);
}

Rect Object::LocalRect() const {
  const Vec2 size = Size();
  // The pivot lies at the local origin: a width of 100 with pivot 0.25 spans -25 to 75.
  return {-size * pivot, size * (1.f - pivot)};
}

Vec2 Object::AnchorPoint() const {
  return parent_ ? parent_->LocalRect().At(glm::mix(anchorMin, anchorMax, pivot)) : Vec2(0);
}

Vec2 Object::LocalPosition() const { return AnchorPoint() + anchoredPosition; }

void Object::SetLocalPosition(Vec2 position) { anchoredPosition = position - AnchorPoint(); }

void Object::SetPosition(Vec2 position) {
  const auto toParent = (parent_ ? parent_->ToWorld() : Affine()).Inverse();
  // A parent scaled to zero has no inverse; the object then stays where it was.
  if (toParent) SetLocalPosition((*toParent)(position));
}

float Object::Angle() const { return rotation.z + (parent_ ? parent_->Angle() : 0); }

void Object::SetAngle(float degrees) { rotation.z = degrees - (parent_ ? parent_->Angle() : 0); }

void Object::Translate(Vec2 distance) {
  const Affine toWorld = ToWorld();
  // Scale is left out, so the distance counts in world units along the object's turned axes.
  const Affine axes = Affine::Compose(toWorld.origin, {rotation.x, rotation.y, Angle()}, Vec2(1));
  SetPosition(axes(distance));
}

Affine Object::ToWorld() const {
  const Affine toParent = Affine::Compose(LocalPosition(), rotation, scale);
  return parent_ ? parent_->ToWorld() * toParent : toParent;
}

void Object::SetParent(Ref<Object> parent) {
  // These readings go through the old parent, so they must come before `parent_` changes. Moving
  // from scale 1 to scale 2 halves the object's own scale.
  const Vec2 from = Parent()->ToWorld().Scale(), to = parent->ToWorld().Scale();
  const Vec2 position = Position(), size = Size();
  const float angle = Angle();

  // Checked before detaching, so a refused move leaves the tree as it was.
  if (parent->IsWithin(*this)) throw Error("{} cannot go inside itself", Path());
  auto self = Detach();
  parent_ = parent.Pointer();
  // Under a parent shrunk to nothing there is no scale to keep.
  if (std::min({from.x, from.y, to.x, to.y}) > 1e-6f) scale *= from / to;
  SetSize(size);
  SetAngle(angle);
  SetPosition(position);
  parent->Adopt(std::move(self));
}

}  // namespace engine
