/*
 * Takes the child from the menu through the choice of operation and level to the first question.
 * The navigation buttons hand their work to AfterClick, which runs it when the button's punch
 * ends; Choose stores the operation and Gameplay the level, and GotoGameplayScreen then calls
 * AskQuestion, which relies on both. Restart reloads with a flag that makes Start skip the menu.
 */
#include "activities/math/balance-scale/tolvane_menus.h"

namespace activities {
namespace {

constexpr char kReplayKey[] = "isRestart";
constexpr float cartoonsInitYPosition = 48;

void OpenPopup(Ref<Object> popup) {
  popup->SetActive(true);
  tween::PunchScale(popup->Child("Background"), Vec2(0.2f), 0.5f, 10, 1);
}

}  // namespace

void TolvaneMenus::Declare(Members& members) {
  Activity::Declare(members);
  DeclareAllButHandles(members);
  FIELDS(handleOnSprite, handleOffSprite);
  FIELDS(menuCanvas, gameSelectionCanvas, gamePlayCanvas, gameLableImg, playBtn, settingsBtn,
         tutorialBtn, menuCartoons, additionCartoon, subtractionCartoon, multiplicationCartoon,
         divisionCartoon, dificultyLevelPanel, gameSelectionOverlay, settingPopup, instructionPopup,
         normalButtonAudioClip, cartoonAppearAudioClip, instructionAudioClip, springAudioClip,
         nextquestionAudioClip);
  HANDLERS(PlayButton, SettingButton, CloseSettingButton, CloseInstructionButton, TutorialButton,
           Restart, AdditionButton, SubtractionButton, MultiplicationButton, DivisionButton,
           Gameplay, ButtonClickAnimation, ButtonClickSound);
}

void TolvaneMenus::Start() {
  if (TakeReplayFlag(kReplayKey)) return GotoGameSelectionScreen();
  StartRoutine(MenuAnimations());
  UpdateSliders();
}

Routine TolvaneMenus::MenuAnimations() {
  tween::MoveLocalX(settingsBtn, -212, 0.5f).Snap();
  tween::MoveLocalX(tutorialBtn, 224, 0.5f).Snap();
  co_await Seconds(0.5f);
  PlaySound(springAudioClip);
  tween::PunchPosition(gameLableImg, {0, 200}, 1, 7, 1);
  co_await Seconds(0.1f);
  tween::PunchScale(playBtn, Vec2(0.2f), 1, 10, 1);
  PlaySound(nextquestionAudioClip);
  // The left edge is taken as the mirror of the right, so the view must be centred on x = 0. With
  // the right edge at 9, the cartoons stop at -6.5, -8.5, 7 and 8.5.
  const float rightCorner = app().stage.GetView().Bounds().max.x, leftCorner = -rightCorner;
  tween::Move(menuCartoons[0], {leftCorner + 2.5f, -4}, 1);
  tween::Move(menuCartoons[1], {leftCorner + 0.5f, -2.5f}, 1);
  tween::Move(menuCartoons[2], {rightCorner - 2, -4.3f}, 1);
  tween::Move(menuCartoons[3], {rightCorner - 0.5f, -2.5f}, 1);
}

void TolvaneMenus::AfterClick(std::function<void()> action) {
  // Copied before the move, which could leave nothing to copy. The punch is given its own action,
  // so a second press does not replace the first one's.
  MethodWrapper = action;
  PunchPressed().Then(std::move(action));
}

void TolvaneMenus::PlayButton() {
  AfterClick([this] { GotoGameSelectionScreen(); });
}
void TolvaneMenus::SettingButton() {
  AfterClick([this] { OpenPopup(settingPopup); });
}
void TolvaneMenus::CloseSettingButton() {
  AfterClick([this] { settingPopup->SetActive(false); });
}
void TolvaneMenus::CloseInstructionButton() {
  AfterClick([this] { instructionPopup->SetActive(false); });
}
void TolvaneMenus::TutorialButton() {
  AfterClick([this] { Tutorial(); });
}
void TolvaneMenus::Home() {
  // Qualified, since a plain Home() would call this override again.
  AfterClick([this] { Activity::Home(); });
}
void TolvaneMenus::Restart() {
  AfterClick([this] { ReloadForReplay(kReplayKey); });
}

void TolvaneMenus::GotoGameSelectionScreen() {
  menuCartoons[0]->Parent()->SetActive(false);
  menuCanvas->SetEnabled(false);
  gameSelectionCanvas->SetEnabled(true);
}

void TolvaneMenus::Choose(balance::Operation operation, Ref<Object> cartoon) {
  // The overlay is up until the punch ends and the cartoon appears; operation, level panel and
  // sprite are set at once.
  gameSelectionOverlay->SetActive(true);
  PlaySound(cartoonAppearAudioClip);
  if (currentCartoon) currentCartoon->SetActive(false);
  dificultyLevelPanel->SetActive(true);
  selectedOperation = operation;
  currentCartoonSprite = cartoon->Get<Image>()->sprite;
  AfterClick([this, cartoon] {
    cartoon->SetActive(true);
    cartoon->SetLocalPosition({cartoon->LocalPosition().x, cartoonsInitYPosition});
    tween::PunchPosition(cartoon, {0, 30}, 0.2f, 3, 1);
    currentCartoon = cartoon;
    gameSelectionOverlay->SetActive(false);
  });
}

void TolvaneMenus::Gameplay() {
  // The level's name is read at the press, as another button may be selected by the time the punch
  // ends.
  AfterClick([this, level = Selected()->name] {
    if (gamePlayCanvas->Enabled()) return;  // A second level pressed during the first's punch.
    selectedDifficultyLevel = level;
    GotoGameplayScreen();
  });
}

void TolvaneMenus::GotoGameplayScreen() {
  // Laid out before its canvas is shown, so the screen opens with the question in place.
  AskQuestion();
  gameSelectionCanvas->SetEnabled(false);
  gamePlayCanvas->SetEnabled(true);
  PlaySound(instructionAudioClip);
  instructionPopup->Child<Image>("Cartoon")->sprite = currentCartoonSprite;
  OpenPopup(instructionPopup);
}

}  // namespace activities
