/*
 * Drives the chosen bicycle and reports on its ride. A press raises `speedFactor` and with it the
 * motor, a release lets RunDown lower both over the following physics steps, and the readouts come
 * from the body's real motion. Choosing a bicycle swaps the active child, finds its joints again
 * and then tells the camera. Messages share one popup, so a new one stops the last.
 */
#include "activities/science/bicycle/wheel.h"

namespace activities::bicycle {
namespace {

/// The children of a bicycle.
enum BicyclePart { kFrontWheel, kRearWheel, kAxelWheel, kSkid, kKid, kMud };

constexpr float kSpeedIncreaseBy = 0.05f;

// The joints sit on the bicycle itself and are told apart by the body they connect. A bicycle
// without the wanted joint throws as soon as it is set up.
Ref<WheelJoint> JointOf(const Ref<Object>& wheel) {
  for (const auto& component : wheel->Parent()->Components()) {
    auto* joint = dynamic_cast<WheelJoint*>(component.get());
    if (joint && joint->connectedBody->object == wheel) return joint;
  }
  throw Error("no joint holds {}", wheel->Path());
}

int BicycleOf(const Ref<Object>& button) { return ParseInt(button->Child<Label>(0)->text); }

}  // namespace

REGISTER(Wheel);

void Wheel::Validate() const {
  const int count = biCycleTransform->ChildCount();
  Require(currentBicycle >= 0 && currentBicycle < count, "there is no such bicycle");
  Require(cycleSelectionButtonsTransform->ChildCount() == count &&
              std::ssize(selectionButtonSpritesActiveList) == count &&
              std::ssize(selectionButtonSpritesDeactiveList) == count,
          "each bicycle needs a button with two faces");
  // SelectBicycle reads the bicycle from the label but the button's face from the sibling index,
  // so the two must agree.
  for (const Ref<Object>& button : cycleSelectionButtonsTransform->Children())
    Require(BicycleOf(button) == button->SiblingIndex(), "a button's label must be its index");
  // With a single piece, SwitchingBackgrounds would ask for a child that does not exist.
  Require(backgroundTransform->ChildCount() >= 2, "the road needs two pieces");
}

void Wheel::Start() {
  InitializeCyclePrerequisites();
  // The bicycle is placed first, because the camera measures its distance from where the bicycle
  // stands.
  app().scene.Find("Main Camera")->Get<FollowCamera>()->SetEnabled(true);
  musicOffImg->SetActive(!Background("music").Apply());
  soundOffImg->SetActive(!Effects("sound").Apply());
  ShowMessage(1, 3, instructionMsgsList);
}

void Wheel::FixedUpdate() {
  if (isClickRelease) RunDown();
  CycleSpeed();
  DistanceCoveredByCycle();
  // Outside the rain the mud is left alone here, so whoever ends the rain must also hide it.
  if (rainLayer->ActiveInHierarchy()) MudAnimationEnableDisable(rearMotor > 0);
  Activity::FixedUpdate();
}

void Wheel::Play() {
  HomeCanvas->SetActive(false);
  GamplayCanvas->SetActive(true);
}

// Works on Bicycle(), so `currentBicycle` must be set before the call. The distance starts again
// from the new place.
void Wheel::InitializeCyclePrerequisites() {
  const Vec2 place = app().scene.Find("Main Camera")->Position() + bicyclePositionOnScreen;
  Bicycle()->SetPosition(place);
  Bicycle()->SetAngle(0);
  startX = place.x;
  bgMultiplyFactor = 1;
  smokeEffect->object->SetPosition({place.x, smokeEffect->object->Position().y});
  smokeEffect->Play();
  rearWheelJoint = JointOf(Bicycle()->Child(kRearWheel));
  axelWheelJoint = JointOf(Bicycle()->Child(kAxelWheel));
  // Drive writes to both joints, so it has to come after they are found.
  Drive(0);
  speedFactor = 0;
}

void Wheel::SelectBicycle() {
  MudAnimationEnableDisable(false);  // Or it would still be flying when the rain is long over.
  Bicycle()->SetActive(false);
  // Bicycle() means another child from here on, so the old one had to be hidden before.
  currentBicycle = BicycleOf(Selected());
  for (const Ref<Object>& button : cycleSelectionButtonsTransform->Children()) {
    const auto& faces = button == Selected() ? selectionButtonSpritesDeactiveList
                                             : selectionButtonSpritesActiveList;
    button->Get<Image>()->sprite = faces[button->SiblingIndex()];
  }
  Bicycle()->SetActive(true);
  InitializeCyclePrerequisites();
  // FollowCamera measures its new offset during this event, so the bicycle must already be in
  // place.
  cycleTypeChangedEvent();
  SetCycleType(currentBicycle);
}

void Wheel::SetCycleType(int typeNo) {
  if (typeNo == 0 || typeNo == 1) cycleType = CycleType::typeOne;
  if (typeNo == 2) cycleType = CycleType::typeTwo;
}

void Wheel::PaddleOn() {
  instructionHand->SetActive(false);
  if (cycleType == CycleType::typeTwo) {
    for (const Ref<Object>& wheel : {Bicycle()->Child(kFrontWheel), Bicycle()->Child(kRearWheel)}) {
      wheel->Child<ParticleSystem>(0)->Play();
      tween::ShakePosition(wheel, 0.08f, Vec2(0.08f), 1, 1);
    }
    return;
  }
  // The limit is tested before the step: at a limit and a factor of 1, one more press still gives
  // 1.05.
  if (speedFactor <= speedLimit) {
    speedFactor += kSpeedIncreaseBy;
    Drive(speedFactor * speed);
  }
  // A press beyond the limit adds no speed but still holds off the running down.
  isClickRelease = false;
  timmer = 0;
}

void Wheel::ScreenTapping() {
  if (app().input.Pressed()) PaddleOn();
  if (app().input.Released()) PaddleOff();
}

// `rearMotor` counts forwards as positive while the joints get the opposite sign: Drive(400) sets
// them to -400.
void Wheel::Drive(float motorSpeed) {
  rearMotor = motorSpeed;
  rearWheelJoint->motorSpeed = axelWheelJoint->motorSpeed = -motorSpeed;  // Forwards is clockwise.
}

void Wheel::RunDown() {
  // Called once a physics step, this lets the rest run about every twentieth step, when a motor at
  // 720 drops to 680.
  timmer += 0.1f;
  if (timmer < 2) return;
  timmer = 0;
  Drive(rearMotor > 0 ? rearMotor - 40 : 0);
  // The flag is set only when the speed test passes, so a slow ride does not use up the one
  // showing of this hint.
  if (rearMotor > 0.5f * speed && !std::exchange(noOfTimesnoPaddlingMsgsAppear, true))
    ShowMessage(0.5f, 5, noPaddlingMsgsList);
  if (speedFactor > 0.1f) speedFactor -= 0.1f;
}

void Wheel::CycleSpeed() {
  const float cycleVelocity = Bicycle()->Get<Rigidbody>()->Velocity().x * 3.6f;
  // 3.6 turns m/s into km/h. While rolling backwards the label keeps its last number.
  if (cycleVelocity >= 0) speedTxt->text = std::to_string(std::lrint(cycleVelocity));
}

void Wheel::DistanceCoveredByCycle() {
  // Rolling back behind the start reads as 0.00, and 1234 units ahead read as 1.23 Km.
  const float distanceTravelled = std::max(0.f, Bicycle()->Position().x - startX);
  distanceTxt->text = fmt::format("{:.2f} Km", distanceTravelled / 1000);
}

void Wheel::SkidEffect() { Bicycle()->Child<ParticleSystem>(kSkid)->Play(); }

void Wheel::MudAnimationEnableDisable(bool status) { Bicycle()->Child(kMud)->SetActive(status); }

void Wheel::ShowMessage(float appearDuration, float stayDuration, const Messages& msg) {
  if (message) message->Stop();
  message = StartRoutine(CreateMessage(appearDuration, stayDuration, msg));
}

// The list is taken by value because the routine outlives the call. Only the first text waits for
// `appearingDuration`: two texts at 1 and 3 seconds take 7 in all.
Routine Wheel::CreateMessage(float appearingDuration, float stayDuration, Messages textMessage) {
  const Ref<Label> label = messagesPopup->Child<Label>("Text");
  co_await Seconds(appearingDuration);
  for (const std::string& text : textMessage) {
    messagesPopup->SetActive(true);
    messagesPopup->Get<Animator>()->Play("MessagesAnimationType1");
    label->text = text;
    co_await Seconds(stayDuration);
    messagesPopup->SetActive(false);
    label->text.clear();
  }
}

}  // namespace activities::bicycle
