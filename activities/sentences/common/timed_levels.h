#pragma once

#include "activities/common/countdown.h"

namespace activities::sentences {

/// Three levels of one exercise, of which the harder two give each sentence a time limit.
struct TimedLevels : Countdown {
  enum Level { kEasy, kMedium, kHard };
  static constexpr std::array<std::string_view, 3> kLevelNames{"Easy", "Medium", "Hard"};

  float mediumTimeValue = 0, hardTimeValue = 0;
  Ref<Object> timerPanel;
  int level = kEasy;

  /// False, with a log line, when no level has that name.
  bool ChooseLevel(std::string_view name);
  /// Gives a sentence the whole of its level's time.
  void StartLevelClock();
  /// Stops the clock and puts it away.
  void ClearClock();

  void Declare(Members& members) {
    Countdown::Declare(members);
    FIELDS(mediumTimeValue, hardTimeValue, timerPanel);
  }
};

}  // namespace activities::sentences
