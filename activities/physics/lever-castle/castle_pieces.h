#pragma once

#include "activities/physics/lever-castle/lever_machine.h"

namespace activities::lever {

/// The physics layers of the castle.
struct LayerInfo {
  static constexpr int layer1 = 8;  ///< A standing block.
  static constexpr int layer2 = 9;
  static constexpr int layer3 = 10;
  static constexpr int layer4 = 11;  ///< A block knocked down or flying back.
  static constexpr int layer5 = 12;
};

/// The catapult's ball: it judges each throw by the first thing it meets, and is set up again.
class Ball final : public Component, public ContactListener {
 public:
  Ref<Object> offset;       ///< Where it is set down for the next throw.
  Ref<Object> blastEffect;  ///< Plays "Explosion" where the ball hits.
  Ref<Object> pushObject;   ///< The force area, shown again when the ball is ready.
  Ref<Object> fulcrum;
  Ref<Rigidbody> lever;
  int wrongHitNo = 3;  ///< Wrong throws after which help is shown.
  Color defaultMaterial;
  float strandedAfter = 2;  ///< Seconds that a thrown ball may lie still before it is fetched.

  int counter = 0;
  bool isCountOnce = false;

  void Declare(Members& members) override {
    FIELDS(offset, blastEffect, pushObject, fulcrum, lever, defaultMaterial);
    OPTIONAL_FIELDS(wrongHitNo, strandedAfter);
  }
  void Validate() const override;

  void OnCollisionEnter(const Contact& contact) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void BallHitTheGround(const Contact& collision);
  void BallHitTheBlock(const Contact& collision);
  static void DemolishChilds(const Ref<Object>& parentBlock);
  void AcknowledgeUserForHittingWrong();
  void BlastEffect();
  void ResetBlockWrapper() { BlastEffect(); }
  void Reset();
  Routine BallReset();
  Routine wait();

  Ref<Task> resetting_;
  float still_ = 0;
};

/// On every castle block: counts its own fall, and flies back to where it stood when asked.
class ResetBlocks final : public Component, public ContactListener {
 public:
  std::vector<Ref<Object>> childs;  ///< Come down with this one when the ball hits it.
  float resetDuration = 0.5f;

  bool isHitTheGround = false;

  void Declare(Members& members) override { OPTIONAL_FIELDS(childs, resetDuration); }
  void Validate() const override;

  void OnCollisionEnter(const Contact& contact) override;
  /// Knocks it loose, if it still stands.
  void KnockDown(float turn);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void BlockIsDeafNow() {
    LeverMachine::buildingCompleted.Unsubscribe(this);
    onCompleted_ = false;
  }
  void ResetBlockWrapper();
  Routine ResetBlock();
  void OnCompleteCallBack();

  Vec2 blockPosition{0};
  Vec3 blockRotation{0};
  int sortingOrder = 0;
  bool onCompleted_ = false, onReset_ = false, returning_ = false;
  Ref<Task> restoring_;
};

}  // namespace activities::lever
