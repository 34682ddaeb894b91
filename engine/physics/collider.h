#pragma once

#include "engine/physics/body.h"

class b2Fixture;
class b2Shape;

namespace engine {

/// A shape in its object's space. It belongs to the nearest `Rigidbody` on or above its object;
/// with none it stands still.
class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger = false;
  Vec2 offset{0};
  float friction = 0.4f, bounciness = 0;

  Ref<Rigidbody> Body() const { return object->FindInParents<Rigidbody>(); }

  void Declare(Members& members) override {
    OPTIONAL_FIELDS(isTrigger, offset, friction, bounciness);
  }
  void Validate() const override { Require(friction >= 0, "friction cannot be negative"); }

 protected:
  /// Corners, or a centre with a radius, or a run of ground.
  struct Outline {
    enum class Kind { polygon, circle, chain } kind;
    std::vector<Vec2> points;
    float radius = 0;
  };
  virtual Outline GetOutline() const = 0;

  void Awake() override;
  void OnDisable() override { Release(); }

 private:
  friend struct Physics::World;

  void Sync();
  void Build(b2Body& body);
  void Release();

  int serial_ = 0;
  Ref<Rigidbody> body_;
  b2Body* standIn_ = nullptr;  // Holds the fixtures of a collider that has no body.
  std::vector<b2Fixture*> fixtures_;
  Outline built_{};  // In the body's space.
  int builtLayer_ = 0;
};

class BoxCollider final : public Collider {
 public:
  Vec2 size{0};  ///< Zero takes the object's rectangle.

  void Declare(Members& members) override {
    Collider::Declare(members);
    OPTIONAL_FIELDS(size);
  }

 protected:
  Outline GetOutline() const override;
};

class CircleCollider final : public Collider {
 public:
  float radius = 0.5f;

  void Declare(Members& members) override {
    Collider::Declare(members);
    OPTIONAL_FIELDS(radius);
  }

 protected:
  Outline GetOutline() const override { return {Outline::Kind::circle, {{0, 0}}, radius}; }
};

/// Convex, of three to eight corners.
class PolygonCollider final : public Collider {
 public:
  std::vector<Vec2> points;

  void Declare(Members& members) override {
    Collider::Declare(members);
    FIELDS(points);
  }
  void Validate() const override;

 protected:
  Outline GetOutline() const override { return {Outline::Kind::polygon, points}; }
};

/// An open line of ground, solid from both sides.
class EdgeCollider final : public Collider {
 public:
  std::vector<Vec2> points;

  void Declare(Members& members) override {
    Collider::Declare(members);
    FIELDS(points);
  }

 protected:
  Outline GetOutline() const override { return {Outline::Kind::chain, points}; }
};

}  // namespace engine
