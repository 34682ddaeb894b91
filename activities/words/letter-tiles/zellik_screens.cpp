/*
 * Animates the menu and shows the popups, the settings and the closing results. Start refreshes
 * the sound and music controls and then plays the menu animation, which runs again when the
 * settings close. InstructionPopup and GameOver are routines that pause between their steps, so
 * the game goes on while they wait.
 */
#include "activities/words/letter-tiles/zellik_screens.h"

#include "activities/words/common/word_games.h"

namespace activities::words {

void ZellikScreens::Start() {
  UpdateSoundUI();
  UpdateMusicUI();
  MainMenuAnimation();
}

void ZellikScreens::MainMenuAnimation() {
  tween::ShakeScale(gameLogo, 0.5f, Vec2(0.3f), 3, 90);
  for (const auto& slider : {playButton, gameName}) tween::MoveAnchored(slider, {0, 0}, 1);
  for (const auto& button : {settingBtn, tutorialBtn}) FullTurn(button, 1.5f);
}

void ZellikScreens::CloseSettings() {
  settings->SetActive(false);
  MainMenuAnimation();
}

void ZellikScreens::GameplayAnimation() {
  for (const auto& button : {gamePlayHome, gamePlayVesk})
    tween::PunchScale(button, Vec2(0.25f), 1, 1, 1);
  tween::PunchScale(speaker, Vec2(0.15f), 1, 1, 1).Loop();
}

void ZellikScreens::Present(Ref<Object> shown, Ref<Object> bounced) {
  PlaySound(submitSoundAudioClip);
  shown->SetActive(true);
  tween::PunchScale(bounced, Vec2(0.15f), 1, 3, 1);
}

Routine ZellikScreens::InstructionPopup(Ref<Object> popup) {
  const Ref<Object> card = popup->Child(0);
  popup->SetActive(true);
  tween::PunchScale(card, Vec2(0.3f), 0.5f, 1, 1);
  co_await Seconds(1.5f);
  // The round's name gives way to the picture, the advice and the button.
  card->Child(1)->SetActive(false);
  for (const int part : {2, 3, 0}) card->Child(part)->SetActive(true);
}

void ZellikScreens::ClosePopup() {
  instructionPopupRound1->SetActive(false);
  instructionPopupRound2->SetActive(false);
}

// The results come 4 seconds after the start: 1 before the congratulations and 3 while they show.
Routine ZellikScreens::GameOver(int total, int achieved) {
  co_await Seconds(1);
  congratulationsPopup->SetActive(true);
  PlaySound(roundClearAudioClip);
  co_await Seconds(3);
  congratulationsPopup->SetActive(false);
  resultPanel->SetActive(true);
  PlaySound(gameOverAudioClip);
  totalTxt->text = std::to_string(total);
  achievedTxt->text = std::to_string(achieved);
  playAgain->SetActive(true);
}

void ZellikScreens::Home() {
  // The music is shared and would otherwise keep the first round's 0.1 after the activity is left.
  MusicPlayHighVolume();
  Activity::Home();
}

void ZellikScreens::PlayAgain() {
  MusicPlayHighVolume();
  // The same key is read in Zellik::Start, which then goes past the menu.
  ReloadForReplay(kReplayKey);
}

}  // namespace activities::words
