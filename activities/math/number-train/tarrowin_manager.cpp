/*
 * Switches the game between menu, play and end screens, and makes an endless track from a fixed
 * ring of block rows. Awake publishes Instance and tags the blocks and the food, Start goes to the
 * menu or straight into play, and StartGame raises isGameRunning, for which the train's movement
 * waits. From then on Update watches the view pass the newest row, and GenerateBlocks brings the
 * next one to the spawn position with new numbers. The train reports the end through GameOver, and
 * Replay reloads the scene.
 */
#include "activities/math/number-train/tarrowin_manager.h"

#include "activities/math/common/branch.h"

namespace activities {
namespace {

constexpr char kReplayKey[] = "isRestart";

void AnimatePopups(Ref<Object> popup) {
  tween::MoveAnchored(popup, {0, 0}, 0.2f);
  tween::PunchScale(popup, Vec2(0.1f), 0.6f, 8, 1);
}

/// Keeps a picture that repeats every `period` units under the camera, in steps nobody can see.
class EndlessGround final : public Component {
 public:
  void Declare(Members& members) override { FIELDS(period); }
  void Validate() const override { Require(period > 0, "the period must be positive"); }

 private:
  void LateUpdate() override {
    // Takes the multiple of the period nearest to the view: with a period of 10 and the view at
    // 26, the picture stands at 30. It is never more than half a period off.
    object->SetPosition({std::round(app().stage.GetView().position.x / period) * period, 0});
  }

  float period = 1;
};

}  // namespace

REGISTER(EndlessGround);
REGISTER(TarrowinManager);

void TarrowinManager::Declare(Members& members) {
  Activity::Declare(members);
  SoundSwitches::Declare(members);
  FIELDS(TitleFirstImg, TitleSecondImg, PlayBtn, SettingBtn, TutorialBtn, TrainImg, menuCanvas,
         gameplayCanvas, settingPanel, settingPopup, scorePanel, scorePopup, train, foodNumberRange,
         blockNumberRange, compartmentLength, blocksList, blockSpawnPosition,
         blocksParentObjectList, foodsParentObjectList, buttonClickAudio, coinAudio, smashAudio,
         gameoverAudio);
  HANDLERS(Play, Replay, OpenSettings, CloseSettings, NormalButtonClick);
}

void TarrowinManager::Validate() const {
  // Numbers are drawn from 1 up to, but not including, the range: 6 gives 1 to 5, and 1 would
  // leave nothing to draw.
  Require(foodNumberRange >= 2 && blockNumberRange >= 2, "a number range is empty");
  Require(compartmentLength >= 1, "the train needs a compartment");
}

void TarrowinManager::Awake() {
  Instance = this;
  AddTag();
}

void TarrowinManager::Start() {
  // The flag is static and outlives a reload of the scene, so each new start has to lower it.
  isGameRunning = false;
  if (TakeReplayFlag(kReplayKey)) {
    Play();
  } else {
    StartRoutine(MenuAnimation());
  }
  UpdateSoundUI();
  UpdateMusicUI();
}

// --- Screens.

Routine TarrowinManager::MenuAnimation() {
  // The waits set when the next move begins, not when the last one ends: the punch starts after
  // 0.4 s, while the slide takes 0.5 s.
  tween::MoveAnchored(TitleFirstImg, {0, 0}, 0.5f);
  co_await Seconds(0.4f);
  tween::PunchScale(TitleFirstImg, Vec2(0.2f), 0.5f, 3, 1);
  co_await Seconds(0.7f);
  tween::MoveAnchored(TitleSecondImg, {0, 0}, 0.5f);
  co_await Seconds(0.3f);
  tween::Scale(TitleSecondImg, {0.6f, 1.5f}, 0.4f);
  co_await Seconds(0.3f);
  tween::Scale(TitleSecondImg, 1, 0.3f);
  co_await Seconds(0.5f);
  for (const auto& button : std::vector{PlayBtn, SettingBtn, TutorialBtn}) {
    tween::MoveAnchored(button, {0, 0}, 0.3f);
    co_await Seconds(0.1f);
  }
  tween::ShakePosition(TrainImg, 0.7f, Vec2(3), 5, 0).Loop();
  FirstInBranch<Animator>(*TrainImg)->SetEnabled(true);
}

void TarrowinManager::Play() {
  menuCanvas->SetEnabled(false);
  gameplayCanvas->SetEnabled(true);
  StartRoutine(StartGame(1));
}

Routine TarrowinManager::StartGame(float duration) {
  // Active before the wait, so the train can set itself up while isGameRunning still holds it
  // back.
  train->SetActive(true);
  co_await Seconds(duration);
  isGameRunning = true;
  // Must follow the flag without a wait, as Update reads currentBlock as soon as the flag is up.
  GenerateBlocks();
}

Routine TarrowinManager::ShowGameOverScreen() {
  PlaySound(gameoverAudio);
  co_await Seconds(0.3f);
  scorePanel->SetActive(true);
  AnimatePopups(scorePopup);
}

void TarrowinManager::Replay() { ReloadForReplay(kReplayKey); }

void TarrowinManager::OpenSettings() {
  settingPanel->SetActive(true);
  AnimatePopups(settingPopup);
}

void TarrowinManager::CloseSettings() {
  settingPanel->SetActive(false);
  // Back below its place, so that AnimatePopups has a way to slide it in next time.
  tween::MoveAnchored(settingPopup, {0, -490}, 0.2f);
}

// --- The track.

void TarrowinManager::AddTag() {
  for (const auto& row : blocksParentObjectList) {
    // The last child gets no tag, so a row has to end with something other than a block.
    // TrainMovement tells blocks from food by these tags.
    for (int i = 0; i + 1 < row->ChildCount(); ++i) row->Child(i)->tag = "block";
  }
  for (const auto& foods : foodsParentObjectList) {
    for (const auto& food : foods->Children()) food->tag = "food";
  }
}

void TarrowinManager::Update() {
  // currentBlock is the row placed last. The flag is tested first because there is no such row
  // before StartGame.
  if (isGameRunning && app().stage.GetView().position.x > currentBlock->Position().x)
    GenerateBlocks();
}

void TarrowinManager::GenerateBlocks() {
  currentBlock = blocksList[currentBlockIndex];
  // With 3 rows the index goes 0, 1, 2, 0, so old rows are used again. The list must not be empty,
  // as its size is the divisor.
  currentBlockIndex = (currentBlockIndex + 1) % blocksList.size();
  currentBlock->SetActive(true);
  InsertNumberInTheBlocks(currentBlock);
  currentBlock->SetPosition(blockSpawnPosition->Position());
}

// Also brings back the blocks that were broken when the row was last used.
void TarrowinManager::InsertNumberInTheBlocks(Ref<Object> blockObject) {
  for (const auto& child : blockObject->Children()) {
    if (child->tag == "block") ShowWithNumber(child, blockNumberRange);
  }
  InsertNumberInTheFoods(blockObject->Child("Foods"));
}

void TarrowinManager::InsertNumberInTheFoods(Ref<Object> foodObject) {
  for (const auto& food : foodObject->Children()) {
    // The upper bound is left out of the draw, so an item is chosen one time in two.
    if (app().random.Int(0, 2) == 1) ShowWithNumber(food, foodNumberRange);
  }
}

void TarrowinManager::ShowWithNumber(Ref<Object> item, int range) {
  item->SetActive(true);
  CaptionOf(item) = std::to_string(app().random.Int(1, range));
}

}  // namespace activities
