#pragma once

#include "activities/common/activity.h"

namespace activities {

/// "mm:ss" of `seconds` taken to the nearest millisecond; hours are dropped.
std::string FormatClock(float seconds);

/// The time limit of a manager that derives from it.
struct Countdown {
  Ref<Label> clockTxt;
  Ref<Object> sandClock;  ///< If there is one, it is shown exactly while the time runs.
  bool isClock = false;
  float currentTimeValue = 0;

  void StartClock(float seconds);
  void StopClock();
  /// Call it every frame. True in the one frame in which the time runs out.
  bool Clock(float delta);

  void Declare(Members& members) {
    FIELDS(clockTxt);
    OPTIONAL_FIELDS(sandClock);
  }
};

}  // namespace activities
