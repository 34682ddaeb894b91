#pragma once

#include <variant>

#include "engine/graphics/stage.h"

namespace engine {

class App;

/// Whether a control takes a press now. The finger asks, and so does whatever looks at the screen
/// on a child's behalf, so that both see one rule:
///
/// - A control is deaf only while a tween visibly takes it somewhere: moves it, grows or shrinks
///   it, turns it over or fades it in, by more than a pixel. A tween that waits, swings about the
///   rest or settles back from a little past its size leaves it ready.
/// - For a moment after a tap, what that tap opened, moved or changed is deaf, so that the second
///   half of a double tap does not land on it: a popup's button, or an answer that now shows the
///   next question. What stood ready takes its own tap at once, a neighbouring key, say, and so
///   does the control tapped, unless it acts once: one that starts, ends or leaves a game, a level
///   or a screen, or answers a question. Such a control is deaf, too, if that tap moved or changed
///   it.
class TapRule {
 public:
  /// How long after a tap a second one may be its echo.
  static constexpr double kDoubleTapTime = 0.4;

  explicit TapRule(App& app) : app_(app) {}

  bool Takes(const Object& control) const;
  /// Whether it is drawn where it rests.
  bool Ready(const Object& control) const;

  /// Notes how the screen looks as `control` is tapped, before the tap acts.
  void Tapped(Object& control);

 private:
  /// What a child sees of a control, besides where it is.
  using Face = std::vector<std::variant<std::string, const SpriteData*, bool>>;
  struct Look {
    Ref<Object> control;
    Rect box;
    Face face;
  };
  static Face FaceOf(const Object& control);
  bool Echoes(const Object& control) const;

  App& app_;
  Ref<Object> tapped_;
  double tappedAt_ = -1e9;
  std::vector<Look> before_;  // The controls that took a press when it was tapped.
};

}  // namespace engine
