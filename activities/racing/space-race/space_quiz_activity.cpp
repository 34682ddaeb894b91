/*
 * Registers the plain race, whose distractors are drawn around the answer: 12 gives the bounds 7
 * and 17.
 */
#include "activities/racing/common/space_race.h"

namespace activities {
namespace {

class SpaceQuizActivity final : public PlainSpaceRace {
  OptionList DrawDistractors(int answer) override {
    return RandomNumberGenerator(answer, answer - 5, answer + 5);
  }
};

}  // namespace

REGISTER(SpaceQuizActivity);
REGISTER(SpaceShip);
REGISTER(FinishLine);

}  // namespace activities
