/*
 * Runs a level of the gem grid: it deals the board, collects the gems that a finger slides over,
 * asks for their number times their count, and swaps used gems for new ones. Swiped gems move from
 * gemsContainer to panel and are listed in selectedTilesList; lifting the finger either puts them
 * back or opens a question. An answer then leads back to the board, with the old gems or with
 * replacements. The steps are spread over timed routines, so flags keep input out of the wrong
 * moment: isOnGems for the swipe, isAnswerChecking for opening a question, questionOpen_ for
 * deciding it.
 */
#include "activities/common/distractors.h"
#include "activities/physics/gem-grid/quorrin.h"

namespace activities::physics {
namespace {

// Red is also a marker: after a wrong answer, CorrectOrWrongAnswer finds the button to restore by
// comparing its colour with kPureRed exactly.
constexpr Color kPureGreen{0, 1, 0, 1}, kPureRed{1, 0, 0, 1};

/// A gem's number lives only in its text.
const std::string& NumberOf(const Ref<Object>& gem) { return gem->Child<Label>("NumberTxt")->text; }

Ref<Layout> GridLayout(const Ref<Object>& gems) { return gems->Get<Layout>(); }

}  // namespace

// One finger draws the selection; the player knows no other.
void Quorrin::OnEnable() {
  EventTriggerHandler::pointerEnterEvent.Subscribe(this, &Quorrin::PointerOnTheTile);
}
void Quorrin::OnDisable() { EventTriggerHandler::pointerEnterEvent.Unsubscribe(this); }

void Quorrin::Update() {
  if (isSwip && app().input.Held()) SwipeEffect();
  if (EnableInput && app().input.Pressed()) Log("Mouse button pressed");
  if (app().input.Released()) Release();
  // The three buttons fill together as t grows; the image is capped at full while t itself runs
  // on.
  if (isButtons) {
    for (const auto& button : {playButton, tutorialBtn, settingBtn})
      button->Get<Image>()->fillAmount = std::min(1.f, t);
    t += app().time.delta * static_cast<float>(speed);
  }
}

// --- A level and its board.

void Quorrin::StartGame(int levelState) {
  if (popupOpen_) return;  // Two level buttons pressed at once start one level.
  isOnGems = true;
  popupTask_ = StartRoutine(Instructionpopup(levelState));
  // A level past the last one shows only its popups: no board is dealt and levelNo stays as it
  // was.
  if (levelState > totalLevels) {
    StartRoutine(InstructionpopupLevel());
  } else {
    GotToGamePlay();
    // The first gem of a swipe turns the layout off, so it must be on again here to spread out the
    // new gems, which all start at the same point.
    GridLayout(gemsContainer)->SetEnabled(true);
    for (int i = 0; i < totalGemsOnScreen; ++i) {
      const Ref<Object> gem = gridPanelTemplate->Clone(gemsContainer);
      gem->scale = Vec2(1);
      gem->SetLocalPosition({0, 0});
    }
    // The lists are indexed by the level number itself, so level 1 reads entry 1, not entry 0.
    const Vec2 range = levelsRanges.at(levelState);
    InsertRandomNumbers(static_cast<int>(range.x), static_cast<int>(range.y));
    levelNo = levelState;
  }
  RandomNumbers.clear();
}

void Quorrin::GotToGamePlay() {
  levelSelectionCanvas->SetEnabled(false);
  gamePlay->SetEnabled(true);
}

// Sets text and picture together, as later steps read the number back from the text. The number is
// the index into gemsSpriteList, and one past its end throws.
void Quorrin::ShowNumber(const Ref<Object>& gem, int number) {
  gem->Child<Label>("NumberTxt")->text = std::to_string(number);
  gem->Get<Image>()->sprite = gemsSpriteList.at(number);
}

void Quorrin::InsertRandomNumbers(int min, int max) {
  // Multiplied before dividing, as whole numbers: 24 gems at 25 percent give 6, while 24 at 4
  // percent give 0 and the board gets no top number.
  const int count = totalGemsOnScreen * percent / 100;
  Log("{:.1f}", static_cast<float>(count));
  // The top numbers go on the first children, here 0 to 5 when count is 6; Scatter then moves them
  // among the rest.
  for (int i = 0; i < count; ++i) ShowNumber(gemsContainer->Child(i), max);
  for (int i = count; i < totalGemsOnScreen; ++i)
    ShowNumber(gemsContainer->Child(i), app().random.Int(min, max));
  CreateRandomNumbers(0, totalGemsOnScreen, count);
  Scatter(gemsContainer, count);
}

// Adds distinct numbers from [low, high) to RandomNumbers by drawing again on a repeat. Numbers
// already in the list count as taken, so it must be empty beforehand: drawing 4 from [0, 4) with
// one left over would never end.
void Quorrin::CreateRandomNumbers(int low, int high, int amount) {
  if (amount > high - low)
    throw Error("{} distinct numbers cannot come from [{}, {})", amount, low, high);
  for (int drawn = 0; drawn < amount; ++drawn) {
    int number = app().random.Int(low, high);
    while (std::ranges::find(RandomNumbers, number) != RandomNumbers.end())
      number = app().random.Int(low, high);
    RandomNumbers.push_back(number);
  }
}

// Each of the first `count` places sends whatever stands there to every drawn place in turn, so
// that one pass moves several children.
void Quorrin::Scatter(const Ref<Object>& parent, int count) {
  for (int i = 0; i < count; ++i) {
    for (const int place : RandomNumbers) parent->Child(i)->SetSiblingIndex(place);
  }
}

int Quorrin::newgems(int level) {
  const Vec2 range = newGemsRanges.at(level);
  return app().random.Int(static_cast<int>(range.x), static_cast<int>(range.y));
}

// --- The swipe.

void Quorrin::PointerOnTheTile(Ref<Object> selectedTile, Ref<Object> /*selectedTileParent*/) {
  // Counts the panel's children, not selectedTilesList, which holds a gem twice when the finger
  // comes back over it. With room for six, the seventh gem stays in the grid and the six remain
  // selected.
  if (panel->ChildCount() >= maxWordLength) {
    EnableInput = false;
    return;
  }
  isSwip = true;
  Swipe();
  if (std::ranges::find(selectedTilesList, selectedTile) == selectedTilesList.end())
    tween::PunchScale(selectedTile, Vec2(0.2f), 0.1f, 3, 2);
  selectedTilesList.push_back(selectedTile);
  // From now on no gem moves when others leave the grid.
  GridLayout(gemsContainer)->SetEnabled(false);
  selectedTile->SetParent(panel);
  panel->SetActive(true);
}

void Quorrin::SwipeEffect() {
  const Ref<Object> trail = particleEffect->object;
  trail->SetPosition(ScreenToWorld(*trail, app().input.Position()));
  particleEffect->Play();
}

// With minWordLength at 1, one gem goes back and two go on to be checked.
void Quorrin::Release() {
  if (!isOnGems) return;
  isSwip = false;
  particleEffect->Stop();
  if (panel->ChildCount() > minWordLength) return CheckAnswer();
  ReturnSelection();
}

void Quorrin::ReturnSelection() {
  panel->SetActive(false);
  for (const auto& gem : std::exchange(selectedTilesList, {})) gem->SetParent(gemsContainer);
}

void Quorrin::CheckAnswer() {
  // isAnswerChecking is false from the moment a run is accepted until its question is settled, so
  // another lift of the finger meanwhile cannot start a second question.
  if (selectedTilesList.empty() || !isAnswerChecking) return;
  std::vector<std::string> run;
  for (const auto& gem : selectedTilesList) run.push_back(NumberOf(gem));
  if (!SameNumbers(run)) {
    ReturnSelection();
    tween::PunchScale(instruction, Vec2(0.2f), 0.2f, 1, 1);
    return;
  }
  StartRoutine(EffectsWhenAnswerIsSame());
  Log("correct");
  isAnswerChecking = false;
}

Routine Quorrin::EffectsWhenAnswerIsSame() {
  overlay->SetActive(true);
  for (const auto& gem : panel->Children()) {
    tween::PunchScale(gem, Vec2(0.3f), 0.1f, 3, 2);
    co_await Seconds(0.05f);
  }
  PopulateQuestion();
}

// --- The question and its answers.

void Quorrin::PopulateQuestion() {
  isOnGems = false;
  // After a wrong answer only the red button is enabled again, so all of them are enabled here.
  for (const auto& button : AnswerButtons()) button->Get<Button>()->interactable = true;
  instruction->SetActive(false);
  QuestionsAnswersPanel->SetActive(true);
  QuestionAppearSound();

  const Ref<Object> gem = questionsPanel->Child("Gem"), first = selectedTilesList.front();
  gem->Get<Image>()->sprite = first->Get<Image>()->sprite;
  tween::PunchScale(gem, Vec2(0.5f), 0.7f, 1, 1);
  gem->Child<Label>(0)->text = NumberOf(first);
  const Ref<Object> total = questionsPanel->Child("totalSelection");
  total->Get<Label>()->text = std::to_string(panel->ChildCount());
  tween::PunchScale(total, Vec2(0.5f), 0.7f, 1, 1);
  // Reads both factors back from the labels, so it must come after they are filled: three gems of
  // 3 give 9.
  PopulateAnswers();
  questionOpen_ = true;
}

void Quorrin::PopulateAnswers() {
  const int a = ParseInt(questionsPanel->Child<Label>("totalSelection")->text);
  const int b = ParseInt(questionsPanel->Child("Gem")->Child<Label>(0)->text);
  correctAnswer = a * b;
  // Up to twice the product, but never fewer than the three wrong numbers that a product of 1 or 2
  // needs.
  const auto wrong = Distractors<3>(app().random, correctAnswer, 1, std::max(2 * correctAnswer, 5));
  for (int i = 0; i < 3; ++i)
    answersPanel->Child(i)->Child<Label>(0)->text = std::to_string(wrong[i]);
  // The right answer starts in the last place and is then shuffled with the others, so it is known
  // by its text, not its position.
  answersPanel->Child(3)->Child<Label>(0)->text = std::to_string(correctAnswer);
  RandomNumbers.clear();
  const int count = answersPanel->ChildCount();
  CreateRandomNumbers(0, count, count);
  Scatter(answersPanel, count);
  for (const auto& button : AnswerButtons()) tween::PunchScale(button, Vec2(0.5f), 0.7f, 1, 1);
}

void Quorrin::CheckCorrectAnswer() {
  const Ref<Object> button = Selected();
  // The parent is tested before questionOpen_ is cleared, so a press on some other button does not
  // use up the question.
  if (!button || button->Parent() != answersPanel || !std::exchange(questionOpen_, false)) return;
  StartRoutine(CorrectOrWrongAnswer(button));
}

// The button is taken by value because the routine outlives its caller's local reference.
Routine Quorrin::CorrectOrWrongAnswer(Ref<Object> button) {
  const bool right = button->Child<Label>(0)->text == std::to_string(correctAnswer);
  for (const auto& each : AnswerButtons()) each->Get<Button>()->interactable = false;
  if (right) {
    AnswerSelect();
    button->Get<Image>()->color = kPureGreen;
    button->SetAngle(0);  // So that a button right twice turns twice.
    tween::Rotate(button, {0, 0, 360}, 0.5f, tween::Turn::whole);
    // The level ends with its last right answer: kept now, so that leaving during the bursts and
    // the celebration that follow loses nothing.
    if (questionNo >= totalQuestions) KeepFinishedLevel();
    co_await Seconds(1.5f);
    EffectsWhenAnswerIsCorrect();
    StartRoutine(JumpToNextQuestion());
    co_return;
  }
  WrongAnswer();
  button->Get<Image>()->color = kPureRed;
  tween::ShakePosition(button, 0.5f, Vec2(20), 10, 90, true);
  co_await Seconds(1);
  panel->SetActive(false);
  overlay->SetActive(false);
  instruction->SetActive(true);
  QuestionsAnswersPanel->SetActive(false);
  tween::PunchScale(instruction, Vec2(0.2f), 0.2f, 1, 1);
  for (const auto& each : AnswerButtons()) {
    const Ref<Image> image = each->Get<Image>();
    if (image->color != kPureRed) continue;
    each->Get<Button>()->interactable = true;
    image->color = kWhite;
  }
  ReturnSelection();
  EmptyQuestion();
  isAnswerChecking = true;
  RandomNumbers.clear();
  isOnGems = true;
}

void Quorrin::EmptyQuestion() {
  const Ref<Object> gem = questionsPanel->Child("Gem");
  gem->Get<Image>()->sprite = emptySprite;
  gem->Child<Label>(0)->text.clear();
  questionsPanel->Child<Label>("totalSelection")->text.clear();
  for (const auto& button : AnswerButtons()) button->Child<Label>(0)->text.clear();
}

// --- Used gems and their replacements.

void Quorrin::EffectsWhenAnswerIsCorrect() {
  // Each position is noted before its gem goes, and all must be in the list before
  // NewGemsAfterDestroying starts, as it copies them at once. Two used gems thus bring two new
  // ones.
  for (const auto& gem : panel->Children()) {
    positions.push_back(gem->Position());
    destroyEffect->Clone(gamePlay->object, gem->Position())->Destroy(1);
    gem->Destroy();
  }
  // A finger lifted before the next question must not try to put these back.
  selectedTilesList.clear();
  StartRoutine(NewGemsAfterDestroying());
  QuestionsAnswersPanel->SetActive(false);
  instruction->SetActive(true);
  tween::PunchScale(instruction, Vec2(0.2f), 0.2f, 1, 1);
  GridLayout(gemsContainer)->SetEnabled(false);
  EmptyQuestion();
  for (const auto& button : AnswerButtons()) {
    button->Get<Image>()->color = kWhite;
    button->Get<Button>()->interactable = true;
  }
  isOnGems = true;  // The overlay still covers the board until the new gems are in.
}

Routine Quorrin::NewGemsAfterDestroying() {
  // Handed over now, since the next question clears them in the same frame as the wait ends.
  const std::vector<Vec2> places = positions;
  co_await Seconds(0.5f);
  NewGemsSound();
  for (const Vec2 place : places) {
    const Ref<Object> gem = gridPanelTemplate->Clone(gemsContainer, place);
    gem->scale = Vec2(1);
    ShowNumber(gem, newgems(levelNo));
    tween::ShakeScale(gem, 1, Vec2(1), 10, 90, true);
  }
  overlay->SetActive(false);
  panel->SetActive(false);
}

Routine Quorrin::JumpToNextQuestion() {
  co_await Seconds(0.5f);
  // With five questions, the fourth right answer moves on to question 5 and the fifth shows the
  // results. In that case isAnswerChecking is left false, so no further question opens.
  if (questionNo < totalQuestions) {
    selectedTilesList.clear();
    RandomNumbers.clear();
    positions.clear();
    ++questionNo;
    correctAnswer = 0;
    isAnswerChecking = true;
  } else {
    Results();
  }
}

}  // namespace activities::physics
