// Private to this folder.
#pragma once

#include <box2d/box2d.h>

#include <map>
#include <set>

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"

namespace engine {

inline b2Vec2 ToNative(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromNative(b2Vec2 v) { return {v.x, v.y}; }

inline Collider& ColliderOf(b2Fixture* fixture) {
  return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

struct Physics::World final : b2ContactListener, b2ContactFilter, b2DestructionListener {
  struct Touch {
    Ref<Collider> a, b;
    bool trigger;
  };
  /// By the colliders' serial numbers, so that contacts arrive in the same order on every run.
  using Touches = std::map<std::pair<int, int>, Touch>;

  World();

  /// Brings Box2D up to date with whatever code has done to the objects.
  void Sync();
  void Step(float seconds);
  void Interpolate(float fraction);
  void Note(b2Contact& contact, Touches& into);
  void Deliver(const Touches& now);
  static bool Covers(const Collider& collider, Vec2 point);

  void BeginContact(b2Contact* contact) override { Note(*contact, begun); }
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture* fixture) override;

  b2World native{{0, 0}};
  b2Body* ground = nullptr;  // What a joint with no connected body is tied to.
  std::vector<Ref<Rigidbody>> bodies;
  std::vector<Ref<Collider>> colliders;
  std::vector<Ref<Joint>> joints;
  std::set<std::pair<int, int>> ignoredLayers;
  Touches touching, begun;
  int lastSerial = 0;
};

}  // namespace engine
