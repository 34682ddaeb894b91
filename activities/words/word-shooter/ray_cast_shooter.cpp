#include "activities/words/word-shooter/ray_cast_shooter.h"

namespace activities::words {
namespace {

/// In world units a frame. The bullet stops up to this much short of the path's end, so the ball's
/// collider must have a larger radius.
constexpr float kBulletStep = 0.15f;

}  // namespace

REGISTER(Bullet);
REGISTER(BallWordShooter);
REGISTER(RayCastShooter);

void BallWordShooter::OnTriggerEnter(const Contact& contact) {
  if (contact.other->tag == "answer") RayCastShooter::Instance->BallTouched(contact.other);
}

void RayCastShooter::Start() {
  while (dotsPool.size() < maxDots) dotsPool.push_back(dotPrefab->Clone(dotPrefab->Parent()));
}

void RayCastShooter::Reload() {
  Withdraw();
  bullet->object->Child(0)->SetActive(true);
  isRingPressed = true;
}

void RayCastShooter::Withdraw() {
  isRingPressed = false;
  Grip(false);
  dots.clear();
  DrawPaths({});
  bullet->object->SetActive(false);
}

void RayCastShooter::BallTouched(Ref<Object> collidedObject) {
  // The dots are a promise: brushing one target on the way to another is no answer.
  const bool brushed = aimedAt_ && aimedAt_->tag == "answer" && aimedAt_ != collidedObject;
  if (brushed || !isRingPressed) return;
  Withdraw();
  bullet->object->Child(0)->SetActive(false);  // A shot after this one carries no ball.
  targetHit(collidedObject);
}

void RayCastShooter::Update() {
  if (bullet->object->Active()) return MoveBullet();
  if (!isRingPressed) return;

  const Input& input = app().input;
  const Vec2 touch = ScreenToWorld(*object, input.Position());
  if (input.Pressed()) {
    Grip(std::ranges::count(app().physics.OverlapPoint(touch), Ref<Collider>(ringGrip)) > 0);
  } else if (mouseDown && !input.Released()) {
    HandleTouchMove(touch);
  }
  if (input.Released()) HandleTouchUp();
}

void RayCastShooter::Grip(bool held) {
  mouseDown = held;
  ringGrip->SetEnabled(!held);  // Or a path that comes back this way would end on the ring.
}

void RayCastShooter::HandleTouchMove(Vec2 touch) {
  AimPath path = TraceAimPath(app().physics, object->Position(), touch - object->Position());
  if (path.first) Log("{}", path.first->name);
  dots = std::move(path.points);
  aimedAt_ = path.last;
  DrawPaths(dots);
}

void RayCastShooter::HandleTouchUp() {
  Grip(false);
  if (dots.size() < 2) return;
  DrawPaths({});
  bullet->object->SetPosition(dots.front());
  bullet->object->SetActive(true);
  InitPath();
}

void RayCastShooter::DrawPaths(const std::vector<Vec2>& points) {
  const std::vector<Vec2> places = DotsAlong(points);
  for (size_t i = 0; i < dotsPool.size(); ++i) {
    dotsPool[i]->SetActive(i < places.size());
    if (i < places.size()) dotsPool[i]->SetPosition(places[i]);
  }
}

void RayCastShooter::InitPath() {
  bulletProgress = 0;
  bulletIncrement = kBulletStep / std::max(glm::distance(dots[0], dots[1]), 1e-3f);
}

void RayCastShooter::MoveBullet() {
  bulletProgress += bulletIncrement;
  if (bulletProgress > 1) {
    dots.erase(dots.begin());
    if (dots.empty()) return bullet->object->SetActive(false);
    // It lingers at the end for a frame, which makes sure that a physics step finds it there.
    if (dots.size() == 1) return;
    InitPath();
  }
  bullet->object->SetPosition(glm::mix(dots[0], dots[1], bulletProgress));
}

}  // namespace activities::words
