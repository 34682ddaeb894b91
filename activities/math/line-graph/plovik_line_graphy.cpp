/*
 * Runs a graph round in which typed two-digit values become points joined by lines. A tap on an
 * inserter records its index and present text, the keyboard writes into the remembered field, and
 * InsertPointOntoTheGraph starts the routine that places the point, draws its lines and opens the
 * next inserter. The points' captions are the record of what was plotted, and CheckColumnCompleted
 * compares them with questionsData before it accepts the graph. Answers to questions are read
 * through the same remembered field, so a field has to be opened before an entry can be confirmed.
 */
#include "activities/common/flourish.h"
#include "activities/math/common/graph_game.h"

namespace activities {
namespace {

/// The line graph: month by month the child types a value into an inserter, which plots its point.
class PlovikLineGraphy final : public GraphGame {
 public:
  PlovikLineGraphy()
      : GraphGame({.totalCategoryTobeAppear = 3, .itemPause = 0.2f, .itemsKeepListOrder = true}) {}

  // The object's name is read as its index, so an inserter named "2" plots the third point. The
  // text it shows now is kept, to be put back if the new entry is refused or left unfinished.
  void ClickOnGraphGenerator(Ref<Object> clickedObect) {
    clickedObjectIndex = ParseInt(clickedObect->name);
    currentInsertedData = CaptionOf(clickedObect->Child("ValueTxt"));
  }

  void ShowKeyBoard(Ref<InputField> selectedTxt) {
    textFieldForKeyboardInput = selectedTxt;
    OpenKeyboard();
  }

  // TypeKey works on a local copy, which is then written back. The write needs a field that
  // ShowKeyBoard has set.
  void KeyboardKeys() override {
    std::string entry = Entry();
    TypeKey(entry);
    textFieldForKeyboardInput->SetText(entry);
  }

  // An entry counts only with two characters: closing after "7" brings back the saved text, while
  // "70" stays in the field.
  void CloseKeyBoard() {
    keyboardDigitCount = 0;
    keyboardPanel->SetActive(false);
    if (Entry().size() < 2) textFieldForKeyboardInput->SetText(currentInsertedData);
  }

  // The index and the text are handed over by value, so a tap on another inserter during the
  // routine's waits cannot change which point it finishes.
  void InsertPointOntoTheGraph() {
    if (Entry().size() == 2) StartRoutine(Inserting(clickedObjectIndex, Entry()));
  }

  void CheckAnswerOfQuestion() {
    if (Entry().size() == 2) StartRoutine(CheckAnswer(0));
  }

  void CheckColumnCompleted() {
    if (!Building()) return;
    if (!PlottedRightly()) {
      WrongFeedback();
      tryAgainPanel->SetActive(true);
      tween::Scale(TryAgainPopup(), 1, 0.3f);
      return;
    }
    // From here on, CloseKeyBoard replaces an unfinished entry with kNoEntry and no longer with
    // the value plotted last.
    currentInsertedData = kNoEntry;
    check_button::SlideOut(CompleteCheckBtn, 0.3f);
    dataContainer->SetActive(false);
    AcceptBuild();
  }

  void CloseTryAgain() {
    tween::Kill(TryAgainPopup());  // Only the last press hides the panel.
    tween::Scale(TryAgainPopup(), 0, 0.3f).Then([this] { tryAgainPanel->SetActive(false); });
  }

  void GotoSettings() override {
    if (!settings->Active()) StartRoutine(OpenSetting());
  }

  void CloseSettingPane() {
    // The raycastTarget flag doubles as the sign that no closing is under way: CloseSetting turns
    // it off first and on again at its end, so a second press starts no second routine.
    if (settings->Get<Image>()->raycastTarget) StartRoutine(CloseSetting());
    if (textFieldForKeyboardInput) app().events.selected = textFieldForKeyboardInput->object;
  }

  void Declare(Members& members) override {
    GraphGame::Declare(members);
    FIELDS(categoryList, questionBoardItems, questionBoardMonth, lineContainer, CompleteCheckBtn,
           tryAgainPanel, dataContainerDisableColor);
    HANDLERS(ClickOnGraphGenerator, ShowKeyBoard, CloseKeyBoard, InsertPointOntoTheGraph,
             CheckAnswerOfQuestion, CheckColumnCompleted, CloseTryAgain, CloseSettingPane);
  }

