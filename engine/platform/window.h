#pragma once

#include <memory>

#include "engine/graphics/draw_list.h"
#include "engine/platform/input.h"

namespace engine {

class Window {
 public:
  enum class Kind { onDisplay, offscreen };

  /// Throws when there is no display for it.
  explicit Window(Kind kind);
  ~Window();

  /// Passes on what the user did. Returns false once the window has been closed.
  bool PollEvents(Input& input);
  /// Shows `list`, unless it is showing already. Returns whether it drew.
  bool Show(const DrawList& list);
  Pixels Capture(const DrawList& list);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
