#pragma once

#include "activities/common/activity.h"

namespace activities {

inline constexpr char kFinishLineTag[] = "finishline_SQ";
inline constexpr char kTrackMarkerTag[] = "referenceObject";
inline constexpr char kPlayerShipTag[] = "playerspaceship";
inline constexpr char kPlayerCarTag[] = "player";

/// Runs at a steady speed, which a boost raises from one tick to the next.
class Racer : public Component, public ContactListener {
 public:
  float speed = 1;
  float boostDuration = 1;  ///< Seconds between ticks.
  float externalBoost = 0;  ///< Waits for the next tick.

  /// Brings the next tick forward, so that the child feels a right answer at once.
  void BoostNow(float boost);

  void Declare(Members& members) override { FIELDS(speed, boostDuration); }
  void Validate() const override;
  void OnTriggerEnter(const Contact& contact) override;

 protected:
  /// `heading` is in the racer's own axes; the scene turns it to point down the track.
  explicit Racer(Vec2 heading) : heading(heading) {}
  virtual bool AdvancesBackground() const { return true; }

  void Start() override;
  void Update() override { object->Translate(heading * speed * app().time.delta); }
  void OnDisable() override { CancelTimers(); }

 private:
  void StartTicking(float delay);
  void Tick();
  void BoostEffect();

  Vec2 heading;
  float constantSpeed = 0;
  Ref<ParticleSystem> flame;
  std::vector<float> flameSwell;
};

class SpaceShip : public Racer {
 public:
  SpaceShip() : Racer({0, 1}) {}

 protected:
  bool IsPlayer() const { return object->tag == kPlayerShipTag; }
};

/// Tells the race when the child's racer is all the way over it.
class FinishLine : public Component, public ContactListener {
 public:
  explicit FinishLine(std::string_view playerTag = kPlayerShipTag) : playerTag(playerTag) {}
  void OnTriggerExit(const Contact& contact) override;

 private:
  std::string_view playerTag;
};

}  // namespace activities
