#include "activities/common/activity.h"

namespace activities {

void Activity::FixedUpdate() {
  if (app().input.BackHeld()) BackToVesk();
}

void Activity::ReloadForReplay(const std::string& key) {
  app().prefs.SetInt(key, 1);
  app().ReloadScene();
}

bool Activity::TakeReplayFlag(const std::string& key) {
  const bool replay = app().prefs.GetInt(key) == 1;
  if (replay) app().prefs.SetInt(key, 0);
  return replay;
}

}  // namespace activities
