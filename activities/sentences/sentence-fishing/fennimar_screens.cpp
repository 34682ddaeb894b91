/*
 * Leads the player from the menu through the level screen and play to the results, enabling one
 * canvas as it disables another. SelectLevel and NextLevel both enter play through
 * GotoGamePlayCanvas, which builds the fish and opens the first sentence while the instruction
 * card is up. The level's clock starts only when closePopUpAnimation has put the card away.
 * GameOver shows the score and clears the fish, after which the player moves up a level or returns
 * to the level screen.
 */
#include "activities/sentences/sentence-fishing/fennimar.h"

namespace activities::sentences {
namespace {

void Bob(Ref<Object> object) {
  tween::Kill(object);  // Or each game would add its own shake to the last one's.
  tween::ShakePosition(object, 0.5f, Vec2(2)).Loop();
}

}  // namespace

REGISTER(Fennimar);

void Fennimar::Declare(Members& members) {
  Activity::Declare(members);
  // This handler's name differs from that of the method it calls, so it is registered apart from
  // the list below.
  members.AddHandler("ShowTutorial", this, &Activity::Tutorial);
  TimedLevels::Declare(members);
  PicturedVolumeSliders::Declare(members);
  FIELDS(menuCanvas, menuCanvas2, levelCanvas, gamePlayCanvas, menuWater, levelWater, gameLogo,
         vesk, settings, tutorial, playButton, ship, settingsPanel, levelVesk, levelHome, Easy,
         Medium, Hard, water, home, vesk2, instructionPopUp, resultPanel, homeResult, replay,
         nextLevel, totalTxt, achievedTxt);
  FIELDS(fishContainer, dataAnswerContainerPrefab, fishPrefab, answerContainer, submitBtn,
         textColors, fishesSpritesList, rightFishAnimator, leftFishAnimator, rightLanes, leftLanes,
         rightAnswerPanel, wrongAnswerPanel, overlay, lives, appreciations, attempts, activeimg,
         disableimg);
  FIELDS(levelAudioClip, normalButtonAudioClip, roundClearAudioClip, goodJobAudioClip,
         cartoonAppearAudioClip, voiceOverAudioClip, dragAnswerAudioClip, rightAnswerAudioClip,
         wrongAnswerAudioClip, autogenerateAudioClip, nextquestionAudioClip);
  HANDLERS(GotoLevelSelectionScreen, SelectLevel, CheckAnswer, NextLevel, PlayAgain, OpenSettings,
           CloseSettings, ButtonClickSound, RoundClearSound, ClosePopUp);
}

void Fennimar::Validate() const {
  Require(mediumTimeValue > 0 && hardTimeValue > 0, "a timed level needs some time");
  // Pictures 0 and 1 swim right and the rest swim left, so a third is needed before any fish can
  // go left. Each direction also needs a lane to draw from when a fish is let go.
  Require(fishesSpritesList.size() > 2 && !rightLanes.empty() && !leftLanes.empty(),
          "fish must swim both ways");
}

void Fennimar::Start() {
  Log("{}", app().host.PersistentDataFolder().string());
  Wobble(gameLogo, 1);
  Pulse(vesk, 0.3f, 0.5f, 10);
  Pulse(settings, 0.5f, 1, 10);
  Pulse(tutorial, 0.5f, 1, 10);
  Wobble(playButton, 0.8f);
  Bob(ship);
  UpdateSliders();
}

// PlayAgain comes here too, when the menu is already hidden.
void Fennimar::GotoLevelSelectionScreen() {
  for (const auto& art : menuWater) art->SetActive(false);
  menuCanvas->SetEnabled(false);
  menuCanvas2->SetEnabled(false);
  levelCanvas->SetEnabled(true);
  StartRoutine(LevelScreenAnimations());
}

Routine Fennimar::LevelScreenAnimations() {
  Wobble(levelVesk, 0.5f);
  Wobble(levelHome, 0.5f);
  const std::array buttons{Easy, Medium, Hard};
  for (const auto& button : buttons) {
    Pulse(button, 0.2f, 0.5f, 1);
    PlaySound(levelAudioClip);
    co_await Seconds(0.3f);
  }
}

void Fennimar::SelectLevel(const std::string& isLevelState) {
  // A choice that ChooseLevel turns down leaves the level screen as it is.
  if (!ChooseLevel(isLevelState)) return;
  isLevelCanvas = true;
  GotoGamePlayCanvas();
}

void Fennimar::GotoGamePlayCanvas() {
  for (const auto& art : levelWater) art->SetActive(false);
  levelCanvas->SetEnabled(false);
  gamePlayCanvas->SetEnabled(true);
  // The groups must exist, and questionNo must be back at 0, before BeginSentence looks up the
  // group to show. Without questions there is no card and no clock.
  if (!PopulateFishesQuestions()) return;
  questionNo = rightCount = 0;
  BeginSentence();
  StartRoutine(OpeningPopup());
  GamePlayAnimations();
}

void Fennimar::GamePlayAnimations() {
  Bob(water);
  Wobble(home, 0.5f);
  Wobble(vesk2, 0.5f);
}

// Names the level and, for a child who comes from the level screen, explains the game.
Routine Fennimar::OpeningPopup() {
  const Ref<Object> card = instructionPopUp->Child(0);
  const auto showInstructions = [card](bool shown) {
    card->Child("LevelTxt")->SetActive(!shown);
    card->Child("Heading")->SetActive(shown);
    card->Child("LowerText")->SetActive(shown);
  };
  PlaySound(cartoonAppearAudioClip);
  instructionPopUp->SetActive(true);
  tween::Scale(card, 1, 0.5f);
  tween::MoveAnchoredX(instructionPopUp->Child(1), -56, 0.5f);
  FullTurn(card, 0.5f);
  card->Child<Label>("LevelTxt")->text = fmt::format("Level:\n{}", kLevelNames.at(level));
  showInstructions(false);
  // With the closing steps of 0.4 and 0.3 seconds, the card delays play by 2.2 seconds after
  // NextLevel, and by 7.2 after the level screen, where the instructions add 5.
  co_await Seconds(1.5f);
  if (isLevelCanvas) {
    showInstructions(true);
    PlaySound(voiceOverAudioClip);
    co_await Seconds(5);
  }
  co_await closePopUpAnimation();
}

Routine Fennimar::closePopUpAnimation() {
  const Ref<Object> card = instructionPopUp->Child(0);
  FullTurn(card, 0.5f);
  tween::Scale(card, 0, 0.4f).Then([this] { overlay->SetActive(false); });
  tween::MoveAnchoredX(instructionPopUp->Child(1), -418, 0.5f);
  // Matches the time the card takes to shrink, so it is not cut off at a visible size.
  co_await Seconds(0.4f);
  instructionPopUp->SetActive(false);
  co_await Seconds(0.3f);
  // Comes last so that the time spent on the card is not taken from the first sentence.
  ApplyLevel();
}

Routine Fennimar::GameOver() {
  PlaySound(goodJobAudioClip);
  // A fish still held goes back to its group, to be destroyed with it below.
  if (const Ref<Object> dragged = DragMe::Cancel(app())) dragged->SetParent(ShownGroup());
  ClearClock();
  co_await NextFrame();

  resultPanel->SetActive(true);
  const Ref<Object> card = resultPanel->Child("Background");
  tween::MoveAnchoredY(card, 0, 1).Snap();
  tween::Rotate(card, {0, 360, 0}, 1.5f, tween::Turn::whole);
  for (const auto& button : {homeResult, replay, nextLevel}) tween::Scale(button, 1, 1);
  // The total is the number of groups, so it must be read before they are destroyed. Sentences
  // solved for the child count in it but not in rightCount.
  totalTxt->text = std::to_string(fishContainer->ChildCount());
  achievedTxt->text = std::to_string(rightCount);
  answerContainer->DestroyChildren();
  // The next game adds its groups to this same container and starts at child 0, which would be an
  // old group if any were left.
  fishContainer->DestroyChildren();
}

void Fennimar::NextLevel() {
  resultPanel->SetActive(false);
  isLevelCanvas = false;
  // Nothing here stops at the last level; ApplyLevel hides the nextLevel button at kHard instead,
  // and OpeningPopup needs a level that has a name.
  ++level;
  GotoGamePlayCanvas();
}

void Fennimar::PlayAgain() {
  resultPanel->SetActive(false);
  gamePlayCanvas->SetEnabled(false);
  GotoLevelSelectionScreen();
}

}  // namespace activities::sentences
