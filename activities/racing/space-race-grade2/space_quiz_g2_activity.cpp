/*
 * Registers the grade 2 race with its ship and finish line, where both ranges of the graded base
 * are 10 and 47.
 */
#include "activities/racing/common/space_race.h"

namespace activities {
namespace {

class SpaceQuizG2Activity final : public GradedSpaceRace {
 public:
  SpaceQuizG2Activity() : GradedSpaceRace({10, 47}, {10, 47}) {}
};

class SpaceShipG2 final : public GradedSpaceShip {};
class FinishLineG2 final : public FinishLine {};

}  // namespace

REGISTER(SpaceQuizG2Activity);
REGISTER(SpaceShipG2);
REGISTER(FinishLineG2);

}  // namespace activities
