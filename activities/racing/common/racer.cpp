/*
 * Moves a racer by a steady speed that a repeating tick resets. Start saves that speed and the
 * flame's swell before the first tick can overwrite them. Contacts with track markers and finish
 * lines are passed on to the shared Race.
 */
#include "activities/racing/common/racer.h"

#include "activities/racing/common/race.h"

namespace activities {
namespace {

/// Faster than this, the flame is large.
constexpr float boostFactor = 1;

}  // namespace

void Racer::Validate() const {
  Require(speed > 0 && boostDuration > 0, "speed and boostDuration must be positive");
}

void Racer::Start() {
  constantSpeed = speed;
  flame = object->Child<ParticleSystem>("Flame");
  flameSwell = flame->sizeOverLifetime;
  StartTicking(0.1f);
}

void Racer::BoostNow(float boost) {
  // A second boost before the tick replaces the first; the two don't add up.
  externalBoost = boost;
  StartTicking(0.001f);
}

void Racer::StartTicking(float delay) {
  CancelTimers("Tick");
  Repeat("Tick", delay, boostDuration, [this] { Tick(); });
}

void Racer::Tick() {
  // Taking the boost clears it, so with a steady 1 a boost of 2 gives 3 until the next tick
  // restores 1.
  speed = constantSpeed + std::exchange(externalBoost, 0);
  BoostEffect();
}

void Racer::BoostEffect() {
  const bool large = speed > boostFactor;
  flame->sizeOverLifetime = large ? flameSwell : std::vector{1.f};
  flame->startSize = large ? 0.4f : 0.3f;
}

void Racer::OnTriggerEnter(const Contact& contact) {
  if (contact.other->tag == kTrackMarkerTag && AdvancesBackground())
    Race::Instance->SwitchingBackgrounds(contact.other);
  if (contact.other->tag == kFinishLineTag) Race::Instance->EnterStanding(object->name);
}

void FinishLine::OnTriggerExit(const Contact& contact) {
  if (contact.other->tag == playerTag) Race::Instance->FinishLineHasCrossed();
}

}  // namespace activities