  void Validate() const override {
    GraphGame::Validate();
    // Inserting looks a mark up by the typed text, which has two characters. A mark named "5"
    // could never be reached; it has to be "05".
    for (const auto& grid : gridViewList) {
      for (const auto& mark : grid->Child("VerticleLine")->Children())
        Require(mark->name.size() == 2, "a value mark must have two digits");
    }
  }

 private:
  void DeclareClips(Members& members) override {
    members.AddField("buttonClickAudio", normalButtonAudioClip, true);
    members.AddField("nextQuestionAudio", nextquestionAudioClip, true);
    members.AddField("rightAnswerAudio", rightAnswerAudioClip, true);
    members.AddField("wrongkAudio", wrongAnswerAudioClip, true);
    members.AddField("winningAudio", winningAudioClip, true);
    members.AddField("popAppearAudio", popUpAudioClip, true);
    members.AddField("gameNamekAudio", gameNameAudioClip, true);
    members.AddField("spawnAudio", spawnAudioClip, true);
    members.AddField("barAudio", barAudioClip, true);
  }

  GraphCategories Categories() const override { return ListCategories(categoryList); }

  // --- Building.

  void PrepareGraph() override {
    // Kept for the whole graph: plotting, checking and ClearGraph all use it, so this must run
    // before them.
    pointsContainer = selectedGridViewObject->Child("Points");
    // One line container serves whichever grid is chosen, so it has to move into that grid each
    // time.
    lineContainer->SetParentLocally(selectedGridViewObject);
    lineContainer->SetSiblingIndex(pointsContainer->SiblingIndex());  // Behind the points.
    dataContainer->SetActive(true);
    check_button::SlideIn(CompleteCheckBtn);
  }

  // The children at one index of the three lists belong to the same item, so each list needs at
  // least as many children as there are items.
  void ShowItem(int index) override {
    const Item& item = questionsData[index];
    CaptionOf(questionBoardItems->Child(index)) = fmt::format("{} BOOKS", item.value);
    CaptionOf(questionBoardMonth->Child(index)) = item.name;
    CaptionOf(dataContainer->Child(index)->Child("NameTxt")) = item.name;
    for (const auto& list : {questionBoardItems, questionBoardMonth, dataContainer})
      list->Child(index)->SetActive(true);
  }

  // Opens the first inserter only. The others follow one at a time, as Inserting finishes the
  // point before.
  void BeginBuilding() override {
    EnableDataInserter(0);
    check_button::Pulse(CompleteCheckBtn);
  }

  void EnableDataInserter(int index) {
    // Inserting asks for i + 1 even after the last point: with 3 items, index 3 ends here.
    if (index >= std::ssize(questionsData)) return;
    const Ref<Object> inserter = dataContainer->Child(index);
    inserter->Get<Image>()->color = kWhite;
    inserter->Get<InputField>()->SetEnabled(true);
    FullTurn(inserter, 0.3f);
  }

  /// The text of the field that opened the keyboard last.
  std::string Entry() const {
    // Empty before any field has been opened, which fails the callers' tests for two characters.
    return textFieldForKeyboardInput ? textFieldForKeyboardInput->GetText() : "";
  }

  // Puts point i where its column meets the value's mark: x comes from child i of
  // "HorizontalLine", y from the mark whose name is the typed text. If "45" is typed and the axis
  // has no such mark, the earlier text returns, the label shakes and nothing is plotted.
  Routine Inserting(int i, std::string value) {
    const Ref<Object> mark = ValueAxis()->FindChild(value);
    if (!mark) {
      textFieldForKeyboardInput->SetText(currentInsertedData);
      tween::ShakePosition(textFieldForKeyboardInput->label->object, 1, Vec2(2), 10, 0);
      co_return;
    }
    const Ref<Object> point = pointsContainer->Child(i);
    const Ref<Object> column = selectedGridViewObject->Child("HorizontalLine")->Child(i);
    point->SetPosition({column->Position().x, mark->Position().y});
    point->SetActive(true);
    tween::PunchScale(point, Vec2(0.4f), 1, 2, 1);
    currentInsertedData = value;  // Before the wait, in which another inserter may be tapped.
    co_await Seconds(0.1f);

    // PlottedRightly reads this caption, not the input field, so a value counts only once its
    // point is placed.
    CaptionOf(point) = value;
    DrawLineToPoint(i);
    if (i + 1 < pointsContainer->ChildCount() && pointsContainer->Child(i + 1)->Active())
      DrawLineToPoint(i + 1);
    co_await Seconds(0.2f);
    EnableDataInserter(i + 1);
  }

