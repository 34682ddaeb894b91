/*
 * Adds the choice of a ship, the track's tags and addition sums to SumRace. Awake tags the finish
 * lines and markers, since Racer::OnTriggerEnter tells them apart by tag alone. The plain race
 * draws both operands from one range, the graded one from a range for each.
 */
#include "activities/racing/common/space_race.h"

namespace activities {

void SpaceRace::Awake() {
  SumRace::Awake();
  AddTag();
}

void SpaceRace::AddTag() {
  for (const auto& line : finishLinesList) line->tag = kFinishLineTag;
  for (const auto& marker : referenceObjectsList) marker->tag = kTrackMarkerTag;
}

namespace {
constexpr std::string_view kShipChoices = "SpaceShipSelectionPanel/SpaceShipContainer";
}  // namespace

void SpaceRace::Validate() const {
  SumRace::Validate();
  const Ref<Object> choices = selectionCanvas->FindChild(kShipChoices);
  Require(choices && choices->ChildCount() > 0, "the child needs rockets to choose from");
  for (const Ref<Object>& choice : choices->Children()) {
    RequireChild<ParticleSystem>(choice, "Flame");
    RequireChild<Image>(choice, "SpaceShipImg");
  }
}

void SpaceRace::Start() {
  Log("The space race has started.");
  spaceShipContainer = selectionCanvas->Child(kShipChoices);
  SumRace::Start();
}

void SpaceRace::SelectPlayerSpaceShip() {
  // Every flame stops first, so that after a change of mind just the latest choice burns.
  for (const auto& choice : spaceShipContainer->Children()) {
    choice->Child<ParticleSystem>("Flame")->Stop();
  }
  Selected()->Child<ParticleSystem>("Flame")->Play();
  DressPlayer(Selected()->Child<Image>("SpaceShipImg")->sprite);
  isPlayerSelected = true;
}

void SpaceRace::GotoGamePlay() {
  // Until a ship has been selected, the button only clicks and the race stays where it is.
  if (!isPlayerSelected) return ButtonClickSound();
  SumRace::GotoGamePlay();
}

SumRace::Sum PlainSpaceRace::DrawSum() {
  // Drawn in a statement of its own because C++ leaves the order of evaluating arguments open.
  const int left = DrawOperand(app().random);
  return Addition(left, DrawOperand(app().random));
}

void GradedSpaceRace::Validate() const {
  SpaceRace::Validate();
  const auto within = [](Limits limits, int lower, int upper) {
    Require(limits.least <= lower && lower <= upper && upper <= limits.most,
            fmt::format("an operand's limits must lie from {} to {}", limits.least, limits.most));
  };
  within(leftLimits, operandLeftLowerLimit, operandLeftUpperLimit);
  within(rightLimits, operandRightLowerLimit, operandRightUpperLimit);
  // The range for distractors leaves out its upper end and the answer. For an answer of 10, a
  // factor of 2 leaves 8, 9 and 11, just enough for three options; a factor of 1 would leave only
  // 9.
  Require(factorForAnswerMaking >= 2 && factorForAnswerMaking <= 5,
          "factorForAnswerMaking must be from 2 to 5, to give three distinct distractors");
}

SumRace::Sum GradedSpaceRace::DrawSum() {
  const int left = app().random.Int(operandLeftLowerLimit, operandLeftUpperLimit);
  return Addition(left, app().random.Int(operandRightLowerLimit, operandRightUpperLimit));
}

SumRace::OptionList GradedSpaceRace::DrawDistractors(int answer) {
  return RandomNumberGenerator(answer, answer - factorForAnswerMaking,
                               answer + factorForAnswerMaking);
}

}  // namespace activities
