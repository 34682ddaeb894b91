#pragma once

#include "activities/words/word-shooter/aim_path.h"

namespace activities::words {

/// What is moved along the path. Its first child is the ball.
class Bullet final : public Component {};

/// Tells the shooter of every answer target that it touches.
class BallWordShooter final : public Component, public ContactListener {
 public:
  void OnTriggerEnter(const Contact& contact) override;
};

/// Aims while a press that began on its ring is held, and shoots when it is let go.
class RayCastShooter final : public Component {
 public:
  static inline Ref<RayCastShooter> Instance;

  Ref<Object> dotPrefab;
  Ref<Bullet> bullet;
  Ref<BoxCollider> ringGrip;
  bool isRingPressed = false;  ///< Aiming is allowed.
  /// A shot has reached this answer target; the ball is gone and aiming is no longer allowed.
  Event<Ref<Object>> targetHit;

  /// Allows aiming, with a fresh ball.
  void Reload();
  /// Forbids aiming, and forgets the press, the path and the shot under way.
  void Withdraw();
  void BallTouched(Ref<Object> collidedObject);

  void Declare(Members& members) override { FIELDS(dotPrefab, bullet, ringGrip); }

 private:
  void Awake() override { Instance = this; }
  void Start() override;
  void Update() override;

  void Grip(bool held);
  void HandleTouchMove(Vec2 touch);
  void HandleTouchUp();
  void DrawPaths(const std::vector<Vec2>& points);
  void InitPath();
  void MoveBullet();

  bool mouseDown = false;
  std::vector<Vec2> dots;  // The points of the path that the bullet has yet to leave behind.
  Ref<Object> aimedAt_;
  std::vector<Ref<Object>> dotsPool;
  float bulletProgress = 0, bulletIncrement = 0;
};

}  // namespace activities::words
