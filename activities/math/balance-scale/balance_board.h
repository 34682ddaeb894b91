#pragma once

#include "activities/common/activity.h"
#include "activities/math/balance-scale/equation.h"

namespace activities::balance {

/// The two pans and the tray of cards: it lays a question out, and reads the child's answer back.
class Board {
 public:
  Ref<Object> leftQuestionPane, rightQuestionPane;

  /// Draws an equation and shows it in the way of that level.
  void SelectOperation(Operation operation, const std::string& level);
  static bool IsSlot(const Object& area) { return area.name.starts_with("Operand"); }
  void ReturnToTray(Ref<Object> card) { card->SetParent(currentAnswerPaneType); }
  void EmptySlots();
  /// What the pans hold; nothing while a slot is empty.
  std::optional<Equation> ReadPans() const;

  void Declare(Members& members);
  void Validate() const;

 private:
  void ShowLayouts(const std::string& type, Operation operation, Side left);
  void CreateType1Answer(int answer1, std::optional<int> answer2);
  void CreateType2Answer(Operation operation, Side answer);
  int Distractor() const;
  void HideAmongTheRest(Ref<Object> card) const;

  Ref<Object> answerPanel;
  int lowerLimit = 0, upperLimit = 0;

  Ref<Object> currentLeftQuestionType, currentRightQuestionType, currentAnswerPaneType;
};

}  // namespace activities::balance