  // Line i ends at point i and starts at the point before it, or at the grid's "00" object for the
  // first. With i = 2 it runs from point 1 to point 2, so point 1 must have its place already.
  void DrawLineToPoint(int i) {
    const auto from = i == 0 ? selectedGridViewObject->Child("00") : pointsContainer->Child(i - 1);
    const auto line = lineContainer->Child<LineRenderer>(i);
    line->points = {from->LocalPosition(), pointsContainer->Child(i)->LocalPosition()};
    line->object->SetActive(true);
  }

  bool PlottedRightly() const {
    // An empty caption parses to no value, which equals no number, so a missing point counts as
    // wrong. The comparison is between numbers, so "05" matches 5.
    for (int i = 0; i < std::ssize(questionsData); ++i) {
      if (TryParse<int>(CaptionOf(pointsContainer->Child(i))) != questionsData[i].value)
        return false;
    }
    return phase == Phase::building;
  }

  void ClearGraph() override {
    if (textFieldForKeyboardInput) textFieldForKeyboardInput->SetText("");
    for (const auto& inserter : dataContainer->Children()) {
      inserter->Get<InputField>()->SetText(kNoEntry);
      inserter->Get<InputField>()->SetEnabled(false);
      inserter->Get<Image>()->color = dataContainerDisableColor;
    }
    // A caption left behind would let PlottedRightly accept a point that has not been plotted when
    // this grid is used again.
    for (const auto& point : pointsContainer->Children()) CaptionOf(point).clear();
    for (const auto& list :
         {dataContainer, questionBoardItems, questionBoardMonth, pointsContainer, lineContainer}) {
      // The children are hidden and not destroyed, as ShowItem, Inserting and DrawLineToPoint show
      // the same ones again by index.
      for (const auto& child : list->Children()) child->SetActive(false);
    }
  }

  // --- Panels.

  Ref<Object> TryAgainPopup() const { return tryAgainPanel->Child(0)->Child(0); }

  // The card slides past its place to 30 and settles back at 0. The wait is as long as the first
  // move, so the two do not pull at the card together.
  Routine OpenSetting() {
    const Ref<Object> card = settings->Child("Background");
    settings->SetActive(true);
    tween::MoveAnchored(card, {30, 0}, 0.3f).Snap();
    co_await Seconds(0.3f);
    tween::MoveAnchoredX(card, 0, 0.3f).Snap();
  }

  Routine CloseSetting() {
    const Ref<Object> card = settings->Child("Background");
    settings->Get<Image>()->raycastTarget = false;
    tween::MoveAnchored(card, {50, 0}, 0.3f).Snap();
    tween::Scale(card, {0.9f, 1.1f}, 0.4f);
    co_await Seconds(0.3f);
    tween::Scale(card, {1, 0.9f}, 0.1f);
    tween::MoveAnchoredX(card, -928, 0.3f).Snap();
    // Longer than the slide of 0.3 s, so the card is out before the panel is hidden.
    co_await Seconds(0.4f);
    settings->SetActive(false);
    // The squeeze ended at {1, 0.9}; without this the card would come back flattened.
    card->scale = Vec2(1);
    settings->Get<Image>()->raycastTarget = true;
    MainMenuAnimations();
  }

  Routine UpdateUI() override {
    UpdateSoundUI();
    UpdateMusicUI();
    // Nothing is awaited, but this is what makes the function a coroutine.
    co_return;
  }
  Routine GameOver() override { return ShowGameOver(0.5f, "Popup", 0.2f, 1); }
  void ShakeGameName() override {
    tween::ShakeRotation(gameNameAnimation, 0.2f, {360, 0, 0}, 1, 0);
  }

  std::vector<PlovikLinegraphCategory> categoryList;
  Ref<Object> questionBoardItems, questionBoardMonth, lineContainer, CompleteCheckBtn,
      tryAgainPanel;
  Color dataContainerDisableColor;

  Ref<Object> pointsContainer;
  // Null until ShowKeyBoard first runs, hence the tests in Entry, ClearGraph and CloseSettingPane.
  Ref<InputField> textFieldForKeyboardInput;
  int clickedObjectIndex = 0;
  std::string currentInsertedData = kNoEntry;  // What a refused or unfinished entry gives way to.
};

}  // namespace

REGISTER(PlovikLineGraphy);

}  // namespace activities
