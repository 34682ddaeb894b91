/*
 * Registers the grade 1 race with its ship and finish line, giving the shared graded base its two
 * number ranges.
 */
#include "activities/racing/common/space_race.h"

namespace activities {
namespace {

class SpaceQuizG1Activity final : public GradedSpaceRace {
 public:
  SpaceQuizG1Activity() : GradedSpaceRace({1, 86}, {1, 10}) {}
};

class SpaceShipG1 final : public GradedSpaceShip {};
class FinishLineG1 final : public FinishLine {};

}  // namespace

REGISTER(SpaceQuizG1Activity);
REGISTER(SpaceShipG1);
REGISTER(FinishLineG1);

}  // namespace activities
