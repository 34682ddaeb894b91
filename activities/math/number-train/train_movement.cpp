/*
 * Steers the train's head and turns its contacts into changes of number and length. Food is eaten
 * in the contact callback itself, while a block is only noted there; LateUpdate counts the frames
 * of contact, and TradeAPoint then takes one from the train and one from the block. SetTrainValue
 * keeps label and trainValue equal, but TrainTail has to be told of each change separately.
 * Steering takes effect and blocks wear down only while TarrowinManager::isGameRunning is set.
 */
#include "activities/math/common/branch.h"
#include "activities/math/number-train/tarrowin_manager.h"
#include "activities/math/number-train/train_tail.h"

namespace activities {
namespace {

/// The train's head: it is steered, eats food, and wears blocks down at the cost of its own number.
class TrainMovement final : public Component, public ContactListener {
 public:
  void ClearTrainCompartments() { componentTrainTail->ClearTrainCompartments(); }

  // The first touch is handled like a lasting one, so nothing has to wait for the next report.
  void OnCollisionEnter(const Contact& contact) override { OnCollisionStay(contact); }
  void OnCollisionStay(const Contact& contact) override {
    if (contact.other->tag == "food") Eat(contact.other);
    if (contact.other->tag == "block") Push(contact.other);
  }
  void OnCollisionExit(const Contact&) override { isHitWithBlock = false; }

  void Declare(Members& members) override {
    FIELDS(blockDestroyTime, pointsTxt, collisionParticle, tarrowinManager);
    OPTIONAL_FIELDS(forwardSpeed, sensitivity, keySteering);
    HANDLERS(ClearTrainCompartments);
  }
  void Validate() const override {
    Require(TryParse<int>(pointsTxt->text).has_value(), "the train's label must be a number");
  }

 private:
  void Start() override {
    componentRigidbody = object->Get<Rigidbody>();
    componentTrainTail = object->Get<TrainTail>();
    StartRoutine(GenerateTrainCompartments(tarrowinManager->compartmentLength));
    // The label's number holds for the first second, until the routine replaces it with
    // compartmentLength.
    trainValue = ParseInt(pointsTxt->text);
  }

  Routine GenerateTrainCompartments(int length) {
    co_await Seconds(1);
    SetTrainValue(length);
    componentTrainTail->AddCompartments(length);
  }

  void Update() override {
    const float steering = Steering();  // Follows a finger that is down before the start, too.
    if (!TarrowinManager::isGameRunning) return;
    // The share of the gap to the wanted speed that one frame closes: a fifth at 0.02 s, all of it
    // from 0.1 s on. Without the cap, a long frame would overshoot.
    const float response = std::min(app().time.delta * 10, 1.f);
    componentRigidbody->SetVelocity(
        {forwardSpeed, std::lerp(componentRigidbody->Velocity().y, steering * 12, response)});
  }

  float Steering() {
    const Input& input = app().input;
    const Vec2 finger = input.Position() / kScreenSize;
    // The exchange stores the new position as it hands out the old one. If a frame were skipped,
    // the next difference would cover the movement of both.
    const Vec2 moved = finger - std::exchange(touchLastPos, finger);
    float sideWaysSpeed = input.VerticalAxis() * keySteering;
    // In the frame of the press the difference is the jump from the last touch to this one, not a
    // drag, so it is left out.
    if (input.Held() && !input.Pressed()) sideWaysSpeed += moved.y * sensitivity;
    // Update multiplies this by 12, so the wanted speed is at most 48 either way.
    return std::clamp(sideWaysSpeed, -4.f, 4.f);
  }

  void Eat(Ref<Object> food) {
    const int number = ParseInt(CaptionOf(food));
    // If it stayed active, the next OnCollisionStay would eat it again.
    food->SetActive(false);
    SetTrainValue(trainValue + number);
    componentTrainTail->AddCompartments(number);
    TarrowinManager::Instance->CoinSound();
  }

  void Push(Ref<Object> block) {
    // When two blocks are touched, the one reported last is the one that gets worn down.
    currentBlockTxtMesh = FirstInBranch<Label>(*block);
    isHitWithBlock = true;
    TarrowinManager::Instance->SmashSound();
  }

  void LateUpdate() override {
    if (!TarrowinManager::isGameRunning || !isHitWithBlock) {
      timmer = 0;
      return;
    }
    collisionParticle->Play();
    timmer += 0.1f;  // A frame, however long it was.
    // With a blockDestroyTime of 0.25, the third frame brings the count to 0.3 and trades a point.
    if (timmer <= blockDestroyTime) return;
    timmer = 0;
    // Another trade needs a new contact report, so a block that has just been hidden is not
    // charged again.
    isHitWithBlock = false;
    TradeAPoint();
  }

  // The train pays first. At 5 against a block of 3, three trades leave 2 and hide the block; at 1
  // against 3, the train is gone after one trade and the block keeps its 3.
  void TradeAPoint() {
    componentTrainTail->RemoveCompartments();
    SetTrainValue(std::max(trainValue - 1, 0));
    if (trainValue == 0) {
      object->SetActive(false);
      return tarrowinManager->GameOver();
    }
    const int blockValue = ParseInt(currentBlockTxtMesh->text) - 1;
    currentBlockTxtMesh->text = std::to_string(blockValue);
    // The label has to be a direct child of the block, as its parent is what gets hidden.
    if (blockValue <= 0) currentBlockTxtMesh->object->Parent()->SetActive(false);
  }

  void SetTrainValue(int value) { pointsTxt->text = std::to_string(trainValue = value); }

  float forwardSpeed = 5;
  float sensitivity = 10;    // The steering of a drag across the screen's height in one frame.
  float keySteering = 0.5f;  // That of an arrow key.
  float blockDestroyTime = 0;
  Ref<Label> pointsTxt;
  Ref<ParticleSystem> collisionParticle;
  Ref<TarrowinManager> tarrowinManager;

  Ref<Rigidbody> componentRigidbody;
  Ref<TrainTail> componentTrainTail;
  Vec2 touchLastPos{0};
  int trainValue = 0;
  Ref<Label> currentBlockTxtMesh;
  bool isHitWithBlock = false;
  float timmer = 0;
};

/// Vibrates the device for as long as its object touches a block.
class t final : public Component, public ContactListener {
 public:
  void OnCollisionEnter(const Contact& contact) override { OnCollisionStay(contact); }
  void OnCollisionStay(const Contact& contact) override {
    if (contact.other->tag != "block") return;
    app().host.Vibrate();
    txt->text = "00";
  }

  void Declare(Members& members) override { FIELDS(txt); }

 private:
  Ref<Label> txt;
};

}  // namespace

REGISTER(TrainMovement);
// In a scene, only a capital makes a name a component's.
[[maybe_unused]] static const bool kRegisteredT = Registry::Add<t>("T");

}  // namespace activities
