/*
 * Runs the menu, level, settings, instruction, hint and score screens with tweens. Opening turns a
 * panel on and then moves its popup in; closing the instructions or the hint plays the way out
 * first and turns the panel off after fixed waits, so those two are routines. The waits have to
 * outlast the tweens they cover.
 */
#include "activities/words/word-search/word_search_screens.h"

#include "activities/words/common/word_games.h"

namespace activities::words {
namespace {

Tween& Bounce(Ref<Object> object, float duration = 1) {
  return tween::PunchScale(object, Vec2(0.2f), duration, 2, 10);
}

void SpinIn(Ref<Object> popup, float punchDuration) {
  FullTurn(popup, 0.3f);
  tween::MoveAnchored(popup, {0, 0}, 0.3f);
  tween::PunchScale(popup, Vec2(0.2f), punchDuration, 10, 1);
}

void SpinOut(Ref<Object> popup, Vec2 to) {
  tween::MoveAnchored(popup, to, 0.3f);
  FullTurn(popup, 0.3f, -1);
}

}  // namespace

void WordSearchScreens::Start() {
  MenuAnimation(0.5f);
  UpdateMusicUI();
  UpdateSoundUI();
}

void WordSearchScreens::MenuAnimation(float startDelay) {
  // startDelay doubles as the title's slide time, so its bounce begins when the slide ends; with
  // 0, after the settings close, there is no slide to wait for.
  tween::MoveAnchored(gameLable, {0, 0}, startDelay);
  Bounce(gameLable, 2).Delay(startDelay);
  Bounce(playBtn).Delay(1);
  Bounce(settingsBtn).Delay(1.1f);
  Bounce(tutorialBtn).Delay(1.2f);
  Bounce(menuVeskIconBtn).Delay(1.2f);
  After(1, [this] { PlaySound(rightAnswerAudioClip); });
}

void WordSearchScreens::OpenSetting() {
  PlaySound(cartoonAudioClip);
  settingPanel->SetActive(true);
  tween::JumpAnchored(settingsPopup, {0, 0}, 5, 1, 0.2f);
  Bounce(soundButton->object).Delay(0.2f);
  Bounce(musicButton->object).Delay(0.3f);
}

void WordSearchScreens::CloseSetting() {
  // Set back without a tween, so that the next opening jumps in from the same place again.
  settingsPopup->SetLocalPosition({0, -470});
  settingPanel->SetActive(false);
  MenuAnimation(0);
}

void WordSearchScreens::GotoLevelSelectionCanvas() {
  menuCanvas->SetEnabled(false);
  levelSelectionCanvas->SetEnabled(true);
  levelScreenOverlay->SetActive(true);
  StartRoutine(LevelSelectionAnimation());
}

Routine WordSearchScreens::LevelSelectionAnimation() {
  Bounce(levelHomeBtn);
  Bounce(levelVeskIconBtn);
  const std::array groups{easyLetters, mediumLetters, hardLetters};
  for (const Ref<Object>& group : groups) {
    tween::MoveAnchored(group, {0, 0}, 0.2f);
    PlaySound(cartoonAudioClip);
    co_await Seconds(0.1f);
    // The ripple starts from the letter that led the way in.
    auto letters = group->Children();
    if (group != mediumLetters) std::ranges::reverse(letters);
    for (const Ref<Object>& letter : letters) {
      tween::PunchScale(letter, Vec2(0.3f), 1, 2, 10);
      PlaySound(popUpAudioClip);
      co_await Seconds(0.15f);
    }
  }
  levelScreenOverlay->SetActive(false);
}

void WordSearchScreens::OpenInstructions() {
  instructionPanel->SetActive(true);
  SpinIn(instructionPopup, 0.5f);
}

Routine WordSearchScreens::ClosingInstruction() {
  tween::PunchScale(instructionPopup, Vec2(0.2f), 0.5f, 10, 1);
  co_await Seconds(0.3f);
  SpinOut(instructionPopup, {0, 515});
  co_await Seconds(0.6f);
  instructionPanel->SetActive(false);
  // Started, not awaited: AnimateHint loops without end, and the caller of this routine waits for
  // it before starting the clock.
  StartRoutine(AnimateHint(6));
}

Routine WordSearchScreens::AnimateHint(float repeatDuration) {
  while (true) {
    co_await Seconds(0.1f);
    tween::ShakePosition(hintBtn, 0.5f, Vec2(10), 10, 0);
    co_await Seconds(repeatDuration);
  }
}

void WordSearchScreens::OpenHint() {
  hintOpen_ = true;
  hintPanel->SetActive(true);
  tween::Scale(hintPopup, 1, 0.3f);
  SpinIn(hintPopup, 0.1f);
}

// GameOver calls this whether or not the hint is up; the flag makes that, and a second press, do
// nothing.
void WordSearchScreens::CloseHint() {
  if (std::exchange(hintOpen_, false)) StartRoutine(ClosingHint());
}

Routine WordSearchScreens::ClosingHint() {
  tween::PunchScale(hintPopup, Vec2(0.2f), 0.1f, 10, 1);
  co_await Seconds(0.3f);
  tween::Scale(hintPopup, 0, 0.3f);
  SpinOut(hintPopup, {465, -261});
  co_await Seconds(0.6f);
  hintPanel->SetActive(false);
}

void WordSearchScreens::GameOver(int right, int total) {
  CloseHint();
  PlaySound(gameOverAudioClip);
  CalCulateResultRemarks(right, total);
  scorePopup->Child<Label>("ScorePane/ScoreTxt")->text = fmt::format("{}/{}", right, total);
  scoreCardPane->SetActive(true);
  tween::MoveAnchored(scorePopup, {0, 0}, 0.2f).Snap();
  Bounce(scorePopup, 2).Delay(0.1f);
}

void WordSearchScreens::CalCulateResultRemarks(int right, int total) {
  // Multiplied out to stay in whole numbers: with a threshold of 80, 5 of 6 gives 500 >= 480 and
  // is good, while 4 of 6 gives 400 and is not.
  const bool good = right * 100 >= goodScorePercentage * total;
  const Ref<Label> remark = scorePopup->Child<Label>(good ? "BG/BlueTxt" : "BG/RedTxt");
  remark->text = good ? "YOU DID GREAT!" : "TRY AGAIN!";
  remark->SetEnabled(true);
  scorePopup->Child<Image>("BG")->sprite = good ? blueScoreBG : redScoreBG;
  scorePopup->Child<Image>("Lable")->sprite = good ? blueScoreLableSprite : redScoreLableSprite;
}

}  // namespace activities::words
