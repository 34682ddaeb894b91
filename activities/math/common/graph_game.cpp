/*
 * Runs a series of graphs, one for each drawn category, through the phases appearing, building,
 * asking and leaving. Start draws the categories and sets the first graph, whose items come in as
 * a routine. The variant reports a finished build through AcceptBuild, which asks question A; a
 * right answer to it brings question B. A right answer to B, like a skip, leads to
 * ShowNextQuestionWithWAit, which empties the shared lists before it sets the next graph. Routines
 * wait between steps, so they look at phase or asked_ again when they resume.
 */
#include "activities/math/common/graph_game.h"

#include <set>

namespace activities {
namespace {

/// `amount` distinct integers of [low, high), in the order they were drawn.
std::vector<int> GetRandomValue(Random& random, int low, int high, int amount) {
  std::vector<int> drawn;
  // Repeats are thrown away and drawn again, so the loop ends only if the range holds at least
  // `amount` integers. Validate makes sure of that for categories, value marks and item names.
  while (std::ssize(drawn) < amount) {
    const int value = random.Int(low, high);
    if (std::ranges::count(drawn, value) == 0) drawn.push_back(value);
  }
  return drawn;
}

/// A grid is named after the number of items that it shows.
int ItemCount(const Ref<Object>& grid) { return ParseInt(grid->name); }

std::string Worded(const std::string& question, const std::string& word) {
  return fmt::format(fmt::runtime(question), word);
}

void QuestionPanelAnimation(Ref<Object> question, std::string text) {
  question->Child<Label>("QuestionTxt")->text = std::move(text);
  question->SetActive(true);
  question->anchoredPosition = {1028, 0};
  tween::MoveAnchored(question, {0, 0}, 0.5f);
}

}  // namespace

void GraphGame::Declare(Members& members) {
  GraphMenus::Declare(members);
  FIELDS(gridViewList, dataContainer, questionA, questionB, questionBAnswersPanel, keyboardPanel,
         inputFieldTxt, overlay, gameOverPanel);
  OPTIONAL_FIELDS(questionAInputTxt);
  HANDLERS(JumpToNextGraph, OptionsKeys, KeyboardKeys);
}

void GraphGame::Validate() const {
  int mostItems = 0;
  for (const auto& grid : gridViewList) {
    const auto marks = grid->Child(rules.valueAxis)->Children();
    // Marks are compared as numbers, so "5" and "05" are alike. Distinct values leave one largest
    // and one smallest item, and so one right answer to question B.
    std::set<int> values;
    for (const auto& mark : marks) values.insert(ParseInt(mark->name));
    Require(values.size() == marks.size(), "two value marks of a grid are alike");
    Require(ItemCount(grid) >= 1 && ItemCount(grid) <= std::ssize(marks),
            "a grid needs an item, and a value mark for each of its items");
    mostItems = std::max(mostItems, ItemCount(grid));
  }
  // Item k shows its name on button k, so the grid with the most items sets how many buttons are
  // needed.
  Require(questionBAnswersPanel->ChildCount() >= mostItems, "too few option buttons");
  Require(std::ssize(Categories()) >= rules.totalCategoryTobeAppear, "too few categories");
  for (const GraphCategory* category : Categories()) {
    const auto names = category->ItemNames();
    Require(std::ssize(names) >= mostItems, "a category has too few items for a grid");
    // CheckAnswer looks the tapped item up by its name and takes the first match, so two items of
    // one name could not be told apart.
    Require(std::set(names.begin(), names.end()).size() == names.size(),
            "two items of a category have one name");
    for (const auto& question : {category->questionA, category->questionB})
      Require(!Worded(question, "word").empty(), "a question has no text");
  }
}

void GraphGame::Start() {
  if (!questionAInputTxt) questionAInputTxt = inputFieldTxt->object;
  StartRoutine(UpdateUI());
  // The categories come first, then the grid with its values: the items that appear next are drawn
  // from the current category, one for each value.
  CreatCategoryList();
  SelectGridView();
  appearing_ = StartRoutine(SelectCategoryItemsToBeAppear());
  CheckPlayStatus();
}

// --- Setting a graph.

void GraphGame::CreatCategoryList() {
  const GraphCategories all = Categories();
  for (const int index : GetRandomValue(app().random, 0, all.size(), rules.totalCategoryTobeAppear))
    selectedCategoryList.push_back(all[index]);
}

void GraphGame::SelectGridView() {
  selectedGridViewObject = app().random.Pick(gridViewList);
  selectedGridViewObject->SetActive(true);
  CreateValueList();
  tween::Scale(selectedGridViewObject, 1, 0.3f);
  PrepareGraph();
}

void GraphGame::CreateValueList() {
  // Indices of marks are drawn, not values. A grid named "4" with ten marks may draw 7, 0, 3 and
  // 9, and takes the numbers that those marks are named after.
  const int marks = ValueAxis()->ChildCount(), items = ItemCount(selectedGridViewObject);
  for (const int mark : GetRandomValue(app().random, 0, marks, items))
    yAxisDataList.push_back(ParseInt(ValueAxis()->Child(mark)->name));
}

Routine GraphGame::SelectCategoryItemsToBeAppear() {
  phase = Phase::appearing;
  const auto names = CurrentCategory().ItemNames();
  auto drawn = GetRandomValue(app().random, 0, names.size(), yAxisDataList.size());
  // A draw of 4, 0, 2 becomes 0, 2, 4, so the items keep the order of the category's list. The
  // values are not sorted with them and stay random.
  if (rules.itemsKeepListOrder) std::ranges::sort(drawn);

  for (int k = 0; k < std::ssize(drawn); ++k) {
    const std::string& name = names[drawn[k]];
    const Ref<Object> option = questionBAnswersPanel->Child(k);
    // The grid and the option button get the same name, because CheckAnswer later finds the item
    // by the button's caption.
    CaptionOf(selectedGridViewObject->Child(std::to_string(k))) = CaptionOf(option) = name;
    option->SetActive(true);
    if (rules.itemPause > 0) co_await Seconds(rules.itemPause);
    if (phase != Phase::appearing) co_return;  // The graph was skipped.
    // Added after the phase check, so a skipped graph gains no more items, and before ShowItem,
    // which expects the item to be in the list.
    questionsData.push_back({name, yAxisDataList[k]});
    ShowItem(k);
  }
  phase = Phase::building;
  BeginBuilding();
}

// --- The questions.

void GraphGame::AcceptBuild() {
  phase = Phase::asking;
  RightFeedback();
  ShowQuestionA();
}

void GraphGame::ShowQuestionA() {
  const Item item = app().random.Pick(questionsData);
  currentQuestionCharacterCount = item.value;
  inputFieldTxt->text = kNoEntry;
  tween::PunchScale(questionAInputTxt, Vec2(0.2f), 1, 2, 1).Loop();
  QuestionPanelAnimation(questionA, Worded(CurrentCategory().questionA, item.name));
  asked_ = 0;
}

void GraphGame::ShowQuestionB() {
  const GraphCategory& category = CurrentCategory();
  const int type = app().random.Int(0, category.questionBType.size());
  const auto [smallest, largest] = std::ranges::minmax(yAxisDataList);
  // With the values 3, 8 and 5, type 0 expects 8 and any other type expects 3.
  currentQuestionCharacterCount = type == 0 ? largest : smallest;
  QuestionPanelAnimation(questionB, Worded(category.questionB, category.questionBType[type]));
  asked_ = 1;
}

void GraphGame::HideQuestions() {
  tween::Kill(questionAInputTxt);  // Or each graph would add its pulse to the earlier ones.
  for (const auto& panel : {questionA, questionB, keyboardPanel}) panel->SetActive(false);
  // A half-typed entry must not count towards the next one, whose first key would then close the
  // keyboard.
  keyboardDigitCount = 0;
  // An answer that is still waiting in CheckAnswer now finds no question and is dropped.
  asked_.reset();
}

void GraphGame::OpenKeyboard() {
  if (phase == Phase::leaving) return;  // Or it would stand over the next graph.
  keyboardPanel->SetActive(true);
  PlaySound(popUpAudioClip);
}

bool GraphGame::TypeKey(std::string& entry) {
  ButtonClick();
  const std::string& key = Selected()->name;
  // Remove counts as a key too. From "?", the keys 1 and 0 give "1" and then "10", and the second
  // closes the keyboard. 4 and Remove also close it, but leave "?". Remove as the first key sets
  // the count back to 0, so two more keys can follow.
  const bool removes = key == "Remove", second = ++keyboardDigitCount == 2;
  entry = removes ? kNoEntry : entry == kNoEntry ? key : entry + key;
  if (second) keyboardPanel->SetActive(false);
  if (second || removes) keyboardDigitCount = 0;
  return second;
}

void GraphGame::OptionsKeys() {
  ButtonClick();
  StartRoutine(CheckAnswer(1, CaptionOf(Selected())));
}

// The name is taken by value because the routine goes on after its caller has returned.
Routine GraphGame::CheckAnswer(int questionNo, std::string optionKeyName) {
  overlay->SetActive(true);
  co_await Seconds(0.1f);
  // Lifted before the checks, so that an early return does not leave the game covered.
  overlay->SetActive(false);
  // An answer that comes after the right one finds its question gone.
  if (asked_ != questionNo) co_return;
  if (questionNo == 0 && inputFieldTxt->text == kNoEntry) co_return;

  // An entry too large for an int parses to nothing, which is unequal to any number and so counts
  // as wrong.
  const std::optional<int> answer =
      questionNo == 0 ? TryParse<int>(inputFieldTxt->text)
                      : std::ranges::find(questionsData, optionKeyName, &Item::name)->value;
  if (answer != currentQuestionCharacterCount) {
    WrongFeedback();
    if (rules.logsWrongAnswers) Log("Wrong!");
    co_return;
  }
  RightFeedback();
  // Must come before ShowQuestionB, whose panel it would hide again. It also closes the question
  // at once, so a second tap on the right answer has no effect.
  HideQuestions();
  if (questionNo == 0) {
    ShowQuestionB();
  } else {
    Log("next graph");
    co_await ShowNextQuestionWithWAit();
  }
}

void GraphGame::RightFeedback() {
  PlaySound(rightAnswerAudioClip);
  RightAnswerGridAnimation();
}

void GraphGame::RightAnswerGridAnimation() {
  tween::ShakeRotation(selectedGridViewObject, 0.5f, {360, 0, 0}, 2, 0);
}

void GraphGame::WrongFeedback() {
  PlaySound(wrongAnswerAudioClip);
  tween::ShakePosition(selectedGridViewObject, 0.6f, Vec2(5), 15, 0).Snap();
}

// --- Moving on.

void GraphGame::JumpToNextGraph() {
  if (phase == Phase::leaving) return;  // The graph is on its way out already.
  // A question of a graph that is going is no longer asked.
  HideQuestions();
  StartRoutine(ShowNextQuestionWithWAit());
}

Routine GraphGame::ShowNextQuestionWithWAit() {
  phase = Phase::leaving;
  // The next graph may have fewer items: after five, a graph of three would still show the last
  // two buttons.
  for (const auto& option : questionBAnswersPanel->Children()) option->SetActive(false);
  co_await Seconds(1);
  if (appearing_) appearing_->Stop();  // A graph skipped while its items still come in.
  // Advanced before ClearGraph, which therefore cannot use CurrentCategory(): after the last graph
  // the index is past the end and at() throws.
  ++currentCategoryIndex;
  yAxisDataList.clear();
  questionsData.clear();
  ClearGraph();
  // The same grid may be picked again, and SelectGridView grows it to 1 from here.
  selectedGridViewObject->scale = Vec2(0);
  selectedGridViewObject->SetActive(false);
  co_await Seconds(rules.gridPause);

  if (currentCategoryIndex == std::ssize(selectedCategoryList)) {
    co_await GameOver();
    co_return;
  }
  SelectGridView();
  appearing_ = StartRoutine(SelectCategoryItemsToBeAppear());
  BackgroundAnimation();
  PlaySound(nextquestionAudioClip);
}

Routine GraphGame::ShowGameOver(float pause, std::string popup, float punch, float seconds) {
  overlay->SetActive(true);  // For good: the panel's buttons lead on.
  co_await Seconds(pause);
  gameOverPanel->SetActive(true);
  tween::PunchScale(gameOverPanel->Child(popup), Vec2(punch), seconds, 4, 5);
  PlaySound(winningAudioClip);
  Log("Gameover!");
}

namespace check_button {

void SlideIn(Ref<Object> button) {
  // Ends a looping Pulse first, which has no end of its own.
  tween::Kill(button);
  tween::MoveAnchoredX(button, -42, 0.5f);
}

void Pulse(Ref<Object> button) { tween::PunchScale(button, Vec2(0.1f), 0.4f, 3, 1).Loop(); }

void SlideOut(Ref<Object> button, float seconds) {
  tween::Kill(button);
  tween::MoveAnchoredX(button, 42, seconds);
}

}  // namespace check_button

}  // namespace activities
