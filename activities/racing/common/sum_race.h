#pragma once

#include "activities/common/distractors.h"
#include "activities/racing/common/race.h"

namespace activities {

/// A race on made-up sums, each with three numbers to choose from.
class SumRace : public Race {
 public:
  int noOfQuestions = 0;
  Ref<Label> operandLeftTxt, operatorTxt, operandRightTxt, answerTxt, questionNotxt;
  std::vector<Ref<Label>> answerOptionsList;
  Ref<Object> answerTxtTemplate;

  void CheckAnswer();

  void Declare(Members& members) override {
    Race::Declare(members);
    FIELDS(noOfQuestions, operandLeftTxt, operatorTxt, operandRightTxt, answerTxt, questionNotxt,
           answerOptionsList, answerTxtTemplate);
    HANDLERS(CheckAnswer);
  }
  void Validate() const override;

 protected:
  static constexpr int kOptionCount = 3;
  using OptionList = std::array<int, kOptionCount>;

  struct Sum {
    int left;
    std::string_view sign;
    int right, answer;
  };

  using Race::Race;

  virtual Sum DrawSum() = 0;
  /// One for each option; the answer then takes the place of one of them.
  virtual OptionList DrawDistractors(int answer) = 0;
  /// Distinct numbers of [from, to), none of them the answer. `Validate` must see that there are
  /// enough.
  OptionList RandomNumberGenerator(int correctAnswer, int from, int to) {
    return Distractors<kOptionCount>(app().random, correctAnswer, from, to);
  }

 private:
  void AskFirstQuestion() override;
  void CloseQuestions() override { SetOptionsInteractable(false); }
  void ListAnswers() override;

  void BinaryOperation();
  void PlaceOptionsAtRandomPositions(int correctAnswer);
  void SetOptionsInteractable(bool interactable);
  void FillPanel(std::string_view panel, const std::vector<std::string>& entries);

  int noOfQuestionCounter = 1;  ///< The number of the next question.
  int currentCorrectAnswer = 0;
  std::vector<std::string> rightDataList, wrongDataList;
};

/// One range for both operands, without its upper bound.
struct OperandRange {
  int numbersRangeLower = 0, numbersRangeUpper = 0;

  int DrawOperand(Random& random) const { return random.Int(numbersRangeLower, numbersRangeUpper); }
  void Declare(Members& members) { FIELDS(numbersRangeLower, numbersRangeUpper); }
};

}  // namespace activities
