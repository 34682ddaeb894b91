#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

class Collider;

struct Contact {
  Ref<Collider> collider;  ///< The other one.
  Ref<Object> other;       ///< Its object.
};

/// Mixed into a component on a collider's object or its body's. Contacts arrive after the step, so
/// a handler may change anything. One of the two sides must have a dynamic body, even for a
/// trigger: give something that code moves a `gravityScale` of 0.
class ContactListener {
 public:
  virtual void OnCollisionEnter(const Contact&) {}
  virtual void OnCollisionStay(const Contact&) {}
  virtual void OnCollisionExit(const Contact&) {}
  virtual void OnTriggerEnter(const Contact&) {}
  virtual void OnTriggerExit(const Contact&) {}

 protected:
  ~ContactListener() = default;
};

/// Whether a layer mask, in which bit n stands for layer n, takes in that layer.
constexpr bool InLayers(int layer, uint32_t mask) {
  return layer >= 0 && layer < 32 && (mask >> layer & 1) != 0;
}

struct RayHit {
  Ref<Collider> collider;
  Ref<Object> object;
  Vec2 point, normal;
  float distance;
};

/// The 2D world that bodies, colliders and joints live in. Its units are the camera's.
class Physics {
 public:
  static constexpr Vec2 kEarthGravity{0, -9.81f};
  static constexpr float kUnlimited = 1e4f;
  static constexpr uint32_t kAllLayers = ~0u;

  Physics();
  ~Physics();

  Vec2 gravity = kEarthGravity;
  /// Makes objects of these two layers pass through each other, until the scene ends.
  void IgnoreLayers(int a, int b);

  /// Nearest first. Triggers are hit too; a collider that the ray starts inside is not. Only
  /// colliders on the layers of `layerMask` are hit: bit n stands for layer n.
  std::vector<RayHit> RaycastAll(Vec2 from, Vec2 direction, float distance = kUnlimited,
                                 uint32_t layerMask = kAllLayers);
  std::optional<RayHit> Raycast(Vec2 from, Vec2 direction, float distance = kUnlimited,
                                uint32_t layerMask = kAllLayers);
  /// The colliders that cover a point, oldest first.
  std::vector<Ref<Collider>> OverlapPoint(Vec2 point);

  // --- For the frame loop.

  void Step(float seconds);
  /// Shows the bodies that ask for it a `fraction` of the way through their last step.
  void Interpolate(float fraction);
  /// Back to the settings that a scene starts with.
  void Reset();

  /// What the components of this folder share.
  struct World;
  World& GetWorld() { return *world_; }

 private:
  std::unique_ptr<World> world_;
};

}  // namespace engine
