/*
 * Plays a catapult game against the clock: the player drags the fulcrum to aim, taps the force
 * area to throw, and knocks the castle down one part at a time. StartGame sets the round's state
 * and focuses part 0. Update then turns touches into aiming and throwing, runs the clock and
 * compares fallenBlocksCount, which BlockFell raises, with totalBlocksCount. A finished part leads
 * through JumpToNextPart to the next or, after the last, to the congratulation popup; a time-out
 * calls the fallen blocks back. Object tags decide what a touch can reach, and isTimeOver holds
 * the clock between attempts.
 */
#include "activities/physics/lever-castle/lever_machine.h"

#include "activities/physics/lever-castle/castle_pieces.h"

namespace activities::lever {
namespace {

constexpr float kFulcrumFollow = 12;  // Of the way to the finger, each second.

Ref<Object> Castle(const App& app) { return app.scene.Find("Castle"); }

// Searches depth first, in child order, and returns the first match or an empty reference. The
// starting object's own name is not tested.
Ref<Object> Named(const Ref<Object>& under, std::string_view name) {
  for (const Ref<Object>& child : under->Children()) {
    if (child->name == name) return child;
    if (const Ref<Object> found = Named(child, name)) return found;
  }
  return {};
}

/// Before the scene runs, when it cannot be looked up by name yet.
Ref<Object> CastleBeside(Ref<Object> object) {
  while (object->Parent()) object = object->Parent();
  return Named(object, "Castle");
}

}  // namespace

REGISTER(LeverMachine);

// Rounds down before clamping, so 59.5 gives 59 and "00:59", while -0.02 gives -1, which is raised
// to 0 and "00:00". Clock also compares this text with "00:10", so a change of format must be made
// there too.
std::string ClockText(float secondsLeft) {
  const int whole = std::max(0, static_cast<int>(std::floor(secondsLeft)));
  return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

void LeverMachine::Declare(Members& members) {
  Activity::Declare(members);
  StoredSoundSwitches::Declare(members);
  FIELDS(lever, fulcrum, forceArea, speed, fulcrumLeftLimit, fulcurmRightLimit, timeForDestroy,
         timmerTxt, ball, ballTrailLineMaterial, messagesPopup, popUp, instructionMsg, directionMsg,
         loseMsg, wrongHitMsg, sky, rainEffect, rainAudioSource, sunnySprite, rainySprite,
         menuCanvas, gameCanvas, tutorialCanvas, settingsPopup, audioPopup, congratulationPopup,
         buttonSound, messagesSound, popupSound, congratulationSound, rightHitSound, wrongHitSound,
         blockFallSound);
  OPTIONAL_FIELDS(isChangeWeather);
  HANDLERS(Play, Goto, Reset, PlayAgain, ChangingWeather, Information, Settings, Exit, Home,
           Tutorial, SwitchMusicState, SwitchSoundState, ButtonClickSound, PlayBackgroundAudio);
}

void LeverMachine::Validate() const {
  Require(speed > 0, "the throw needs a speed");
  Require(timeForDestroy >= 1, "a part needs at least a second");
  // Despite its name, fulcurmRightLimit holds the smaller x. AdjustFulcrum passes the two to
  // std::clamp, which requires its lower bound not to exceed the upper one.
  Require(fulcurmRightLimit->Position().x <= fulcrumLeftLimit->Position().x,
          "the fulcrum's lower limit must lie left of its upper one");
  Require(fulcrum->Find<HingeJoint>() && fulcrum->Get<HingeJoint>()->connectedBody == lever,
          "the fulcrum's hinge must carry the lever");
  Require(fulcrum->Find<Collider>() && forceArea->Find<Collider>(),
          "the fulcrum and the force area must be touchable");
  Require(ball->Find<Ball>() && ball->Find<TrailRenderer>(), "the ball needs its component");
  const Ref<Object> castle = CastleBeside(object);
  Require(castle && castle->ChildCount() > 0, "there is no castle to knock down");
  for (const Ref<Object>& part : castle->Children()) {
    // An empty part would have a total of 0, equal to a fallen count of 0, and so would count as
    // finished without a throw.
    Require(part->ChildCount() > 0, "a castle part needs blocks");
    for (const Ref<Object>& block : part->Children()) {
      Require(block->Find<ResetBlocks>() && block->Find<Rigidbody>() && block->Find<Collider>() &&
                  block->Find<Animator>() && block->Find<Image>(),
              fmt::format("{} is not a castle block", block->Path()));
      Require(block->Get<Rigidbody>()->type == Rigidbody::Type::fixed,
              fmt::format("{} must stand still until it is hit", block->Path()));
      Require(block->tag == "fixedBlock",
              fmt::format("{} must be tagged fixedBlock", block->Path()));
      // BlockFell counts only blocks of the focused part, so a block brought down in another part
      // would be lost to that part's count.
      for (const Ref<Object>& child : block->Get<ResetBlocks>()->childs)
        Require(child->Parent() == part,
                fmt::format("{} can only bring down blocks of its own part", block->Path()));
    }
  }
}

void LeverMachine::Start() {
  Log("Lever castle started");
  isGameStarted = false;
  musicSlider = SliderOf("MusicSlider");
  soundSlider = SliderOf("SoundSlider");
  // The sliders take the stored settings first, because the two Switch calls below read the
  // sliders and write their state back. In the other order the stored choice would be overwritten.
  musicSlider->SetValue(static_cast<float>(Effects("music").IsOn()));
  soundSlider->SetValue(static_cast<float>(Background("sound").IsOn()));
  SwitchMusicState();
  SwitchSoundState();
  ball->Get<TrailRenderer>()->color = ballTrailLineMaterial;
}

// --- Starting and stopping.

void LeverMachine::Play() {
  ButtonClickSound();
  menuCanvas->SetActive(false);
  gameCanvas->SetActive(true);
  StartGame();
}

void LeverMachine::Goto() {
  menuCanvas->SetActive(false);
  tutorialCanvas->SetActive(false);
  gameCanvas->SetActive(true);
  StartGame();
}

// Shared by Play, Goto and Reset, so it must set up a round from any earlier state. It does not
// stand blocks up or clear old "block" tags; Reset does both before calling it.
void LeverMachine::StartGame() {
  isGameStarted = true;
  isTimeOver = false;
  currentCastlePart = 0;
  timmerTxt->object->Get<Animator>()->Reset();
  if (instruction) instruction->Stop();
  instruction = StartRoutine(ShowMessages(1, 10, instructionMsg));
  StartRoutine(ShowMessages(5, 10, directionMsg));
  // Update sets this tag to "null" at each throw, and a round may start while the ball is still
  // away, so both touch tags are restored here.
  fulcrum->tag = "fulcrum";
  forceArea->tag = "forceArea";
  timeLeft = timeForDestroy;
  fallenBlocksCount = 0;
  isCriticalTime = true;
  CastleInfo();
  FocusedCastlePart();
  StartRoutine(BlinkFocusedPart(5));
}

void LeverMachine::CastleInfo() {
  currentCastle = Castle(app());
  currentCastlePartsList = currentCastle->Children();
}

// Makes the current part the target: its child count becomes the number of blocks that must fall,
// and its blocks change from "fixedBlock" to "block". Blocks of earlier parts are not tagged back
// here.
void LeverMachine::FocusedCastlePart() {
  totalBlocksCount = FocusedPartObject()->ChildCount();
  for (const Ref<Object>& block : FocusedPartObject()->Children()) block->tag = "block";
}

void LeverMachine::InitCastleBlocksTag() {
  for (const Ref<Object>& part : Castle(app())->Children()) {
    for (const Ref<Object>& block : part->Children()) block->tag = "fixedBlock";
  }
}

// Whatever state the castle is in, it is stood up whole again and play starts at its first part.
void LeverMachine::Reset() {
  ButtonClickSound();
  // Either routine, left running, would reach into the new round: the first would focus and blink
  // a part again, the second would refill a clock that is already counting.
  if (nextPart) nextPart->Stop();
  if (timerRestart) timerRestart->Stop();
  // Must come before StartGame, which tags the first part's blocks "block"; run afterwards, this
  // would leave no part marked as the target.
  InitCastleBlocksTag();
  resetCastle();
  StartGame();
}

void LeverMachine::PlayAgain() {
  congratulationPopup->SetActive(false);
  Reset();
}

// --- Each frame.

void LeverMachine::Update() {
  if (!isGameStarted) return;
  const Input& input = app().input;
  // An open popup holds back touches only. Clock and the check for a finished part, further down,
  // run all the same.
  if (input.Pressed() && !Covered()) {
    if (const Ref<Object> area = TouchedWith("forceArea")) {
      area->SetActive(false);
      ApplyForce();
      // With this tag the lookup for "fulcrum" below finds nothing, so a finger still held down
      // cannot move the fulcrum during the throw.
      fulcrum->tag = "null";
    }
  }
  if (input.Held() && !Covered()) {
    if (const Ref<Object> touched = TouchedWith("fulcrum")) {
      // The hinge ties the fulcrum to the lever, so it is off while the fulcrum is dragged.
      // ApplyForce turns it on again before it pushes the lever.
      touched->Get<HingeJoint>()->SetEnabled(false);
      AdjustFulcrum(input.Position());
    }
  }
  // The clock goes first. If the last block fell in the frame in which time ran out, Clock leaves
  // the equal counts alone and the check after it still awards the part.
  Clock();
  TargertAccomplishChecking();
}

Ref<Object> LeverMachine::TouchedWith(const std::string& tag) const {
  const Vec2 point = app().stage.GetView().ScreenToWorld(app().input.Position());
  for (const Ref<Collider>& collider : app().physics.OverlapPoint(point)) {
    if (collider->object->tag == tag) return collider->object;
  }
  return {};
}

bool LeverMachine::Covered() const {
  return settingsPopup->ActiveInHierarchy() || audioPopup->ActiveInHierarchy() ||
         congratulationPopup->ActiveInHierarchy();
}

void LeverMachine::ApplyForce() {
  fulcrum->Get<HingeJoint>()->SetEnabled(true);
  lever->continuous = false;
  lever->AddAngularImpulse(-speed);
}

void LeverMachine::AdjustFulcrum(Vec2 mousePosition) {
  const Vec2 p = app().stage.GetView().ScreenToWorld(mousePosition);
  const float target =
      std::clamp(p.x, fulcurmRightLimit->Position().x, fulcrumLeftLimit->Position().x);
  const Vec2 from = fulcrum->Position();
  // Covers a share of the remaining way each frame: at 60 frames a second 12 / 60 = 0.2, a fifth.
  // A slow frame of 0.1 s would give 1.2, and the cap at 1 keeps the fulcrum from overshooting its
  // target.
  const float step = std::min(1.f, kFulcrumFollow * app().time.delta);
  fulcrum->SetPosition(glm::mix(from, Vec2(target, from.y), step));
  fulcrum->depth = 0;
}

void LeverMachine::Clock() {
  // While set, neither the time nor the text changes, so the display stays frozen until
  // ResetTimmerAfterWait clears the flag.
  if (isTimeOver) return;
  timeLeft -= app().time.delta;
  timmerTxt->text = ClockText(timeLeft);
  if (timeLeft < 0) {
    isTimeOver = true;
    CastlePartDestroyTimeChecking();
    timeLeft = timeForDestroy;
    isCriticalTime = true;
    timmerTxt->object->Get<Animator>()->Reset();
  }
  // The text reads "00:10" for a whole second, from 10.99 down to 10, hence for many frames.
  // isCriticalTime lets the blinking start only once in each countdown.
  if (timmerTxt->text == "00:10" && isCriticalTime) {
    timmerTxt->object->Get<Animator>()->Play("Blink");
    isCriticalTime = false;
  }
}

void LeverMachine::CastlePartDestroyTimeChecking() {
  if (fallenBlocksCount == totalBlocksCount) return;
  // With nothing fallen there is nothing to call back. Otherwise the count returns to 0 along with
  // the blocks, so the next attempt needs the full number again.
  if (fallenBlocksCount > 0) {
    buildingCompleted();
    fallenBlocksCount = 0;
  }
  timerRestart = StartRoutine(ResetTimmerAfterWait());
  if (instruction) instruction->Stop();
  StartRoutine(ShowPopup(4, loseMsg));
  StartRoutine(BlinkFocusedPart(4));
}

void LeverMachine::TargertAccomplishChecking() {
  if (fallenBlocksCount != totalBlocksCount) return;
  if (currentCastlePart == std::ssize(currentCastlePartsList) - 1) return CastleHasDemolished();
  // Clearing isGameStarted here makes Update return early from the next frame on, so the popup and
  // its sound come once and the clock keeps its last value.
  isTimeOver = true;
  CastlePartHasDemolished();
  // A block that has run BlockIsDeafNow no longer listens to buildingCompleted, so a time-out on a
  // later part leaves it lying.
  makeBlocksDeaf();
}

void LeverMachine::CastlePartHasDemolished() {
  if (instruction) instruction->Stop();
  ++currentCastlePart;
  // Without this the counts would still match in the next frame, and another part would be skipped
  // every frame until JumpToNextPart sets a new total.
  fallenBlocksCount = 0;
  nextPart = StartRoutine(JumpToNextPart());
}

void LeverMachine::CastleHasDemolished() {
  isGameStarted = false;
  congratulationPopup->SetActive(true);
  PlayEffect(congratulationSound);
}

void LeverMachine::BlockFell(const Object& block) {
  // Blocks of other parts fall too, when they were knocked before their part was done, and must
  // neither finish this part nor carry it past its count.
  if (isGameStarted && block.Parent() == FocusedPartObject()) ++fallenBlocksCount;
}

// Together with ResetTimmerAfterWait this holds the clock for 2 + 1 = 3 s after a part falls. The
// blinking has its own delay of 2 s and so begins 4 s after the fall.
Routine LeverMachine::JumpToNextPart() {
  co_await Seconds(2);
  FocusedCastlePart();
  StartRoutine(BlinkFocusedPart(5));
  timerRestart = StartRoutine(ResetTimmerAfterWait());
}

Routine LeverMachine::ResetTimmerAfterWait() {
  co_await Seconds(1);
  timeLeft = timeForDestroy;
  isTimeOver = false;
}

// --- Messages.

Routine LeverMachine::BlinkFocusedPart(float blinkDuration) {
  co_await Seconds(2);
  const Ref<Object> part = FocusedPartObject();
  // The focus can move on before the new part's total is set, so the smaller number keeps the
  // index within this part's children.
  const int count = std::min(totalBlocksCount, part->ChildCount());
  for (int i = 0; i < count; ++i) part->Child(i)->Get<Animator>()->Play("Blink");
  co_await Seconds(blinkDuration);
  for (int i = 0; i < count && part; ++i) part->Child(i)->Get<Animator>()->Reset();
}

// The text is taken by value because the routine outlives the call: a reference could dangle once
// the first wait suspends it. The same holds for ShowPopup.
Routine LeverMachine::ShowMessages(float appearingDuration, float duration,
                                   std::string textMessage) {
  co_await Seconds(appearingDuration);
  PlayEffect(messagesSound);
  ShowCard(messagesPopup, "MessagesAnimationType1", textMessage);
  co_await Seconds(duration);
  HideCard(messagesPopup);
}

Routine LeverMachine::ShowPopup(float duration, std::string textMessage) {
  PlayEffect(popupSound);
  messagesPopup->SetActive(false);
  ShowCard(popUp, "PopupType1", textMessage);
  co_await Seconds(duration);
  HideCard(popUp);
}

void LeverMachine::ShowCard(const Ref<Object>& card, const std::string& state,
                            const std::string& text) {
  card->SetActive(true);
  card->Get<Animator>()->Play(state);
  card->Child<Label>("Text")->text = text;
}

void LeverMachine::HideCard(const Ref<Object>& card) {
  card->Get<Animator>()->Reset();
  card->SetActive(false);
  card->Child<Label>("Text")->text.clear();
}

// --- Weather.

void LeverMachine::ChangingWeather() {
  ButtonClickSound();
  const Ref<Object> button = Selected();
  const Ref<Object> icon = button ? button->FindChild("Icon") : Ref<Object>();
  // True while it rains. The icon shows the weather that the next tap will bring, so it gets the
  // rainy sprite as the sky turns sunny. Without a selected button only the icon is skipped.
  if (isChangeWeather) {
    if (icon) icon->Get<Image>()->sprite = rainySprite;
    sky->Get<Animator>()->Play("SunnyWeather");
    rainAudioSource->SetActive(false);
    rainEffect->SetActive(false);
  } else {
    if (icon) icon->Get<Image>()->sprite = sunnySprite;
    sky->Get<Animator>()->Play("RainWeather");
    rainAudioSource->SetActive(true);
    rainEffect->SetActive(true);
  }
  isChangeWeather = !isChangeWeather;
}

// --- The sound switches. "music" switches the source of every effect, "sound" the tune's.

Ref<Slider> LeverMachine::SliderOf(const std::string& name) const {
  return audioPopup->Child<Slider>("PopupImg/" + name);
}

// Any slider value above 0 counts as on. This enables the rain's audio source, while
// ChangingWeather activates the object that carries it, so rain is heard only when both are on.
void LeverMachine::SwitchMusicState() {
  const bool on = musicSlider->GetValue() > 0;
  ShowOnOff(*musicSlider, on, Align::left);
  Effects("music").Set(on);
  // The rain is an effect too, and its switch says that it silences every effect.
  rainAudioSource->Get<AudioSource>()->SetEnabled(on);
}

void LeverMachine::SwitchSoundState() {
  const bool on = soundSlider->GetValue() > 0;
  ShowOnOff(*soundSlider, on, Align::left);
  Background("sound").Set(on);
}

// --- Other controls.

void LeverMachine::Information() {
  if (const Ref<Object> button = Selected()) tween::PunchScale(button, Vec2(0.1f), 1, 4, 1);
  ButtonClickSound();
  Log("Info!");
}

void LeverMachine::Settings() {
  ButtonClickSound();
  settingsPopup->SetActive(true);
}

void LeverMachine::Exit() {
  ButtonClickSound();
  app().host.Quit();
}

void LeverMachine::Home() {
  ButtonClickSound();
  Activity::Home();
}

void LeverMachine::Tutorial() {
  ButtonClickSound();
  Activity::Tutorial();
}

void LeverMachine::PlayBackgroundAudio(AudioClip clip) {
  audioSource->clip = std::move(clip);
  audioSource->Play();
}

}  // namespace activities::lever
