/*
 * Runs the screens around the grids: the menu's entrance, the instructions, the results and the
 * settings. GamePlay leads to GotToGamePlay, which loads the questions and opens the instructions,
 * and closing those sets the first grid moving. Each of these steps is let through by Take, and
 * the routine that brings up the next screen sets what is awaited next.
 */
#include "activities/sentences/carrot-grid/brakkle.h"

namespace activities::sentences {
namespace {

/// Slides a menu button in, `overshoot` past its place, and back.
Routine Arrive(Ref<Object> button, float overshoot) {
  tween::MoveAnchoredX(button, overshoot, 0.4f);
  co_await Seconds(0.4f);
  tween::MoveAnchored(button, {0, 0}, 0.5f);
  // Returns 0.2 s before the slide back ends, so the next button sets out while this one settles.
  co_await Seconds(0.3f);
}

}  // namespace

REGISTER(Brakkle);

void Brakkle::Declare(Members& members) {
  Activity::Declare(members);
  // These two handlers go by other names than their methods, so they are added by hand.
  members.AddHandler("GoToHome", this, &Activity::Home);
  members.AddHandler("ShowTutorial", this, &Activity::Tutorial);
  SlidingSwitches::Declare(members);
  FIELDS(mainMenuCanvas, gamePlay, gameLogo, bottom, playButton, settingBtn, tutorialBtn, vesk,
         overlayMain, gamePlayHome, gamePlayVesk, instructionPopup, resultPanel);
  FIELDS(gridPrefab, dataContainer, overlay, particleEffec, leftArrow, rightArrow, greenColor,
         redColor, rightSignSprite, wrongSignSprite);
  FIELDS(normalButtonAudioClip, rabbitPopupAudioClip, winningAudioClip, wrongAnswerAudioClip,
         rightAnswerAudioClip, celebrationAudioClip, nextQuestionAudioClip, biteAudioClip);
  HANDLERS(GamePlay, ClosePopup, NextQuestion, Review, Moveforward, MoverBackward, OpenSettings,
           CloseSettings, ButtonClick);
}

bool Brakkle::Take(Awaiting step) {
  if (awaiting != step) return false;
  // Spent at once, so a second tap on the same control finds nothing awaited and is ignored.
  awaiting = Awaiting::nothing;
  return true;
}

void Brakkle::Start() {
  StartRoutine(MainMenuAnimation());
  UpdateMusicUI();
  UpdateSoundUI();
}

Routine Brakkle::MainMenuAnimation() {
  overlayMain->SetActive(true);
  tween::MoveAnchored(gameLogo, {0, 0}, 0.7f);
  co_await Seconds(0.2f);
  tween::MoveAnchored(bottom, {0, 0}, 0.7f);
  co_await Seconds(0.2f);
  Wobble(gameLogo, 0.7f);
  Wobble(bottom, 0.7f);
  co_await Seconds(0.5f);
  // Each arrival takes 0.7 s. With the 0.9 s before them, the cover stays over the menu for 3 s.
  co_await Arrive(playButton, 30);
  co_await Arrive(settingBtn, -30);
  co_await Arrive(tutorialBtn, 30);
  for (const auto& button : {playButton, settingBtn, tutorialBtn}) Pulse(button, 0.3f, 0.5f, 1);
  FullTurn(vesk, 0.5f);
  overlayMain->SetActive(false);
}

void Brakkle::GamePlay() {
  if (Take(Awaiting::play)) StartRoutine(GotToGamePlay());
}

Routine Brakkle::GotToGamePlay() {
  co_await Seconds(0.15f);
  mainMenuCanvas->SetEnabled(false);
  gamePlay->SetEnabled(true);
  // With no playable question, awaiting stays at nothing, so no later step can be taken.
  if (!PopulateQuestion()) co_return;
  ShowGrid();
  // Set only when the grid is ready and before the popup shows, so a tap to close it is never too
  // early.
  awaiting = Awaiting::instructionsClosed;
  co_await Instructionpopup();
}

Routine Brakkle::Instructionpopup() {
  PlaySound(rabbitPopupAudioClip);
  instructionPopup->SetActive(true);
  co_await Seconds(0.2f);
  tween::Scale(instructionPopup->Child(0), 1, 1);
  FullTurn(instructionPopup->Child(0), 0.6f);
}

void Brakkle::ClosePopup() {
  if (Take(Awaiting::instructionsClosed)) StartRoutine(CloseInstructionPopup());
}

Routine Brakkle::CloseInstructionPopup() {
  co_await Seconds(0.15f);
  FullTurn(instructionPopup->Child(0), 0.6f);
  tween::Scale(instructionPopup->Child(0), 0, 1);
  co_await Seconds(0.2f);
  instructionPopup->SetActive(false);
  FullTurn(gamePlayHome, 0.7f);
  FullTurn(gamePlayVesk, 0.7f);
  // The tiles come to life only after the popup has gone, and GridAnimations lifts the overlay
  // when it is done.
  co_await GridAnimations();
}

Routine Brakkle::ResultsAnimations() {
  PlaySound(winningAudioClip);
  resultPanel->SetActive(true);
  co_await Seconds(0.3f);
  FullTurn(resultPanel->Child(0), 1);
  tween::Scale(resultPanel->Child(1), 1, 1);
  co_await Seconds(0.4f);
  Pulse(resultPanel->Child(1), 0.15f, 0.5f, 1);
}

// NextQuestion and Review go on without waiting for this, so it touches nothing but the results
// panel.
Routine Brakkle::CloseResults() {
  Pulse(resultPanel->Child(1), 0.15f, 0.5f, 1);
  co_await Seconds(0.4f);
  FullTurn(resultPanel->Child(0), 1);
  tween::Scale(resultPanel->Child(1), 0, 1);
  resultPanel->SetActive(false);
}

// The switches leave by one side and come back by the other.
Routine Brakkle::CloseAndSwapSwitches() {
  // This ends by hiding the panel, so it is awaited: the switches then change sides out of sight.
  // The sound switch goes from -948 to 948, the music switch the other way, and opening brings
  // both back to 0.
  co_await CloseSettingsAnimations({-948, 0});
  SlideSwitches({948, 0});
}

}  // namespace activities::sentences
