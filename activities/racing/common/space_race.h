#pragma once

#include "activities/racing/common/sum_race.h"

namespace activities {

/// The addition races, which differ only in their numbers.
class SpaceRace : public SumRace {
 public:
  std::vector<Ref<Object>> finishLinesList, referenceObjectsList;

  void SelectPlayerSpaceShip();
  void GotoGamePlay() override;
  void Validate() const override;

  void Declare(Members& members) override {
    SumRace::Declare(members);
    FIELDS(finishLinesList, referenceObjectsList);
    HANDLERS(SelectPlayerSpaceShip);
  }

 protected:
  SpaceRace() : SumRace(kSpaceShipNames) {}

  void Awake() override;
  void Start() override;

  static Sum Addition(int left, int right) { return {left, "+", right, left + right}; }

 private:
  void AddTag();

  Ref<Object> spaceShipContainer;
  bool isPlayerSelected = false;
};

/// A space race with one range for both operands.
class PlainSpaceRace : public SpaceRace, public OperandRange {
 public:
  void Declare(Members& members) override {
    SpaceRace::Declare(members);
    OperandRange::Declare(members);
  }

 private:
  Sum DrawSum() override;
};

/// A space race with a range for each operand, and distractors as near as the scene says.
class GradedSpaceRace : public SpaceRace {
 public:
  int operandLeftLowerLimit = 0, operandLeftUpperLimit = 0;
  int operandRightLowerLimit = 0, operandRightUpperLimit = 0;
  int factorForAnswerMaking = 0;

  void Declare(Members& members) override {
    SpaceRace::Declare(members);
    FIELDS(operandLeftLowerLimit, operandLeftUpperLimit, operandRightLowerLimit,
           operandRightUpperLimit, factorForAnswerMaking);
  }
  void Validate() const override;

 protected:
  /// What a grade allows a scene to set.
  struct Limits {
    int least, most;
  };
  GradedSpaceRace(Limits left, Limits right) : leftLimits(left), rightLimits(right) {}

 private:
  Sum DrawSum() override;
  OptionList DrawDistractors(int answer) override;

  Limits leftLimits, rightLimits;
};

/// In the graded races the track is laid for the child alone.
class GradedSpaceShip : public SpaceShip {
  bool AdvancesBackground() const override { return IsPlayer(); }
};

}  // namespace activities
