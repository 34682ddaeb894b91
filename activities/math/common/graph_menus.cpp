/*
 * Switches between the menu and the game by enabling one canvas and disabling the other, with the
 * sounds and tweens that go with each. CheckPlayStatus picks the side to start on: the game when
 * PlayAgain caused the reload, the menu otherwise.
 */
#include "activities/math/common/graph_menus.h"

namespace activities {
namespace {

// PlayAgain leaves the flag under this key and CheckPlayStatus takes it, so both must use the same
// one.
constexpr char kReplayKey[] = "isPlayAgain";

}  // namespace

void GraphMenus::Declare(Members& members) {
  Activity::Declare(members);
  SoundSwitches::Declare(members);
  DeclareClips(members);
  FIELDS(mainMenu, gamePlay, gameNameAnimation, playAnimation, tutorialsAnimation, settingsBtn,
         home, veskIcon, backgroundImg, settings);
  HANDLERS(GamePlayAnimations, GoToMainMenu, GotoSettings, CloseButton, PlayAgain, ButtonClick,
           SpawnSound, BarSound, ColumnGeneratorAnimation);
}

// Kept apart from Declare and virtual, so a variant can change which clips a scene has to name.
void GraphMenus::DeclareClips(Members& members) {
  FIELDS(normalButtonAudioClip, nextquestionAudioClip, rightAnswerAudioClip, wrongAnswerAudioClip,
         winningAudioClip, popUpAudioClip, gameNameAudioClip, barAudioClip, spawnAudioClip);
}

void GraphMenus::CheckPlayStatus() {
  if (TakeReplayFlag(kReplayKey)) return GamePlayAnimations();
  MainMenuAnimations();
}

void GraphMenus::PlayAgain() { ReloadForReplay(kReplayKey); }

// Touches no state of the graph, so play goes on where the menu interrupted it.
void GraphMenus::GamePlayAnimations() {
  mainMenu->SetEnabled(false);
  gamePlay->SetEnabled(true);
  PlaySound(nextquestionAudioClip);
  BackgroundAnimation();
  for (const auto& button : {home, veskIcon}) tween::PunchScale(button, Vec2(0.4f), 1, 2, 1);
}

void GraphMenus::GoToMainMenu() {
  gamePlay->SetEnabled(false);
  mainMenu->SetEnabled(true);
  MainMenuAnimations();
}

void GraphMenus::MainMenuAnimations() {
  ShakeGameName();
  for (const auto& button : {playAnimation, settingsBtn, tutorialsAnimation})
    tween::PunchScale(button, Vec2(0.5f), 0.2f, 2, 1);
  PlaySound(gameNameAudioClip);
}

void GraphMenus::ShakeSettingsOpen(float seconds) {
  settings->SetActive(true);
  tween::ShakeScale(settings->Child("Background"), seconds, {1, 0}, 3, 0);
}

Routine GraphMenus::UpdateUI() {
  co_await Seconds(0.1f);
  UpdateSoundUI();
  UpdateMusicUI();
}

}  // namespace activities
