/*
 * Runs the screens around a gem board: menu, settings, level selection, level cards and results.
 * Plain methods answer the taps and start coroutines, which play the timed animations. Menus that
 * can be tapped twice keep an open flag, taken with std::exchange, and a task that is stopped
 * before its counterpart starts. Progress is a single stored number, "level": finishing a level
 * may raise it, and the level selection unlocks buttons from it. ResetPlay empties the state
 * shared with play, and has to run before another board starts.
 */
#include "activities/common/flourish.h"
#include "activities/physics/gem-grid/quorrin.h"

namespace activities::physics {
namespace {

// Both level cards slide here as they close, and to {0, 0} as they open.
constexpr Vec2 kPopupAway{0, 533};

}  // namespace

REGISTER(Quorrin);

void Quorrin::Declare(Members& members) {
  Activity::Declare(members);
  SoundSwitches::Declare(members);
  FIELDS(totalGemsOnScreen, percent, levelsRanges, newGemsRanges, gemsSpriteList, emptySprite,
         gridPanelTemplate, gemsContainer, panel, questionsPanel, answersPanel,
         QuestionsAnswersPanel, instruction, overlay, destroyEffect, particleEffect, maxWordLength,
         minWordLength, totalQuestions, totalLevels, swipeAudioClip, questionAppearAudioClip,
         selectAnswerAudioClip, wrongAnswerAudioClip, newGemsAudioClip);
  FIELDS(mainMenuCanvas, levelSelectionCanvas, gamePlay, levels, instructionPopup,
         instructionPopupLevel, resultPanel, levelTxt, settingsImg, gameLogo, Layer1, Layer2,
         playButton, tutorialBtn, settingBtn, vesk, levelHome, levelVesk, gamePlayHome,
         gamePlayVesk, star1, star2, normalButtonAudioClip, popUpAudioClip, winningAudioClip,
         nextLevelAudioClip);
  HANDLERS(StartGame, CheckCorrectAnswer, GotToLevelSelection, ClosePopup, GoToNextLevel, PlayAgain,
           GoToHome, OpenSettings, CloseSettings, ButtonClick, GamePlayAnimations);
}

void Quorrin::Validate() const {
  Require(totalGemsOnScreen >= 1 && totalGemsOnScreen <= 100, "the board holds 1 to 100 gems");
  Require(percent >= 0 && percent <= 100, "percent is a share of the board, from 0 to 100");
  // With minWordLength 2 the shortest selection that counts has 3 gems, so 3 is the lowest
  // maxWordLength accepted.
  Require(minWordLength >= 0 && maxWordLength > minWordLength,
          "a selection must be able to hold more gems than minWordLength");
  Require(totalQuestions >= 1, "a level needs a question");
  Require(totalLevels >= 1, "there must be a level");
  // Ranges are indexed by the level number, which starts at 1, so ten levels need eleven entries.
  // This comes before the loop because Level() reads them with at().
  Require(std::ssize(levelsRanges) > totalLevels && std::ssize(newGemsRanges) > totalLevels,
          "every level needs its ranges");
  for (int level = 1; level <= totalLevels; ++level) {
    const std::string fault =
        LevelFault(Level(level), totalGemsOnScreen, std::ssize(gemsSpriteList), minWordLength);
    Require(fault.empty(), fmt::format("level {}: {}", level, fault));
  }
  Require(answersPanel->ChildCount() == 4, "there are four answers");
  // Child i belongs to level i + 1. GotToLevelSelection also opens the child after the last
  // finished level, so it needs the extra one once all are finished.
  Require(levels->ChildCount() == totalLevels + 1,
          "there is a button for each level and one after the last");
  // GotToLevelSelection uses these parts without checking for them.
  for (const auto& button : levels->Children()) {
    Require(button->FindChild("Stars") && button->FindChild("Locked") && button->Find<Button>(),
            "a level button has its stars and its lock");
  }
}

int Quorrin::StoredLevel() const {
  // The namespace is spelled out because the member of the same name would otherwise hide the free
  // function.
  return physics::StoredLevel(app().prefs.GetInt("level"), totalLevels);
}

// --- The menu.

void Quorrin::Start() {
  isButtons = false;
  t = 0;
  speed = 2;
  questionNo = 1;
  correctAnswer = 0;
  isOnGems = true;
  StartRoutine(MainMenuAnimation());
  UpdateSoundUI();
  UpdateMusicUI();
}

// Tweens run on while the routine waits, so the steps overlap: the logo grows for 1 s, yet its
// pulse starts after 0.6 s. The flag isButtons turns true 1.6 s in, before the buttons shake.
Routine Quorrin::MainMenuAnimation() {
  tween::Scale(gameLogo, 1, 1);
  FullTurn(gameLogo, 1, -2);
  FullTurn(Layer2, 1, -1);
  co_await Seconds(0.6f);
  Pulse(gameLogo, 0.3f, 0.5f);
  co_await Seconds(0.5f);
  FullTurn(Layer1, 1);
  FullTurn(Layer2, 1);
  co_await Seconds(0.5f);
  isButtons = true;
  co_await Seconds(0.5f);
  tween::ShakeScale(playButton, 0.3f, Vec2(1), 10, 90, true);
  Wobble(settingBtn, 0.5f);
  Wobble(tutorialBtn, 0.5f);
  tween::MoveAnchored(vesk, {0, 0}, 0.8f);
  co_await Seconds(0.35f);
  Wobble(vesk, 0.5f);
}

void Quorrin::OpenSettings() {
  if (std::exchange(settingsOpen_, true)) return;
  // A closing still under way would otherwise hide the panel that has just been opened again,
  // since it switches settingsImg off after 0.4 s.
  if (settingsTask_) settingsTask_->Stop();
  settingsTask_ = StartRoutine(OpenSettingsAnimations());
}

void Quorrin::CloseSettings() {
  if (!std::exchange(settingsOpen_, false)) return;
  if (settingsTask_) settingsTask_->Stop();
  settingsTask_ = StartRoutine(CloseSettingsAnimations());
}

Routine Quorrin::OpenSettingsAnimations() {
  PopupSound();
  settingsImg->SetActive(true);
  for (const auto& button : {soundButton->object, musicButton->object})
    tween::MoveAnchored(button, {0, 0}, 0.5f);
  co_await Seconds(0.3f);
  for (const auto& button : {soundButton->object, musicButton->object})
    tween::PunchScale(button, Vec2(0.15f), 0.5f, 3, 1);
}

// The switches leave by one side and wait at the other for the next opening.
Routine Quorrin::CloseSettingsAnimations() {
  tween::MoveAnchoredY(soundButton->object, 424, 0.5f);
  tween::MoveAnchoredY(musicButton->object, -424, 0.5f);
  co_await Seconds(0.4f);
  settingsImg->SetActive(false);
  // The sound switch leaves at 424 and waits at -424, the music switch the other way round, so at
  // the next opening they come in from opposite sides. They are sent round only once settingsImg
  // is off.
  tween::MoveAnchoredY(soundButton->object, -424, 0.5f);
  tween::MoveAnchoredY(musicButton->object, 424, 0.5f);
}

void Quorrin::GoToHome() {
  app().prefs.SetInt("value", 0);
  Home();
}

// --- The level selection.

void Quorrin::GotToLevelSelection() {
  const int stored = StoredLevel();
  mainMenuCanvas->SetEnabled(false);
  levelSelectionCanvas->SetEnabled(true);
  LevelSelectionAnimations();
  // With 3 levels finished, children 0 to 2 show their stars and children 1 to 3 are unlocked, so
  // level 4 can be played. With none finished the buttons stay as the scene has them.
  for (int i = 0; i < stored; ++i) {
    levels->Child(i)->Child("Stars")->SetActive(true);
    const Ref<Object> next = levels->Child(i + 1);
    next->Child("Locked")->SetActive(false);
    next->Get<Button>()->interactable = true;
  }
  // The button after the last level stays open but looks locked: there is nothing more yet.
  if (stored == totalLevels) levels->Child(stored)->Child("Locked")->SetActive(true);
}

void Quorrin::LevelSelectionAnimations() {
  Wobble(levelVesk, 0.5f);
  Wobble(levelHome, 0.5f);
  for (const auto& star : {star1, star2}) {
    tween::Kill(star);  // Or each visit would leave another loop running.
    // A loop stopped midway may leave the star partly grown, so the growth begins again from
    // nothing.
    star->scale = Vec2(0);
    tween::Scale(star, 1, 1).Loop();
  }
  Pulse(levels, 0.3f, 0.5f);
}

void Quorrin::GamePlayAnimations() {
  for (const auto& button : {gamePlayHome, gamePlayVesk}) {
    // Starts upright, so a turn cut short earlier does not carry over into this one.
    button->SetAngle(0);
    FullTurn(button, 1);
  }
}

// --- The level popups.

Routine Quorrin::Instructionpopup(int level) {
  // Set before the first wait, so ClosePopup can take the card while it is still coming in.
  popupOpen_ = true;
  PopupSound();
  instructionPopup->SetActive(true);
  const Ref<Object> card = instructionPopup->Child(0);
  co_await Seconds(0.2f);
  tween::MoveAnchored(card, {0, 0}, 0.5f);
  co_await Seconds(0.5f);
  tween::MoveAnchoredY(card, 25, 0.5f);
  // With ten levels this gives "LEVEL 09", "LEVEL 10" and, for the card after the last, "LEVEL
  // 11".
  card->Child<Label>("UpperTxt")->text =
      fmt::format("LEVEL {}{}", level < totalLevels ? "0" : "", level);
  co_await Seconds(1);
}

void Quorrin::ClosePopup() {
  if (!std::exchange(popupOpen_, false)) return;
  if (popupTask_) popupTask_->Stop();  // A card closed on its way in must not come back.
  popupTask_ = StartRoutine(CloseInstructionPopup());
}

Routine Quorrin::CloseInstructionPopup() {
  const Ref<Object> card = instructionPopup->Child(0);
  tween::MoveAnchoredY(card, -25, 0.5f);
  co_await Seconds(0.5f);
  tween::MoveAnchored(card, kPopupAway, 0.5f);
  co_await Seconds(0.2f);
  instructionPopup->SetActive(false);
  card->Child("LowerTxt")->SetActive(false);
  // Instructionpopup writes its heading only 0.7 s after showing the card, so an old one left here
  // would be seen until then.
  card->Child<Label>("UpperTxt")->text.clear();
}

// Closes by itself after 2.9 s. It leaves popupOpen_ and popupTask_ alone, so ClosePopup has no
// effect on it.
Routine Quorrin::InstructionpopupLevel() {
  PopupSound();
  instructionPopupLevel->SetActive(true);
  const Ref<Object> card = instructionPopupLevel->Child(0);
  co_await Seconds(0.2f);
  tween::MoveAnchored(card, {0, 0}, 0.5f);
  co_await Seconds(0.5f);
  tween::MoveAnchoredY(card, 25, 0.5f);
  co_await Seconds(1.5f);
  tween::MoveAnchoredY(card, -25, 0.5f);
  co_await Seconds(0.5f);
  tween::MoveAnchored(card, kPopupAway, 0.5f);
  co_await Seconds(0.2f);
  instructionPopupLevel->SetActive(false);
}

// --- The end of a level.

void Quorrin::KeepFinishedLevel() {
  // With 5 stored, finishing level 3 changes nothing, while finishing level 6 stores 6.
  if (levelNo < StoredLevel()) return;
  numberForSavingLevels = levelNo;
  app().prefs.SetInt("level", numberForSavingLevels);
}

void Quorrin::Results() {
  resultsOpen_ = true;
  // Saved before the animation starts, so progress does not depend on the panel playing to its
  // end.
  KeepFinishedLevel();
  WinningSound();
  resultsTask_ = StartRoutine(ResultsAnimations());
}

Routine Quorrin::ResultsAnimations() {
  WinningSound();
  resultPanel->SetActive(true);
  levelTxt->text = std::to_string(levelNo);
  const Ref<Object> card = resultPanel->Child(1);
  co_await Seconds(0.3f);
  FullTurn(resultPanel->Child(0), 1);
  tween::Scale(card, 1, 1);
  co_await Seconds(0.4f);
  Pulse(card, 0.15f, 0.5f);
  const Ref<Label> heading = card->Child<Label>("UpperTxt");
  // GoToNextLevel tests for the same 10, so the two conditions belong together.
  if (levelNo != 10) {
    card->Child<Button>("NextLevel")->interactable = true;
    heading->text = "   LEVEL COMPLETE!";
    card->Child("LevelNo")->SetActive(true);
  } else {
    card->Child<Button>("NextLevel")->interactable = false;
    co_await Seconds(1.2f);
    heading->text = "GOOD JOB!";
    card->Child("LevelNo")->SetActive(false);
  }
  isOnGems = false;
}

Routine Quorrin::CloseResults() {
  const Ref<Object> card = resultPanel->Child(1);
  Pulse(card, 0.15f, 0.5f);
  co_await Seconds(0.4f);
  FullTurn(resultPanel->Child(0), 1);
  tween::Scale(card, 0, 1);
  co_await Seconds(0.3f);
  resultPanel->SetActive(false);
}

void Quorrin::GoToNextLevel() {
  // PlayAgain takes the same flag, so the first tap on either button decides and later ones are
  // ignored.
  if (!std::exchange(resultsOpen_, false)) return;
  if (resultsTask_) resultsTask_->Stop();  // Or its end would close the next board to the finger.
  if (levelNo != 10) {
    ResetPlay();
    Log("{}", gemsContainer->ChildCount());
    StartRoutine(CloseResults());
    NextLevel();
    // Raised before the call, so after level 3 the argument is 4. The old board has to be cleared
    // by then.
    StartGame(++levelNo);
    return;
  }
  overlay->SetActive(true);
  // Child 9 is the button of level 10. This path returns to the selection without
  // GotToLevelSelection, which would otherwise show the stars.
  levels->Child(9)->Child("Stars")->SetActive(true);
  StartRoutine(CloseResults());
  popupTask_ = StartRoutine(Instructionpopup(11));
  StartRoutine(BackToScreen());
}

Routine Quorrin::BackToScreen() {
  co_await Seconds(3);
  // Taken here as ClosePopup would, so a late tap does not start a second closing.
  popupOpen_ = false;
  if (popupTask_) popupTask_->Stop();
  popupTask_ = StartRoutine(CloseInstructionPopup());
  gamePlay->SetEnabled(false);
  levelSelectionCanvas->SetEnabled(true);
  overlay->SetActive(false);
  // The finished board must not linger into the next level that is chosen.
  ResetPlay();
}

// Leads back to the level selection rather than straight into the same level.
void Quorrin::PlayAgain() {
  if (!std::exchange(resultsOpen_, false)) return;
  if (resultsTask_) resultsTask_->Stop();
  Log("{}", levelNo);
  StartRoutine(CloseResults());
  gamePlay->SetEnabled(false);
  PopupSound();
  ResetPlay();
  GotToLevelSelection();
}

// Leaves levelNo alone, because GoToNextLevel still counts up from it afterwards.
void Quorrin::ResetPlay() {
  questionNo = 1;
  selectedTilesList.clear();
  RandomNumbers.clear();
  positions.clear();
  correctAnswer = 0;
  ClearChildren();
  isAnswerChecking = true;
  ClearTexts();
}

void Quorrin::ClearChildren() {
  // The gems have to go at once, since GoToNextLevel calls StartGame before it returns.
  for (const auto& gem : gemsContainer->Children()) gem->DestroyNow();
}

void Quorrin::ClearTexts() {
  const Ref<Object> gem = questionsPanel->Child("Gem"),
                    total = questionsPanel->Child("totalSelection");
  gem->Get<Image>()->sprite = emptySprite;
  Pulse(gem, 0.5f, 0.7f);
  gem->Child<Label>(0)->text.clear();
  total->Get<Label>()->text.clear();
  Pulse(total, 0.5f, 0.7f);
  for (const auto& button : AnswerButtons()) button->Child<Label>(0)->text.clear();
}

}  // namespace activities::physics
