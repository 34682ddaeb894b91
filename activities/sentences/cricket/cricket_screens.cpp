/*
 * Takes the game from the menu through level choice and instructions into play, and from the
 * results into another innings. A handler that changes screen goes through Leave, which succeeds
 * in one phase only and parks the game in between, so a repeated or late tap does nothing. The
 * step that follows sets the next phase when its screen is ready for input. AnnounceSentence opens
 * selection and calls ApplyLevel for the clock, and NextQuestion starts ResultsAnimations after
 * the last sentence.
 */
#include "activities/sentences/cricket/cricket_game.h"

namespace activities::sentences {

REGISTER(CricketGame);

void CricketGame::Declare(Members& members) {
  Activity::Declare(members);
  members.AddHandler("GoToHome", this, &Activity::Home);
  TimedLevels::Declare(members);
  SlidingSwitches::Declare(members);
  FIELDS(mainMenuCanvas, levelSelection, gamePlay, gameLogo, playButton, settingBtn, tutorialBtn,
         ball1, ball2, vesk, levelHome, levelVesk, levels, gamePlayHome, gamePlayVesk,
         instructionPopup, resultPanel, nextLevelBtn, replayBtn, resultHomeBtn, playerNo,
         achievedTxt, totalTxt, rightOrWrong);
  FIELDS(minSelectionLength, questionPanel, nextButton, scoreCard, overlay, timesUp, mainPlayer,
         ball, six, ballForWicket, outimg, anim, questions, totalQuestions, wicketImg,
         brokenWicket);
  FIELDS(normalButtonAudioClip, popUpAudioClip, nextRoundAudioClip, levelAudioClip,
         winningAudioClip, correctAnswerAudioClip, wrongAnswerAudioClip, nextQuestionAudioClip);
  HANDLERS(GoToLevelSelection, SelectLevel, GamePlayAnimations, CloseInstruction, CheckAnswer,
           CloseResults, PlayAgain, NextLevel, OpenAudioPanel, CloseAudioPanel, ButtonClick,
           LevelSound);
}

void CricketGame::Validate() const {
  // At 0, Selection would never add a word, and CheckAnswer would return every time because
  // nothing is selected.
  Require(minSelectionLength > 0, "no word could be selected");
  Require(mediumTimeValue > 0 && hardTimeValue > 0, "a timed level needs some time");
}

// Test and change go together: of two quick taps in the menu, the first turns menu into between,
// and the second finds between and gets false.
bool CricketGame::Leave(Phase from) {
  if (phase != from) return false;
  phase = Phase::between;
  return true;
}

// The first game to wake keeps Instance, through which ClickableText reaches it; a later one
// destroys itself.
void CricketGame::Awake() {
  if (Instance) return object->Destroy();
  Instance = this;
}

void CricketGame::Start() {
  StartRoutine(MainMenuAnimation());
  UpdateSoundUI();
  UpdateMusicUI();
}

Routine CricketGame::MainMenuAnimation() {
  tween::MoveAnchoredY(gameLogo, -40, 0.5f).Snap();
  co_await Seconds(0.4f);
  tween::MoveAnchoredY(gameLogo, 0, 0.5f).Snap();
  tween::MoveAnchored(settingBtn, {40, 0}, 0.5f).Snap();
  tween::MoveAnchored(tutorialBtn, {-40, 0}, 0.5f).Snap();
  co_await Seconds(0.4f);
  tween::MoveAnchoredX(settingBtn, 0, 0.5f).Snap();
  tween::MoveAnchoredX(tutorialBtn, 0, 0.5f).Snap();
  tween::Scale(playButton, 1, 0.5f);
  co_await Seconds(0.5f);
  for (const auto& button : {settingBtn, tutorialBtn, playButton}) Wobble(button, 0.3f);
  FullTurn(ball1, 0.5f).Loop();
  FullTurn(ball2, 0.5f).Loop();
  FullTurn(vesk, 1);
}

void CricketGame::GoToLevelSelection() {
  if (Leave(Phase::menu)) StartRoutine(LevelSelection());
}

Routine CricketGame::LevelSelection() {
  co_await Seconds(0.15f);
  // Until here the phase is still between, so a level tapped during the delay is ignored.
  phase = Phase::levels;
  mainMenuCanvas->SetEnabled(false);
  // PlayAgain arrives from the play canvas and GoToLevelSelection from the menu, so both are
  // turned off.
  gamePlay->SetEnabled(false);
  levelSelection->SetEnabled(true);
  Wobble(levelVesk, 0.5f);
  Wobble(levelHome, 0.5f);
  for (const auto& button : levels) Pulse(button, 0.3f, 0.5f, 1);
}

void CricketGame::SelectLevel(const std::string& isLevelState) {
  // ChooseLevel comes first: if it returns false, the phase stays at levels and another button can
  // still be tapped.
  if (ChooseLevel(isLevelState) && Leave(Phase::levels)) GoToGamePlayCanvas();
}

void CricketGame::GoToGamePlayCanvas() {
  levelSelection->SetEnabled(false);
  gamePlay->SetEnabled(true);
  // With no sentences to play, the phase stays between, so neither the instructions nor selection
  // opens.
  if (!PopulateSentence()) return;
  phase = Phase::instructions;
  dropping = StartRoutine(DropIn(instructionPopup));
}

void CricketGame::GamePlayAnimations() {
  FullTurn(gamePlayHome, 1);
  FullTurn(gamePlayVesk, 1);
}

void CricketGame::CloseInstruction() {
  if (!Leave(Phase::instructions)) return;
  // DropIn may still be waiting to move the card to rest, which would work against LiftOut.
  if (dropping) dropping->Stop();
  StartRoutine(CloseInstructionPopup());
}

Routine CricketGame::CloseInstructionPopup() {
  co_await LiftOut(instructionPopup);
  co_await Seconds(0.1f);
  GamePlayAnimations();
  // Selection and the clock start only now, 0.8 s after the tap (0.7 in LiftOut and 0.1 here), so
  // reading the instructions costs no time.
  AnnounceSentence();
}

// Overshoots to 25, then settles at 0. It finishes as that last move starts, 0.7 s in, so a caller
// that awaits it resumes while the card is still settling.
Routine CricketGame::DropIn(Ref<Object> popup) {
  PlaySound(popUpAudioClip);
  popup->SetActive(true);
  co_await Seconds(0.2f);
  tween::MoveAnchoredY(popup->Child(0), 25, 0.5f);
  co_await Seconds(0.5f);
  tween::MoveAnchored(popup->Child(0), {0, 0}, 0.5f);
}

Routine CricketGame::LiftOut(Ref<Object> popup) {
  tween::MoveAnchoredY(popup->Child(0), -25, 0.5f);
  co_await Seconds(0.5f);
  tween::MoveAnchored(popup->Child(0), {0, 533}, 0.5f);
  co_await Seconds(0.2f);
  popup->SetActive(false);
}

// --- The results, where Hard has no next level to offer.

void CricketGame::ApplyLevel() {
  StartLevelClock();
  if (level != kHard) return;
  // Runs for every sentence. After a replay, a pending Repositioning could otherwise bring back
  // the next-level button during a Hard innings.
  if (repositioning) repositioning->Stop();
  nextLevelBtn->SetActive(false);
  replayBtn->SetSize({120, 82});
  replayBtn->SetLocalPosition({70, replayBtn->LocalPosition().y});
  resultHomeBtn->SetLocalPosition({-68, -185});
}

Routine CricketGame::Repositioning() {
  // CloseResultsAnimations hides the panel after 0.7 s, so the buttons change places out of sight.
  co_await Seconds(2);
  nextLevelBtn->SetActive(true);
  replayBtn->SetSize({143, 100});
  replayBtn->SetLocalPosition({0, replayBtn->LocalPosition().y});
  resultHomeBtn->SetLocalPosition({-129, -195});
}

Routine CricketGame::ResultsAnimations() {
  const Ref<Object> card = resultPanel->Child(0);
  PlaySound(winningAudioClip);
  resultPanel->SetActive(true);
  co_await Seconds(0.3f);
  FullTurn(card, 1);
  tween::Scale(card, 1, 1);
  co_await Seconds(0.4f);
  Pulse(card, 0.15f, 0.5f, 1);
}

Routine CricketGame::CloseResultsAnimations() {
  const Ref<Object> card = resultPanel->Child(0);
  Pulse(card, 0.15f, 0.5f, 1);
  co_await Seconds(0.4f);
  FullTurn(card, 1);
  tween::Scale(card, 0, 1);
  co_await Seconds(0.3f);
  resultPanel->SetActive(false);
}

// Must run before the new sentences load, since SplitSentences fills the same labels and would
// have its text wiped.
void CricketGame::ClearScore() {
  SentenceLabel()->text.clear();
  playerNo->text = questions->text = "1";
  totalQuestions->text.clear();
  for (const auto& mark : rightOrWrong->Children()) mark->Get<Image>()->sprite = {};
}

void CricketGame::PlayAgain() {
  if (!Leave(Phase::results)) return;
  ClearScore();
  StartRoutine(CloseResultsAnimations());
  repositioning = StartRoutine(Repositioning());
  StartRoutine(LevelSelection());
}

void CricketGame::NextLevel() {
  if (!Leave(Phase::results)) return;
  ClearScore();
  StartRoutine(CloseResultsAnimations());
  PlaySound(nextRoundAudioClip);
  // ApplyLevel hides this button on Hard, the last level. The load that follows resets the
  // question number and the wicket count.
  ++level;
  GoToGamePlayCanvas();
}

}  // namespace activities::sentences
