/*
 * Runs a bar graph game in which buttons move bars in steps until they match a table. PrepareGraph
 * picks the chosen grid's bars, ShowItem fills one table row, and CheckColumnCompleted compares
 * bar k with questionsData[k] before it accepts the graph. Typed answers go from KeyboardKeys to
 * CheckAnswer. Validate ties the grids' object names to their contents, as numbers are read out of
 * names.
 */
#include "activities/math/common/graph_game.h"

namespace activities {
namespace {

constexpr int kBarStep = 10;

/// A slider that only code moves. Its first child is one unit of the axis high, and that child's
/// first child is the bar.
class GraphBar final : public Component {
 public:
  int GetValue() const { return value; }
  // The bar's parent is one unit high, so an anchor of 30 makes the bar 30 units tall. A value
  // past either end stops there: with a maximum of 50, 50 + 10 stays 50.
  void SetValue(int to) { Fill()->anchorMax.y = value = std::clamp(to, 0, maxValue); }
  Ref<Object> Fill() const { return object->Child(0)->Child(0); }
  // With a maximum of 50, marks 0 and 30 pass, 35 is between steps and 60 is too high.
  bool Reaches(int mark) const { return mark >= 0 && mark <= maxValue && mark % kBarStep == 0; }

  void Declare(Members& members) override { FIELDS(maxValue); }

 private:
  int value = 0, maxValue = 0;
};

/// The bar graph: the child raises one bar to each value of a table.
class PlovikBargraphy final : public GraphGame {
 public:
  PlovikBargraphy() : GraphGame({.totalCategoryTobeAppear = 5, .itemPause = 0.5f}) {}

  void IncreaseColumn() { MoveColumn(kBarStep); }
  void DecreaseColumn() { MoveColumn(-kBarStep); }

  void CheckColumnCompleted() {
    if (!Building()) return;
    // A press while the items are still appearing counts as wrong whatever the bars show.
    if (phase == Phase::appearing) return WrongFeedback();
    for (int k = 0; k < bars->ChildCount(); ++k) {
      if (bars->Child<GraphBar>(k)->GetValue() != questionsData[k].value) return WrongFeedback();
    }
    check_button::SlideOut(nextBtn, 0.5f);
    dataContainer->SetActive(false);
    AcceptBuild();
  }

  void ShowKeyBoard() { OpenKeyboard(); }
  void KeyboardKeys() override {
    if (TypeKey(inputFieldTxt->text)) StartRoutine(CheckAnswer(0));
  }
  void GotoSettings() override { ShakeSettingsOpen(0.2f); }

  void Declare(Members& members) override {
    GraphGame::Declare(members);
    FIELDS(categoryList, nextBtn);
    HANDLERS(IncreaseColumn, DecreaseColumn, CheckColumnCompleted, ShowKeyBoard);
  }

  void Validate() const override {
    GraphGame::Validate();
    for (const auto& grid : gridViewList) {
      // A grid is named after its number of items.
      Require(grid->Child("Bars")->ChildCount() == ParseInt(grid->name), "one bar for each item");
      for (const auto& bar : grid->Child("Bars")->Children()) {
        for (const auto& mark : grid->Child("VerticleLine")->Children()) {
          Require(bar->Get<GraphBar>()->Reaches(ParseInt(mark->name)) && mark->name.size() == 2,
                  "a value mark must have two digits, and a bar must reach it");
        }
      }
    }
  }

 private:
  GraphCategories Categories() const override { return ListCategories(categoryList); }

  void PrepareGraph() override {
    // MoveColumn, CheckColumnCompleted and ClearGraph work on these bars, so this must come before
    // them.
    bars = selectedGridViewObject->Child("Bars");
    dataContainer->SetActive(true);
    check_button::SlideIn(nextBtn);
  }

  void ShowItem(int index) override {
    const Ref<Object> row = dataContainer->Child(index);
    CaptionOf(row->Child(0)) = std::to_string(questionsData[index].value);
    CaptionOf(row->Child(1)) = questionsData[index].name;
    row->SetActive(true);
    ColumnGeneratorAnimation(dataContainer);
  }

  void BeginBuilding() override { check_button::Pulse(nextBtn); }

  void MoveColumn(int by) {
    BarSound();
    // The pressed button's parent is named after the bar's index, so a button under "2" moves the
    // third bar.
    const auto bar = bars->Child<GraphBar>(ParseInt(Selected()->Parent()->name));
    bar->SetValue(bar->GetValue() + by);
    tween::PunchScale(bar->Fill(), {0, 0.3f}, 0.1f, 3, 0.1f);
  }

  void ClearGraph() override {
    for (const auto& bar : bars->Children()) bar->Get<GraphBar>()->SetValue(0);
    for (const auto& row : dataContainer->Children()) row->SetActive(false);
  }

  Routine GameOver() override { return ShowGameOver(0.5f, "Background", 0.2f, 1); }
  void ShakeGameName() override {
    tween::ShakeRotation(gameNameAnimation, 0.2f, {180, 180, 0}, 3, 0);
  }

  std::vector<PlovikPictographCategories> categoryList;
  Ref<Object> nextBtn, bars;
};

}  // namespace

REGISTER(GraphBar);
REGISTER(PlovikBargraphy);

}  // namespace activities
