/*
 * Slides an ice ball down at a steady speed until it touches the iceberg or another ball, then
 * leaves it to gravity; taps go to ShootingManager.
 */
#include "activities/physics/iceball/shooting_manager.h"

namespace activities::iceball {

// Far below a frame, so the fall takes one step in every frame.
constexpr float kMovePeriod = 0.000011f;
constexpr float kTumbleGravity = 0.3f;

void Iceball::OnEnable() {
  isHitWithIceberg = false;
  Repeat("MoveIceBalls", 0, kMovePeriod, [this] { MoveIceBalls(); });
}

void Iceball::ClickOnIceBall() { ShootingManager::Instance->IceballPop(object); }

void Iceball::MoveIceBalls() { object->Translate(Vec2(0, -1) * app().time.delta * speed); }

void Iceball::OnCollisionEnter(const Contact& contact) {
  const std::string& tag = contact.other->tag;
  // Reported once per activation, however often the two touch; OnEnable clears the flag.
  if (tag == "iceberg" && !isHitWithIceberg) {
    isHitWithIceberg = true;
    hitOnIceberg(object);
    Tumble();
  }
  if (tag == "iceball") Tumble();
  if (tag == "reset") object->SetActive(false);
}

void Iceball::Tumble() {
  // Otherwise the steady slide would add to the fall.
  CancelTimers("MoveIceBalls");
  object->Get<Rigidbody>()->gravityScale = kTumbleGravity;
}

REGISTER(Iceball);

}  // namespace activities::iceball
