/*
 * Lays a drawn equation out on two pans and a tray of cards, and turns what the child placed back
 * into numbers. SelectOperation draws the equation, ShowLayouts picks the left, right and tray
 * objects for the level, and a CreateType method deals the cards; ReadPans and EmptySlots then
 * work on those same current objects, so a question must be laid out first. Slots are to be
 * emptied before the next question is dealt, since only cards in the tray get new numbers.
 */
#include "activities/math/balance-scale/balance_board.h"

#include "activities/math/common/branch.h"

namespace activities::balance {
namespace {

// The card at this index takes the right answer once every card has a distractor, so a tray needs
// at least three.
constexpr int kRightCard = 2;

void Write(const Ref<Object>& holder, std::string_view child, int number) {
  CaptionOf(holder->Child(child)) = std::to_string(number);
}

/// Nothing when that child is not there.
std::optional<int> Read(const Ref<Object>& holder, std::string_view path) {
  const Ref<Object> child = holder->FindChild(path);
  return child ? std::optional(ParseInt(CaptionOf(child))) : std::nullopt;
}

void MakeLive(const Ref<Object>& slot) {
  slot->Get<Image>()->raycastTarget = true;
  slot->Get<Animator>()->SetEnabled(true);
}

}  // namespace

void Board::Declare(Members& members) {
  FIELDS(leftQuestionPane, rightQuestionPane, answerPanel, lowerLimit, upperLimit);
}

void Board::Validate() const {
  Require(Playable({lowerLimit, upperLimit}), "the limits leave an operation with no equation");
  for (const char* tray : {"AnswerPanelType1", "AnswerPanelType2"})
    Require(answerPanel->Child(tray)->ChildCount() > kRightCard, "a tray needs three cards");
}

void Board::SelectOperation(Operation operation, const std::string& level) {
  const auto [left, right] =
      DrawEquation(operation, {lowerLimit, upperLimit}, answerPanel->app.random);
  // In Medium one card carries the whole right side, so both of its numbers go to the tray
  // together.
  if (level == "Medium") {
    ShowLayouts("Type2", operation, left);
    return CreateType2Answer(operation, right);
  }
  if (level != "Easy" && level != "Hard") return Log("Invalid!");

  ShowLayouts("Type1", operation, left);
  CaptionOf(currentRightQuestionType->Child("Operator")) = SignOf(operation);
  MakeLive(currentRightQuestionType->Child("Operand4"));
  if (level == "Hard") {
    // Hard leaves both right operands open: for 3 + 6, card 2 gets 3 and card 0 gets 6. Easy
    // prints the 3 on the pan and deals only the 6.
    MakeLive(currentRightQuestionType->Child("Operand3"));
    return CreateType1Answer(right.first, right.second);
  }
  Write(currentRightQuestionType, "Operand3", right.first);
  currentRightQuestionType->Child<Image>("Operand3")->sprite =
      currentLeftQuestionType->Child<Image>("Operand1")->sprite;
  CreateType1Answer(right.second, std::nullopt);
}

void Board::ShowLayouts(const std::string& type, Operation operation, Side left) {
  currentLeftQuestionType = leftQuestionPane->Child("LeftQuestion" + type);
  currentRightQuestionType = rightQuestionPane->Child("RightQuestion" + type);
  currentAnswerPaneType = answerPanel->Child("AnswerPanel" + type);
  for (const auto& part :
       {currentLeftQuestionType, currentRightQuestionType, currentAnswerPaneType})
    part->SetActive(true);
  Write(currentLeftQuestionType, "Operand1", left.first);
  Write(currentLeftQuestionType, "Operand2", left.second);
  CaptionOf(currentLeftQuestionType->Child("Operator")) = SignOf(operation);
}

void Board::CreateType1Answer(int answer1, std::optional<int> answer2) {
  const auto cards = currentAnswerPaneType->Children();
  for (const auto& card : cards) Write(card, "AnswerTxt", Distractor());
  Write(cards[kRightCard], "AnswerTxt", answer1);
  if (answer2) Write(cards[0], "AnswerTxt", *answer2);
  HideAmongTheRest(cards[kRightCard]);
}

void Board::CreateType2Answer(Operation operation, Side answer) {
  // Subtraction cards show the larger number first, so a distractor drawn as 7 and 11 reads 11 - 7
  // and no card goes below zero.
  const auto write = [&](const Ref<Object>& card, Side side) {
    if (operation == Operation::Subtraction && side.first < side.second)
      std::swap(side.first, side.second);
    Write(card, "AnswerTxtLeft", side.first);
    Write(card, "AnswerTxtRight", side.second);
    CaptionOf(card->Child("OperatorTxt")) = SignOf(operation);
  };
  const auto cards = currentAnswerPaneType->Children();
  for (const auto& card : cards) write(card, {Distractor(), Distractor()});
  write(cards[kRightCard], answer);
  HideAmongTheRest(cards[kRightCard]);
}

int Board::Distractor() const {
  // Shifted five above the limits: with 1 and 10 the draw is from 6 up to, not including, 15.
  return answerPanel->app.random.Int(lowerLimit + 5, upperLimit + 5);
}

void Board::HideAmongTheRest(Ref<Object> card) const {
  card->SetSiblingIndex(card->app.random.Int(0, currentAnswerPaneType->ChildCount() - 1));
}

void Board::EmptySlots() {
  for (const auto& slot : currentRightQuestionType->Children()) {
    if (const Ref<Object> card = slot->FindChild("Answer")) ReturnToTray(card);
  }
}

std::optional<Equation> Board::ReadPans() const {
  const Ref<Object> left = currentLeftQuestionType, right = currentRightQuestionType;
  std::optional<int> third, fourth;
  if (right->name == "RightQuestionType2") {
    third = Read(right, "Operand3&4/Answer/AnswerTxtLeft");
    fourth = Read(right, "Operand3&4/Answer/AnswerTxtRight");
  } else {
    // SelectOperation makes Operand3 a raycast target only in Hard, so when it is not one, its own
    // caption holds the number and no card is looked for.
    const bool given = !right->Child<Image>("Operand3")->raycastTarget;
    third = Read(right, given ? "Operand3" : "Operand3/Answer/AnswerTxt");
    fourth = Read(right, "Operand4/Answer/AnswerTxt");
  }
  if (!third || !fourth) return std::nullopt;
  return Equation{{*Read(left, "Operand1"), *Read(left, "Operand2")}, {*third, *fourth}};
}

}  // namespace activities::balance
