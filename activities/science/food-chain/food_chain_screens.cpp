/*
 * Runs the menu, popup and result animations of the food-chain activity and decides who may speak.
 * A routine that wants to speak holds a Turn in the shared list `speakers` and waits in AwaitTurn
 * until it comes first, so lines follow one another instead of overlapping. Lesson lines and
 * replays queue at the back, and a closing goes to the front. `co` holds the replay routine: a
 * lesson line cuts a replay short, while a replay is refused when the lesson has the floor.
 */
#include "activities/science/food-chain/food_chain.h"

namespace activities::food_chain {
namespace {

Ref<Object> PanelOf(const Ref<Object>& popup) { return popup->Child(0); }

void Write(const Ref<Object>& popup, const std::string& text) {
  PanelOf(popup)->Child<Label>("LowerText")->text = text;
}

void ChangeText(const Ref<Object>& popup, const std::string& text) {
  Pulse(PanelOf(popup), 0.3f, 0.2f, 3);
  Write(popup, text);
}

void SlideIn(const Ref<Object>& popup) {
  popup->SetActive(true);
  tween::MoveAnchored(PanelOf(popup), {0, 0}, 0.5f);
}

// Hides the popup after 0.3 s, before its 0.5 s slide has ended, and callers that await it go on
// at that moment. The popup is taken by value because StartRoutine may run this after the caller's
// own reference is gone.
Routine SlideOut(Ref<Object> popup) {
  tween::MoveAnchoredX(PanelOf(popup), 700, 0.5f);
  co_await Seconds(0.3f);
  popup->SetActive(false);
}

void Settle(const Ref<Object>& panel) { Pulse(panel, 0.15f, 0.5f); }

}  // namespace

Routine FoodChain::MainMenuAnimation() {
  tween::ShakeScale(gameLogo, 0.7f, Vec2(2), 8, 50);
  tween::MoveAnchored(playButton, {0, 0}, 1);
  for (const auto& button : {settingBtn, tutorialBtn}) tween::MoveAnchored(button, {0, 0}, 1.5f);
  co_await Seconds(0.4f);
  for (const auto& button : {settingBtn, tutorialBtn}) Pulse(button, 0.3f, 1, 3);
  for (const auto& button : {playButton, vesk}) FullTurn(button, 1);
}

void FoodChain::OpenSettings() {
  settingsImg->SetActive(true);
  for (const auto& button : {soundButton, musicButton}) {
    tween::MoveAnchored(button->object, {0, 0}, 0.5f);
    Pulse(button->object, 0.15f, 0.5f, 3).Delay(0.3f);
  }
}

void FoodChain::CloseSettings() {
  tween::MoveAnchoredX(soundButton->object, -784, 0.5f);
  tween::MoveAnchoredX(musicButton->object, 784, 0.5f);
  // The canvas goes 0.3 s into the 0.5 s slides, so the buttons are never seen coming to rest at
  // either side.
  After(0.3f, [this] { settingsImg->SetActive(false); });
}

void FoodChain::ShowLessonScreen() {
  mainMenuCanvas->SetEnabled(false);
  gamePlay->SetEnabled(true);
  PopUpsCanvas->SetEnabled(true);
  for (const auto& button : {gamePlayHome, gamePlayVesk}) FullTurn(button, 1);
  SunAnimation();
}

void FoodChain::SunAnimation() {
  Pulse(sun, 0.3f, 0.7f, 3);
  FullTurn(sun, 2);
}

void FoodChain::AnimateCorrectTile(Ref<Object> tile) {
  Pulse(tile, 0.3f, 2, 3);
  tween::ShakeRotation(tile, 2, Vec3(5), 5, 0);
  SunAnimation();
}

void FoodChain::Voice(const std::string& path) {
  voiceOvers->PlayOneShot(Resources::LoadClip(app(), path));
}

// Joins the queue on construction, before any waiting. With a lesson line waiting, a closing still
// gets in ahead of it, so that line cannot slide a popup in while the old one slides out.
Turn::Turn(FoodChain& chain, Kind kind)
    : kind(kind),
      chain_(&chain),
      place_(chain.speakers.insert(kind == closing ? chain.speakers.begin() : chain.speakers.end(),
                                   this)) {}

// Leaving scope gives up the turn, on whichever path the routine ends. `place_` must stay valid
// while other turns come and go, so `speakers` needs a container with stable iterators.
Turn::~Turn() {
  if (chain_) chain_->speakers.erase(place_);
}

// A lesson line does not wait for a replay to finish but has it closed. The caller must already
// hold its turn, and keep it for as long as it speaks.
Routine FoodChain::AwaitTurn(const Turn& turn) {
  if (turn.kind == Turn::lesson && co) ClosePopups(0);
  while (!turn.IsFirst()) co_await NextFrame();
}

/// The intro keeps its turn until "Play" is pressed and the sun has been spoken of, so that what
/// a quick child's answers bring waits for it.
Routine FoodChain::MainPopup() {
  const Turn turn(*this, Turn::lesson);
  co_await AwaitTurn(turn);
  const Ref<Object> play = PanelOf(mainPopup)->Child("Play");
  tween::Kill(play);
  play->SetActive(false);
  co_await Seconds(1);
  Voice("1");
  SlideIn(mainPopup);
  ChangeText(mainPopup, kIntro.front().text);
  co_await Seconds(0.4f);
  Settle(PanelOf(mainPopup));
  // Each pass first waits out the line before it, so the last line's own time is never used.
  // "Play" therefore comes 1 + 0.4 + 5 + 4.5 + 4 = 14.9 s after the turn is granted.
  for (size_t i = 1; i < kIntro.size(); ++i) {
    co_await Seconds(kIntro[i - 1].seconds);
    ChangeText(mainPopup, kIntro[i].text);
  }
  play->SetActive(true);
  Pulse(play, 0.1f, 1).Loop();
  while (!lesson.isStarted) co_await NextFrame();
  co_await StartGame();
}

Routine FoodChain::StartGame() {
  co_await Seconds(0.5f);
  co_await SlideOut(mainPopup);
  // The pulse on "Play" loops without end, so it has to be killed by hand.
  tween::Kill(PanelOf(mainPopup)->Child("Play"));
  Voice(kSunSpeech.voice);
  // Called directly and not through Say, because MainPopup still holds its turn here. A second
  // turn would queue behind that one and wait for ever.
  co_await InstructionPopup(kSunSpeech);
}

/// Says it in its turn, with its voice after `voiceDelay`.
Routine FoodChain::Say(Speech speech, float voiceDelay) {
  const Turn turn(*this, Turn::lesson);
  co_await AwaitTurn(turn);
  StartRoutine(VoiceAfter(voiceDelay, speech.voice));
  co_await InstructionPopup(std::move(speech));
}

Routine FoodChain::VoiceAfter(float seconds, std::string path) {
  co_await Seconds(seconds);
  Voice(path);
}

// Expects the caller to hold the turn, and at least one line. The first text stays 0.3 s longer
// than its own time, for the slide. The sun speech takes 0.2 + 0.3 + 4 + 5 + 0.3 = 9.8 s in all.
Routine FoodChain::InstructionPopup(Speech speech) {
  const Ref<Object> popup = speech.popup == 1 ? instructionPopup1 : instructionPopup2;
  co_await Seconds(speech.extraTimeStart);
  SlideIn(popup);
  ChangeText(popup, speech.lines.front().text);
  co_await Seconds(0.3f);
  Settle(PanelOf(popup));
  for (size_t i = 0; i < speech.lines.size(); ++i) {
    if (i > 0) ChangeText(popup, speech.lines[i].text);
    co_await Seconds(speech.lines[i].seconds);
  }
  co_await SlideOut(popup);
  lesson.noOfTries = 0;
  Write(popup, "");
}

Routine FoodChain::GuessAgain(std::string instruction) {
  const Turn turn(*this, Turn::lesson);
  co_await AwaitTurn(turn);
  guessAgain->SetActive(true);
  Write(guessAgain, instruction);
  co_await Seconds(0.2f);
  Voice("9");
  SlideIn(guessAgain);
  co_await Seconds(0.4f);
  Settle(PanelOf(guessAgain));
  co_await Seconds(2.5f);
  co_await SlideOut(guessAgain);
}

void FoodChain::OnClickPopups(const std::string& name) {
  std::vector<std::string> texts = ReplayedTexts(name);
  // A replay never talks over the lesson, though it may take the place of the last replay.
  if (texts.empty() || (!co && !speakers.empty())) return;
  // Here `co` is either a replay to be replaced or nothing at all, since the check above has
  // turned away the case where the lesson speaks.
  Stop(co);
  co = StartRoutine(ins(std::move(texts)));
}

// Replays are silent: the texts are only written, 3 s each, with no voice. The popup's button is
// switched on so that a tap can end the replay early.
Routine FoodChain::ins(std::vector<std::string> texts) {
  const Turn turn(*this, Turn::replay);
  co_await AwaitTurn(turn);
  SlideIn(instructionPopup1);
  instructionPopup1->Get<Button>()->SetEnabled(true);
  for (const std::string& text : texts) {
    Write(instructionPopup1, text);
    co_await Seconds(3);
  }
  co_await SlideOut(instructionPopup1);
}

void FoodChain::ClosePopups(int /*popUpNo*/) {
  // What the lesson itself says is not the child's to close.
  if (co || speakers.empty()) StartRoutine(closeInstructionPopupsAnimations());
}

// Stops the replay first, then holds the front turn while both popups leave together. Awaiting one
// is enough, as both take the same 0.3 s.
Routine FoodChain::closeInstructionPopupsAnimations() {
  Stop(co);
  const Turn turn(*this, Turn::closing);
  StartRoutine(SlideOut(instructionPopup2));
  co_await SlideOut(instructionPopup1);
  for (const auto& popup : {instructionPopup1, instructionPopup2})
    popup->Get<Button>()->SetEnabled(false);
}

Routine FoodChain::Results() {
  const Ref<Object> card = resultPanel->Child(1);
  co_await Seconds(0.5f);
  PlaySound(winningAudioClip);
  resultPanel->SetActive(true);
  co_await Seconds(0.3f);
  tween::MoveAnchored(card, {0, 0}, 0.5f);
  co_await Seconds(0.4f);
  // The overlay stays until 1.2 s after the start, when the card is nearly in place.
  overlay->SetActive(false);
  Settle(card);
}

Routine FoodChain::CloseResultPopup() {
  decompose->SetActive(false);
  tween::MoveAnchored(resultPanel->Child(1), {0, -582}, 0.5f);
  co_await Seconds(0.3f);
  resultPanel->SetActive(false);
}

}  // namespace activities::food_chain
