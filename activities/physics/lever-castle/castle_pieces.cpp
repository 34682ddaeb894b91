/*
 * Drives the thrown ball and the castle blocks it knocks down. A collision sorts by tag: ground
 * and fixed blocks count as wrong throws, while an ordinary block falls together with its listed
 * childs; each of these sends the ball back to the lever through BallReset. Blocks report their
 * landing to the LeverMachine and subscribe to its events, which later call them back to their
 * places. A block's body type carries its state: fixed while it stands, dynamic from the knock
 * until it is back.
 */
#include "activities/physics/lever-castle/castle_pieces.h"

namespace activities::lever {
namespace {

// Dereferenced without a check, so the machine's Instance must be set before any ball or block
// collides.
LeverMachine& Machine() { return *LeverMachine::Instance; }

constexpr int kFallenOrder = 2;  // Knocked blocks are drawn over those still standing.
constexpr float kLowestBall = -20;

void Fall(const Ref<Object>& block, float turn) {
  block->Get<Rigidbody>()->type = Rigidbody::Type::dynamic;
  tween::Rotate(block, {0, 0, turn}, 1);
}

}  // namespace

REGISTER(Ball);
REGISTER(ResetBlocks);

// --- The ball.

void Ball::Validate() const {
  Require(wrongHitNo >= 1, "help must come after some wrong throw");
  Require(strandedAfter > 0, "a ball needs time to fly");
  Require(object->Find<Rigidbody>() && object->Find<CircleCollider>() && object->Find<Image>(),
          "the ball needs a body, a round collider and a picture");
  Require(static_cast<bool>(blastEffect->Find<Animator>()), "the blast needs its animation");
}

void Ball::OnEnable() { LeverMachine::buildingCompleted.Subscribe(this, &Ball::ResetBlockWrapper); }

void Ball::OnDisable() { LeverMachine::buildingCompleted.Unsubscribe(this); }

void Ball::Start() { object->Get<TrailRenderer>()->color = defaultMaterial; }

void Ball::OnCollisionEnter(const Contact& contact) {
  if (!object->Get<CircleCollider>()->Enabled()) return;  // Already set up again.
  BallHitTheGround(contact);
  BallHitTheBlock(contact);
}

void Ball::BallHitTheGround(const Contact& collision) {
  if (collision.other->tag != "ground") return;
  // The flag limits a throw to one count, however many contacts it makes; BallReset clears it for
  // the next throw.
  if (!std::exchange(isCountOnce, true)) ++counter;
  AcknowledgeUserForHittingWrong();
  Reset();
}

void Ball::BallHitTheBlock(const Contact& collision) {
  const Ref<Object> block = collision.other;
  if (block->tag == "block") {
    block->Get<ResetBlocks>()->KnockDown(app().random.Float(0, 180));
    block->layer = LayerInfo::layer4;
    DemolishChilds(block);
    block->Get<Image>()->sortingOrder = kFallenOrder;
    BlastEffect();
    Machine().PlayEffect(Machine().rightHitSound);
  } else if (block->tag == "fixedBlock") {
    BlastEffect();
    if (!std::exchange(isCountOnce, true)) ++counter;
    AcknowledgeUserForHittingWrong();
    Machine().PlayEffect(Machine().wrongHitSound);
  }
}

// Goes one level deep: the childs' own lists are not followed, so a block must name everything
// that is to fall with it.
void Ball::DemolishChilds(const Ref<Object>& parentBlock) {
  for (const Ref<Object>& child : parentBlock->Get<ResetBlocks>()->childs) {
    // One that is no longer fixed is already down or on its way.
    if (child->Get<Rigidbody>()->type != Rigidbody::Type::fixed) continue;
    child->Get<ResetBlocks>()->KnockDown(50);
    child->layer = LayerInfo::layer4;
    child->Get<Image>()->sortingOrder = kFallenOrder;
  }
}

// With wrongHitNo at 3, the third wrong throw brings the message and the blinking, and the count
// starts again from 0. Knocking down a block does not clear the count, so the wrong throws need
// not be consecutive.
void Ball::AcknowledgeUserForHittingWrong() {
  if (counter < wrongHitNo) return;
  StartRoutine(Machine().ShowMessages(0, 5, Machine().wrongHitMsg));
  fulcrum->Get<Animator>()->Play("MeshBlink");
  StartRoutine(Machine().BlinkFocusedPart(3));
  counter = 0;
}

void Ball::BlastEffect() {
  // The blast takes the ball's position before the reset moves the ball away.
  blastEffect->SetPosition(object->Position());
  blastEffect->Get<Animator>()->Play("Explosion");
  Reset();
}

void Ball::Reset() {
  // Only one reset may run at a time; an older one would go on to re-arm the lever in the middle
  // of the new one.
  if (resetting_) resetting_->Stop();
  resetting_ = StartRoutine(BallReset());
}

// Hides and freezes the ball, moves it after 0.3 s, and 0.45 s later makes the lever ready. The
// last steps, at 0.75 s in all, open the next throw.
Routine Ball::BallReset() {
  const Ref<Image> picture = object->Get<Image>();
  const Ref<Rigidbody> body = object->Get<Rigidbody>();
  const Ref<CircleCollider> collider = object->Get<CircleCollider>();
  picture->SetEnabled(false);
  body->type = Rigidbody::Type::fixed;
  collider->SetEnabled(false);
  co_await Seconds(0.3f);
  object->SetPosition(offset->Position());
  object->SetAngle(0);
  // Cleared after the move, or the trail would draw a streak from the point of impact to the
  // lever.
  object->Get<TrailRenderer>()->Clear();
  collider->SetEnabled(true);
  body->type = Rigidbody::Type::dynamic;
  body->SetVelocity({0, 0});
  body->SetAngularVelocity(0);
  picture->SetEnabled(true);
  co_await Seconds(0.45f);
  pushObject->SetActive(true);
  fulcrum->tag = "fulcrum";
  lever->continuous = true;
  isCountOnce = false;
  still_ = 0;
}

// A throw too weak to leave the lever, or one that leaves the world, would otherwise never end.
void Ball::Update() {
  // An active pushObject means that the ball still waits to be thrown, so lying still is no sign
  // of being stranded.
  if (pushObject->Active() || resetting_) return;
  const Ref<Rigidbody> body = object->Get<Rigidbody>();
  const bool resting = glm::length(body->Velocity()) < 0.05f;
  // Adds up only unbroken rest: a single frame at 0.05 or faster sets the time back to 0.
  still_ = resting ? still_ + app().time.delta : 0;
  if (still_ > strandedAfter || object->Position().y < kLowestBall) Reset();
}

Routine Ball::wait() {
  co_await Seconds(0.5f);
  object->Get<CircleCollider>()->SetEnabled(true);
}

// --- The blocks.

void ResetBlocks::Validate() const {
  Require(resetDuration >= 0, "a block cannot fly back before it is asked");
  // A knock and a reset fetch these parts from every child without checking, so they are required
  // up front.
  for (const Ref<Object>& child : childs) {
    Require(child != object, "a block cannot bring itself down");
    Require(child->Find<ResetBlocks>() && child->Find<Rigidbody>() && child->Find<Image>(),
            fmt::format("{} is not a castle block", child->Path()));
  }
}

void ResetBlocks::OnEnable() {
  // The place to return to, in the parent's space, as MoveLocal expects. It is taken on enabling,
  // so the block must stand where it belongs at that moment.
  blockPosition = object->LocalPosition();
  blockRotation = Vec3(0);
  sortingOrder = object->Get<Image>()->sortingOrder;
  LeverMachine::makeBlocksDeaf.Subscribe(this, &ResetBlocks::BlockIsDeafNow);
}

void ResetBlocks::OnDisable() {
  LeverMachine::makeBlocksDeaf.Unsubscribe(this);
  LeverMachine::buildingCompleted.Unsubscribe(this);
  LeverMachine::resetCastle.Unsubscribe(this);
  // The flags mirror the subscriptions and must be cleared with them, or the block would not
  // subscribe again after being re-enabled.
  onCompleted_ = onReset_ = false;
}

// A block already falling keeps its turn, and the flag keeps it from subscribing twice.
void ResetBlocks::KnockDown(float turn) {
  if (object->Get<Rigidbody>()->type == Rigidbody::Type::fixed) Fall(object, turn);
  // A reset must bring it back even if it has not landed yet.
  if (!std::exchange(onReset_, true))
    LeverMachine::resetCastle.Subscribe(this, &ResetBlocks::ResetBlockWrapper);
}

void ResetBlocks::OnCollisionEnter(const Contact& contact) {
  // One that lands while it is being called back stays standing, so it has not fallen.
  if (contact.other->tag != "ground" || isHitTheGround || returning_) return;
  Machine().BlockFell(*object);
  // Only a landed block answers buildingCompleted; one still in the air listens to resetCastle
  // alone.
  if (!std::exchange(onCompleted_, true))
    LeverMachine::buildingCompleted.Subscribe(this, &ResetBlocks::ResetBlockWrapper);
  if (!std::exchange(onReset_, true))
    LeverMachine::resetCastle.Subscribe(this, &ResetBlocks::ResetBlockWrapper);
  isHitTheGround = true;
  Machine().PlayEffect(Machine().blockFallSound);
  object->Get<Animator>()->SetEnabled(false);
}

void ResetBlocks::ResetBlockWrapper() {
  // Set at once, not after resetDuration, so that a landing during the wait is not reported as a
  // fall.
  returning_ = true;
  if (restoring_) restoring_->Stop();
  restoring_ = StartRoutine(ResetBlock());
}

Routine ResetBlocks::ResetBlock() {
  const Ref<Animator> animator = object->Get<Animator>();
  animator->SetEnabled(true);
  animator->Reset();
  co_await Seconds(resetDuration);
  // The turn begun by Fall may still be running and would work against the rotation back.
  tween::Kill(object);
  object->layer = LayerInfo::layer4;
  tween::MoveLocal(object, blockPosition, 1).Then([this] { OnCompleteCallBack(); });
  tween::Rotate(object, blockRotation, 1);
}

// Runs when the block has arrived. Only now is it fixed again, which lets KnockDown topple it
// anew, and the cleared flags let its next landing count.
void ResetBlocks::OnCompleteCallBack() {
  object->layer = LayerInfo::layer1;
  object->Get<Image>()->sortingOrder = sortingOrder;
  object->Get<Rigidbody>()->type = Rigidbody::Type::fixed;
  isHitTheGround = false;
  returning_ = false;
}

}  // namespace activities::lever
