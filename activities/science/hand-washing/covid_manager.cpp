/*
 * Runs the hand-washing activity: its menus, the countdown, and the washing steps that the child
 * works through on keypads. A key press reaches Forward, Backward or LastStep, which drop presses
 * out of order and pass the rest to Move. Move lets Checking count the press and perhaps begin the
 * next step, then shows one hand frame and enables one key. The clock runs from the closing of the
 * instructions until the time is up or the last step is done.
 */
#include "activities/science/hand-washing/covid_manager.h"

namespace activities {
namespace {

constexpr char kReplayKey[] = "isRestart";
/// The first hand frame of the last motion, which has three frames where the others have two.
constexpr int kTotalStep = 10;
// Five motions of two frames fill the frames 0 to 9, and the last motion adds one keypad: 10 / 2 +
// 1 = 6.
constexpr int kKeypads = kTotalStep / 2 + 1;
/// Water and soap come before the first keypad.
constexpr size_t kSteps = 2 + kKeypads;

void SlideIn(Ref<Object> panel, Ref<Object> popup, float seconds) {
  panel->SetActive(true);
  tween::MoveAnchored(popup, {0, 0}, seconds);
}

// The slide must be killed first, or one still running would pull the popup back to the middle.
void PutAway(Ref<Object> popup, float y) {
  tween::Kill(popup);
  popup->SetLocalPosition({0, y});
}

}  // namespace

REGISTER(COVIDManager);

void COVIDManager::Declare(Members& members) {
  VolumeSliders::Declare(members);
  FIELDS(currentTimeValue, totalMovesPerStep, stepsList, handsList, keypads, handWashActivity,
         tapWaterObject, dirtyHand, cleanHands, waterSource, stepNoTxt, stepTxt, clockTxt,
         clockFillImg, mainMenuCanvas, selectionCanvas, slidesCanvas, gameplayCanvas, learnBtn,
         playBtn, instructionPanel, instructionPopup, settingsPanel, settingPopup, infoPanel,
         infoPopup, timeupPanel, timeupPopup, gameoverPanel, gameoverPopup,
         buttonClickTransitionTime, buttonClickAudio, arrowClickAudio, timeupAudio, gameoverAudio,
         tickAudio, popupAudio);
  HANDLERS(BackToVesk, PlayButton, SettingButton, CloseSettingButton, InfoButton, CloseInfoButton,
           LearnButton, PlayHandWash, CloseInstructionPanel, HomeButton, PlayAgainButton,
           StartWaterAnimation, ChangeInstruction, ShowKeyboard, Forward, Backward, LastStepA,
           LastStepB, LastStepC, ButtonClickSound, ArrowClickSound, PopupSound, TickSound,
           TimeupSound, GoodJobSound, WaterSound);
}

// ShowClock divides by currentTimeValue, so zero is ruled out. The thirteen frames are ten for the
// paired motions and three for the last one. A shorter stepsList would make ShowStepText throw in
// the middle of the lesson.
void COVIDManager::Validate() const {
  Require(currentTimeValue > 0 && currentTimeValue < 60, "the clock shows less than a minute");
  Require(totalMovesPerStep > 0, "a step takes at least one move");
  Require(stepsList.size() >= kSteps, "every step needs a text");
  Require(handsList.size() == kTotalStep + 3, "there must be thirteen hand frames");
  Require(keypads->ChildCount() == kKeypads, "there must be six keypads");
}

void COVIDManager::Awake() {
  // After "play again" the scene is loaded anew, and the flag leads straight to the lesson without
  // the menu. ReloadForReplay must be given the same key.
  if (TakeReplayFlag(kReplayKey)) {
    After(0, [this] { OpenLesson(); });
  } else {
    mainMenuCanvas->SetActive(true);
  }
  Instance = this;
}

void COVIDManager::Start() {
  // Sets the clock to its full time but does not start it; CloseInstructionPanel does that.
  timmer = currentTimeValue;
  ShowStepText();
  ShowClock();
  UpdateSoundSlider();
  UpdateMusicSlider();
}

// --- Menus.

void COVIDManager::AfterPress(std::function<void()> effect) {
  After(buttonClickTransitionTime, std::move(effect));
}

void COVIDManager::PlayButton() {
  AfterPress([this] {
    mainMenuCanvas->SetActive(false);
    for (const auto& button : {learnBtn, playBtn}) SlideIn(selectionCanvas, button, 0.4f);
    PopupSound();
  });
}

void COVIDManager::SettingButton() {
  AfterPress([this] {
    PopupSound();
    SlideIn(settingsPanel, settingPopup, 0.3f);
  });
}

void COVIDManager::CloseSettingButton() { PutAway(settingPopup, -587); }

void COVIDManager::InfoButton() {
  AfterPress([this] {
    PopupSound();
    SlideIn(infoPanel, infoPopup, 0.3f);
  });
}

void COVIDManager::CloseInfoButton() { PutAway(infoPopup, -587); }

void COVIDManager::LearnButton() {
  AfterPress([this] {
    selectionCanvas->SetActive(false);
    slidesCanvas->SetActive(true);
  });
}

void COVIDManager::PlayHandWash() {
  AfterPress([this] { OpenLesson(); });
}

void COVIDManager::OpenLesson() {
  mainMenuCanvas->SetActive(false);
  selectionCanvas->SetActive(false);
  handWashActivity->SetActive(true);
  gameplayCanvas->SetActive(true);
  PopupSound();
  SlideIn(instructionPanel, instructionPopup, 0.3f);
}

void COVIDManager::CloseInstructionPanel() {
  instructionPanel->SetActive(false);
  PutAway(instructionPopup, -603);
  // The clock and the hand animation start together, so reading the instructions costs the child
  // no time.
  isClock = true;
  handWashActivity->Get<Animator>()->SetEnabled(true);
}

void COVIDManager::HomeButton() {
  AfterPress([this] { Home(); });
}

void COVIDManager::PlayAgainButton() {
  AfterPress([this] { ReloadForReplay(kReplayKey); });
}

// --- The lesson.

void COVIDManager::Update() {
  waterSource->volume = SharedEffects().volume;  // Water is an effect too.
  if (!isClock) return;
  timmer -= app().time.delta;
  ShowClock();
  if (timmer >= 0) return;
  // Stopping the clock here makes the time-up panel and its sound come once and not in every later
  // frame.
  isClock = false;
  timmer = 0;
  TimeupSound();
  SlideIn(timeupPanel, timeupPopup, 0.4f);
}

void COVIDManager::ShowClock() {
  // Rounds to milliseconds, then drops the fraction, so a small float error cannot cost a second:
  // 19.9996 gives 20000 / 1000 = 20, while 19.4 gives 19. A last value just below zero still shows
  // 0.
  const long seconds = std::lround(timmer * 1000) / 1000;
  clockTxt->text = std::to_string(seconds);
  clockFillImg->fillAmount = seconds / currentTimeValue;
}

void COVIDManager::StartWaterAnimation() {
  tapWaterObject->Get<Image>()->SetEnabled(true);
  tapWaterObject->Get<Animator>()->SetEnabled(true);
  WaterSound();
}

void COVIDManager::ChangeInstruction() {
  ++currentStepNo;
  ShowStepText();
}

void COVIDManager::ShowStepText() {
  stepNoTxt->text = fmt::format("STEP\n{}", currentStepNo + 1);
  stepTxt->text = stepsList.at(currentStepNo);
}

// The order of the seats matters: Move enables the key whose place in this list equals the current
// position.
void COVIDManager::ShowKeyboard(int index) {
  const Ref<Object> keypad = keypads->Child(index);
  keypad->SetActive(true);
  currentKeys.clear();
  for (const auto& seat : keypad->Children()) currentKeys.push_back(seat->Child<Button>(0));
}

void COVIDManager::Forward() {
  // A press counts only if the last one counted was Backward, so the two keys must alternate and
  // hammering one does nothing.
  if (!std::exchange(isClick, true)) Move();
}

void COVIDManager::Backward() {
  if (std::exchange(isClick, false)) Move();
}

void COVIDManager::LastStep(int key) {
  if (key != lastStepCounter) return;
  // The three keys go round in the order 0, 1, 2, 0; any other key is ignored.
  lastStepCounter = (key + 1) % 3;
  Move();
}

void COVIDManager::Move() {
  Checking();
  // The move may have begun the next step, so the frame and the key to press are chosen after it.
  const int position = currentHandIndex == kTotalStep ? lastStepCounter : isClick;
  for (int i = 0; const auto& hands : handsList)
    hands->SetActive(i++ == currentHandIndex + position);
  for (int i = 0; const auto& key : currentKeys) key->interactable = i++ == position;
}

// With totalMovesPerStep at 6, the sixth move hides the keypad, brings up the next one and skips
// two frames ahead. On the last motion the counter is not reset, so further presses go past the
// limit and GameOver is not run again.
void COVIDManager::Checking() {
  if (++counter != totalMovesPerStep) return;
  if (currentHandIndex == kTotalStep) return GameOver();
  keypads->Child(currentKeypadIndex)->SetActive(false);
  ShowKeyboard(++currentKeypadIndex);
  currentHandIndex += 2;
  counter = 0;
  ChangeInstruction();
}

void COVIDManager::GameOver() {
  // Stops the clock first, so that the time cannot run out behind the closing panel.
  isClock = false;
  GoodJobSound();
  SlideIn(gameoverPanel, gameoverPopup, 0.4f);
  dirtyHand->Get<Image>()->SetEnabled(false);
  cleanHands->SetActive(true);
  // Silences the water and undoes what StartWaterAnimation switched on.
  waterSource->SetEnabled(false);
  tapWaterObject->Get<Image>()->SetEnabled(false);
  tapWaterObject->Get<Animator>()->SetEnabled(false);
}

}  // namespace activities
