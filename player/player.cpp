/*
 * Runs the app against the real clock. Each Frame sleeps until `due_`, passes on window events,
 * advances the app by the time since the last frame and shows what it drew.
 */
#include "player/player.h"

#include <thread>

#include "bridge/launch/talk_with_native_app.h"
#include "engine/platform/sound_device.h"

namespace player {

/// Never faster, since some motion is counted per frame.
constexpr auto kFramePeriod = std::chrono::microseconds(1'000'000 / 60 + 1);

Player::Player(const Launch& launch)
    : host_(launch.extras, launch.dataFolder),
      speaker_(engine::OpenSoundDevice()),
      app_(host_, *speaker_, launch.seed, launch.today) {
  bridge::OpenStartScene(app_);
}

bool Player::Frame() {
  std::this_thread::sleep_until(due_);
  const auto now = Clock::now();
  // After a late start the next frame still waits half a period, about 8.3 ms, so lost time is not
  // made up in a burst.
  due_ = std::max(due_ + kFramePeriod, now + kFramePeriod / 2);

  const std::string scene = app_.scene.Name();
  if (!window_.PollEvents(app_.input)) host_.Quit();
  app_.Frame(std::chrono::duration<float>(now - std::exchange(previous_, now)).count(), &list_);
  work_ = Clock::now() - now;
  window_.Show(list_);
  if (app_.scene.Name() != scene) due_ = now;  // The child has waited long enough for it.

  if (host_.Quitting()) app_.Shutdown();
  return !host_.Quitting();
}

}  // namespace player
