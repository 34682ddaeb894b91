#pragma once

#include "activities/math/common/branch.h"
#include "activities/math/common/graph_category.h"
#include "activities/math/common/graph_menus.h"

namespace activities {

/// The flow of the graph games. For each graph the items appear, the child builds it in the
/// variant's own way, types one item's value (question A) and picks the largest or the smallest
/// item (question B).
class GraphGame : public GraphMenus {
 public:
  void JumpToNextGraph();
  void OptionsKeys();
  virtual void KeyboardKeys() = 0;

  void Declare(Members& members) override;
  void Validate() const override;

 protected:
  struct Rules {
    int totalCategoryTobeAppear;
    const char* valueAxis = "VerticleLine";  ///< Under a grid; its children are the value marks.
    float itemPause = 0;
    bool itemsKeepListOrder = false;
    float gridPause = 0.1f;  ///< With no grid on screen, between two graphs.
    bool logsWrongAnswers = true;
  };
  enum class Phase { appearing, building, asking, leaving };
  struct Item {
    std::string name;
    int value;
  };

  static inline const std::string kNoEntry = "?";

  explicit GraphGame(Rules rules) : rules(rules) {}

  // --- What a variant supplies.

  virtual GraphCategories Categories() const = 0;
  /// The grid has been chosen, and no item is out yet.
  virtual void PrepareGraph() = 0;
  /// Item `index` has just joined `questionsData`.
  virtual void ShowItem(int index) = 0;
  virtual void BeginBuilding() = 0;
  virtual void ClearGraph() = 0;
  virtual Routine GameOver() = 0;
  virtual void RightAnswerGridAnimation();

  // --- What it can use.

  void Start() override;
  bool Building() const { return phase == Phase::appearing || phase == Phase::building; }
  /// Ends the building and begins the questions.
  void AcceptBuild();
  void WrongFeedback();
  void OpenKeyboard();
  /// Types the pressed key after `entry`. True when it was the second, which closes the keyboard.
  bool TypeKey(std::string& entry);
  Routine CheckAnswer(int questionNo, std::string optionKeyName = {});
  Routine ShowGameOver(float pause, std::string popup, float punch, float seconds);

  const GraphCategory& CurrentCategory() const {
    return *selectedCategoryList.at(currentCategoryIndex);
  }
  Ref<Object> ValueAxis() const { return selectedGridViewObject->Child(rules.valueAxis); }

  std::vector<Ref<Object>> gridViewList;
  Ref<Object> dataContainer, keyboardPanel;
  Ref<Label> inputFieldTxt;
  Ref<Object> questionAInputTxt;  ///< What pulses in question A; `inputFieldTxt` when unset.

  Phase phase = Phase::appearing;
  Ref<Object> selectedGridViewObject;
  std::vector<Item> questionsData;
  int keyboardDigitCount = 0;

 private:
  void CreatCategoryList();
  void SelectGridView();
  void CreateValueList();
  Routine SelectCategoryItemsToBeAppear();
  void ShowQuestionA();
  void ShowQuestionB();
  void HideQuestions();
  void RightFeedback();
  /// After a second in which the graph is still seen.
  Routine ShowNextQuestionWithWAit();

  const Rules rules;
  Ref<Object> questionA, questionB, questionBAnswersPanel, gameOverPanel;
  Ref<Object> overlay;  // Over the game while an answer is judged, and at its end.

  GraphCategories selectedCategoryList;
  int currentCategoryIndex = 0;
  std::vector<int> yAxisDataList;
  int currentQuestionCharacterCount = 0;  // The value that the question expects.
  std::optional<int> asked_;              // The question on screen, 0 for A and 1 for B.
  Ref<Task> appearing_;                   // The graph's items coming in.
};

/// The button that checks a build. It rests in its corner, and leaves once the build is right.
namespace check_button {

void SlideIn(Ref<Object> button);
void Pulse(Ref<Object> button);
void SlideOut(Ref<Object> button, float seconds);

}  // namespace check_button

}  // namespace activities
