#include "activities/common/countdown.h"

namespace activities {

std::string FormatClock(float seconds) {
  // Rounding comes before the cut to whole seconds: 59.9996 shows 01:00, but 59.9 shows 00:59.
  const long whole = std::lround(std::max(seconds, 0.f) * 1000.0) / 1000;
  return fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
}

void Countdown::StartClock(float seconds) {
  currentTimeValue = seconds;
  isClock = true;
  if (sandClock) sandClock->SetActive(true);
}

void Countdown::StopClock() {
  isClock = false;
  if (sandClock) sandClock->SetActive(false);
}

bool Countdown::Clock(float delta) {
  if (!isClock) return false;
  currentTimeValue -= delta;
  clockTxt->text = FormatClock(currentTimeValue);
  // Exactly 0 still counts as running. StopClock clears isClock, so later calls return false until
  // StartClock.
  if (currentTimeValue >= 0) return false;
  StopClock();
  return true;
}

}  // namespace activities
