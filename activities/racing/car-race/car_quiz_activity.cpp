/*
 * Sets up a race on products: DrawSum supplies two random operands with their product,
 * DrawDistractors the numbers near it, and the picture picked through CarChoice dresses the
 * player's racer.
 */
#include "activities/racing/common/sum_race.h"

namespace activities {
namespace {

/// The multiplication race.
class CarQuizActivity final : public SumRace, public OperandRange {
 public:
  CarQuizActivity() : SumRace(kCarNames) {}

  void SelectPlayerCar() { DressPlayer(choice.Select(Selected())); }

  // OperandRange is a separate base that SumRace does not declare, so its members need a call of
  // their own.
  void Declare(Members& members) override {
    SumRace::Declare(members);
    OperandRange::Declare(members);
    HANDLERS(SelectPlayerCar);
  }

 private:
  Sum DrawSum() override {
    const int left = DrawOperand(app().random), right = DrawOperand(app().random);
    return {left, "X", right, left * right};
  }

  // An answer of 12 passes the bounds 7 and 17.
  OptionList DrawDistractors(int answer) override {
    return RandomNumberGenerator(answer, answer - 5, answer + 5);
  }

  CarChoice choice;
};

class Car_Quiz final : public Racer {
 public:
  Car_Quiz() : Racer({-1, 0}) {}
};

class FinishLine_Car final : public FinishLine {
 public:
  FinishLine_Car() : FinishLine(kPlayerCarTag) {}
};

}  // namespace

REGISTER(CarQuizActivity);
REGISTER(Car_Quiz);
REGISTER(FinishLine_Car);

}  // namespace activities
