/*
 * Registers a race whose distractors are drawn from 1 up to the scene's upper number, however far
 * that is from the answer.
 */
#include "activities/racing/common/space_race.h"

namespace activities {
namespace {

class SpaceQuizKGActivity final : public PlainSpaceRace {
  void Validate() const override {
    PlainSpaceRace::Validate();
    Require(numbersRangeUpper >= 5,
            "numbersRangeUpper must be 5 or more, to give three distinct distractors");
  }

  OptionList DrawDistractors(int answer) override {
    return RandomNumberGenerator(answer, 1, numbersRangeUpper);
  }
};

class SpaceShipKG final : public SpaceShip {
  // The background moves on for a ship that is not the player's.
  bool AdvancesBackground() const override { return !IsPlayer(); }
};

class FinishLineKG final : public FinishLine {};

}  // namespace

REGISTER(SpaceQuizKGActivity);
REGISTER(SpaceShipKG);
REGISTER(FinishLineKG);

}  // namespace activities
