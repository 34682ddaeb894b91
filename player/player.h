#pragma once

#include "engine/app.h"
#include "engine/platform/desktop_host.h"
#include "engine/platform/window.h"
#include "player/arguments.h"

namespace player {

/// The engine in a window, on the real clock.
class Player {
 public:
  using Clock = std::chrono::steady_clock;

  /// Throws when no window can be opened.
  explicit Player(const Launch& launch);

  /// Waits for the next frame's turn and runs it. Returns false once the player has ended.
  bool Frame();

  engine::App& app() { return app_; }
  /// What the player ended with: 0, or a failure that the host should know of.
  int ExitStatus() const { return host_.ExitStatus(); }
  /// What the last frame spent on its own work, before any drawing.
  Clock::duration Work() const { return work_; }

 private:
  engine::Window window_{engine::Window::Kind::onDisplay};
  engine::DesktopHost host_;
  std::unique_ptr<engine::Speaker> speaker_;
  engine::App app_;
  engine::DrawList list_;
  Clock::time_point previous_ = Clock::now(), due_ = previous_;
  Clock::duration work_{};
};

}  // namespace player
