/*
 * Turns a level's name into its index and starts or clears the clock of a sentence by that level.
 * A name that is not found leaves the level as it was.
 */
#include "activities/sentences/common/timed_levels.h"

namespace activities::sentences {

bool TimedLevels::ChooseLevel(std::string_view name) {
  const auto found = std::ranges::find(kLevelNames, name);
  if (found == kLevelNames.end()) {
    Log("Invalid level selected! Pls select the valid level.");
    return false;
  }
  // The names must stand in the order of Level: "Hard" is at 2, which is kHard.
  level = found - kLevelNames.begin();
  return true;
}

void TimedLevels::StartLevelClock() {
  // Done on the easy level too, so no earlier clock runs on.
  ClearClock();
  if (level == kEasy) return;
  timerPanel->SetActive(true);
  StartClock(level == kMedium ? mediumTimeValue : hardTimeValue);
}

void TimedLevels::ClearClock() {
  StopClock();
  timerPanel->SetActive(false);
  currentTimeValue = 0;
  clockTxt->text.clear();
}

}  // namespace activities::sentences
