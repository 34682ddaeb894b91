/*
 * Runs the menu, level choice, pop-ups, verdict banner and results as timed sequences. Most are
 * coroutines that start tweens, which run on by themselves, and then wait a fixed number of
 * seconds, so a wait and the tween it covers must be changed together. The game awaits the closing
 * and verdict routines and goes on only when they end. Panels are reused from one showing to the
 * next, so what a tween leaves behind matters to the next showing.
 */
#include "activities/words/word-shooter/word_shooter_screens.h"

#include "activities/words/common/word_games.h"

namespace activities::words {
namespace {

// The time-up and results panels are both a starburst (child 0) behind a card (child 1).

/// As it was the first time, whatever its last showing left behind.
void ShowBurstPanel(const Ref<Object>& panel) {
  // The burst shrinks for 1 s but its panel is hidden sooner, so an old tween could still be there
  // to overwrite the scales set below.
  for (const auto& part : panel->Children()) tween::Kill(part);
  panel->Child(0)->scale = Vec2(1);
  // The card starts at nothing because GrowCard scales it up to 1.
  panel->Child(1)->scale = Vec2(0);
  panel->SetActive(true);
}

void GrowCard(const Ref<Object>& panel) {
  FullTurn(panel->Child(0), 1);
  tween::Scale(panel->Child(1), 1, 1);
}

void ShrinkBurst(const Ref<Object>& panel) {
  FullTurn(panel->Child(0), 1);
  tween::Scale(panel->Child(0), 0, 1);
}

}  // namespace

void WordShooterScreens::Start() {
  StartRoutine(MainMenuAnimation());
  UpdateMusicUI();
  UpdateSoundUI();
}

Routine WordShooterScreens::MainMenuAnimation() {
  for (const auto& logo : {gameLogo, bottomLogo}) {
    tween::MoveAnchored(logo, {0, 0}, 1).Snap();
    FullTurn(logo, 1);
  }
  // Slightly longer than the 1 s slide and turn, so the punch starts from logos at rest.
  co_await Seconds(1.1f);
  for (const auto& logo : {gameLogo, bottomLogo}) tween::PunchScale(logo, Vec2(0.3f), 0.7f, 5, 1);
  for (const auto& button : {settingBtn, tutorialBtn, playButton, vesk}) FullTurn(button, 1);
}

void WordShooterScreens::OpenAudioPanel() {
  settingsOpen_ = true;
  PlaySound(popUpAudioClip);
  settingsImg->SetActive(true);
  for (const auto& button : {soundButton->object, musicButton->object}) {
    tween::MoveAnchored(button, {0, 0}, 0.5f);
    FullTurn(button, 0.5f);
    // Starts 0.1 s before the slide and turn end, so the button bounces as it arrives.
    tween::PunchScale(button, Vec2(0.15f), 0.5f, 3, 1).Delay(0.4f);
  }
}

void WordShooterScreens::CloseAudioPanel() {
  // Only the first close after an opening gets through; a repeated press does not turn the buttons
  // again.
  if (!std::exchange(settingsOpen_, false)) return;
  for (const auto& button : {soundButton->object, musicButton->object}) FullTurn(button, 0.5f);
  tween::MoveAnchoredY(soundButton->object, 950, 0.5f);
  tween::MoveAnchoredY(musicButton->object, -950, 0.5f);
  After(0.5f, [this] { settingsImg->SetActive(false); });
}

void WordShooterScreens::GoToLevelSelection() {
  // Both canvases are turned off because this is reached from the menu and, through a replay, from
  // the results.
  mainMenuCanvas->SetEnabled(false);
  gamePlay->SetEnabled(false);
  levelSelection->SetEnabled(true);
  StartRoutine(LevelSelectionAnimations());
}

Routine WordShooterScreens::LevelSelectionAnimations() {
  for (const auto& button : {levelVesk, levelHome}) tween::ShakeScale(button, 0.5f, Vec2(1));
  const std::array buttons{Easy, Medium, Hard};
  for (const auto& button : buttons) {
    tween::PunchScale(button, Vec2(0.2f), 0.7f, 10, 1);
    PlaySound(levelSoundClip);
    // Shorter than the 0.7 s punch, so the three overlap, starting at 0, 0.3 and 0.6 s.
    co_await Seconds(0.3f);
  }
}

void WordShooterScreens::GamePlayAnimations() {
  for (const auto& button : {gamePlayHome, gamePlayVesk}) FullTurn(button, 1);
}

Routine WordShooterScreens::Instructionpopup() {
  PlaySound(popUpAudioClip);
  instructionPopup->SetActive(true);
  co_await Seconds(0.2f);
  tween::PunchScale(instructionPopup->Child(0), Vec2(0.2f), 0.8f, 1, 1);
}

// Takes 0.6 s in all; the caller allows aiming only after that, so the press that closes the
// pop-up cannot aim.
Routine WordShooterScreens::CloseInstructionPopup() {
  tween::PunchScale(instructionPopup->Child(0), Vec2(0.2f), 0.8f, 1, 1);
  co_await Seconds(0.5f);
  instructionPopup->SetActive(false);
  co_await Seconds(0.1f);
  GamePlayAnimations();
}

// Takes 3.5 s in all (0.5 + 0.5 + 2 + 0.5), and the caller moves to the next question only
// afterwards.
Routine WordShooterScreens::RightWorngAnimations(Sprite img) {
  const Ref<Object> banner = rightWrongPanel->Child(0);
  co_await Seconds(0.5f);
  rightWrongPanel->SetActive(true);
  banner->Get<Image>()->sprite = img;
  co_await Seconds(0.5f);
  tween::MoveAnchored(banner, {0, 0}, 0.5f);
  co_await Seconds(2);
  // The banner is left here, out to the side, and the next showing slides in from this place.
  tween::MoveAnchoredX(banner, 1228, 0.5f);
  co_await Seconds(0.5f);
  rightWrongPanel->SetActive(false);
}

Routine WordShooterScreens::TimesUpAnimations() {
  ShowBurstPanel(timesUp);
  co_await Seconds(0.2f);
  GrowCard(timesUp);
  co_await Seconds(1);
  ShrinkBurst(timesUp);
  // Half the time of the shrink, so the panel goes while the burst is still visible;
  // ShowBurstPanel restores its scale next time.
  co_await Seconds(0.5f);
  timesUp->SetActive(false);
}

Routine WordShooterScreens::ResultsAnimations(bool topLevel) {
  PlaySound(winningAudioClip);
  // Done before the panel is shown, so the buttons are never seen to jump.
  Repositioning(topLevel);
  ShowBurstPanel(resultPanel);
  co_await Seconds(0.3f);
  GrowCard(resultPanel);
  co_await Seconds(0.4f);
  tween::PunchScale(resultPanel->Child(1), Vec2(0.15f), 0.5f, 1, 1);
}

Routine WordShooterScreens::CloseResultsAnimations() {
  tween::PunchScale(resultPanel->Child(0), Vec2(0.15f), 0.5f, 1, 1);
  co_await Seconds(0.4f);
  ShrinkBurst(resultPanel);
  co_await Seconds(0.3f);
  resultPanel->SetActive(false);
}

void WordShooterScreens::Repositioning(bool topLevel) {
  const ResultLayout& layout = topLevel ? topLevelLayout : otherLevelsLayout;
  nextLevelBtn->SetActive(!topLevel);
  replayBtn->SetSize(Vec2(layout.replaySize));
  // Only x differs between the layouts; the button keeps its own y, while the home button below is
  // placed on both axes.
  replayBtn->anchoredPosition.x = layout.replayX;
  resultHomeBtn->SetSize(Vec2(layout.homeSize));
  resultHomeBtn->SetLocalPosition(layout.homeAt);
}

}  // namespace activities::words
