/*
 * Runs the cycle of questions in a race on sums. BinaryOperation shows a sum drawn by the subclass
 * and arms awaitsAnswer; CheckAnswer disarms it, records the choice and, after a pause, calls
 * BinaryOperation again. Once the questions run out, the game-over routine starts instead.
 */
#include "activities/racing/common/sum_race.h"

namespace activities {

void SumRace::Validate() const {
  Race::Validate();
  Require(answerOptionsList.size() == kOptionCount, "a sum has three options");
}

void SumRace::AskFirstQuestion() {
  SetOptionsInteractable(true);
  BinaryOperation();
}

void SumRace::BinaryOperation() {
  // The counter is one ahead of the sum on screen: with 10 questions the last one leaves it at 11,
  // which ends the race on the next call.
  if (noOfQuestionCounter > noOfQuestions) {
    StartRoutine(GameOver());
    return;
  }
  const Sum sum = DrawSum();
  answerTxt->text.clear();
  questionNotxt->text = std::to_string(noOfQuestionCounter++);
  operandLeftTxt->text = std::to_string(sum.left);
  operatorTxt->text = sum.sign;
  operandRightTxt->text = std::to_string(sum.right);
  currentCorrectAnswer = sum.answer;
  PlaceOptionsAtRandomPositions(sum.answer);
  awaitsAnswer = true;
}

void SumRace::PlaceOptionsAtRandomPositions(int correctAnswer) {
  OptionList options = DrawDistractors(correctAnswer);
  // Overwriting one of three distinct distractors, at index 0 to 2, puts the answer among the
  // options exactly once.
  options[app().random.Int(0, kOptionCount)] = correctAnswer;
  for (int i = 0; i < kOptionCount; ++i) answerOptionsList[i]->text = std::to_string(options[i]);
}

void SumRace::CheckAnswer() {
  // Further taps are ignored until the next sum is up, so each sum is rewarded and listed once.
  if (!std::exchange(awaitsAnswer, false)) return;
  const int chosen = ParseInt(Selected()->Child<Label>("Text")->text);
  const bool right = chosen == currentCorrectAnswer;
  answerTxt->text = std::to_string(chosen);
  Reward(right, noOfQuestionCounter - 1 == noOfQuestions);
  (right ? rightDataList : wrongDataList)
      .push_back(fmt::format("{}{}{} = {}", operandLeftTxt->text, operatorTxt->text,
                             operandRightTxt->text, chosen));
  After(kAnswerPause, [this] { BinaryOperation(); });
}

void SumRace::SetOptionsInteractable(bool interactable) {
  for (const auto& option : answerOptionsList) {
    option->object->FindInParents<Button>()->interactable = interactable;
  }
}

void SumRace::ListAnswers() {
  Log("{}", rightDataList.size());
  FillPanel("RightAnswersPanel", rightDataList);
  FillPanel("WrongAnswersPanel", wrongDataList);
}

void SumRace::FillPanel(std::string_view panel, const std::vector<std::string>& entries) {
  const Ref<Object> container = resultScreenCanvas->Child(panel)->Child("ScrollRect/Container");
  for (const auto& entry : entries) answerTxtTemplate->Clone(container)->Get<Label>()->text = entry;
}

}  // namespace activities
