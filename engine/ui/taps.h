#pragma once

#include <variant>

#include "engine/graphics/stage.h"

namespace engine {

class App;

/// Whether a control takes a press now. The finger asks, and so does whatever looks at the screen
/// on a child's behalf, so that both see one rule.
///
/// A control that is shown and interactable takes its press, moving or still, unless the press is
/// the echo of the last tap, the second half of a double tap. For a moment after a tap, these
/// refuse it:
///
/// - what the tap opened, when the press lands within a finger's slop of the tap: a popup's
///   button, or the menu that a reload brings up under the finger;
/// - a control that acts once and that the tap changed, wherever the press lands: its text or
///   picture, or its place at rest, as an answer that now shows the next question. A punch, shake
///   or pulse in place is no change;
/// - the control tapped, if it acts once: one that answers a question, or starts, ends or leaves a
///   game, a level or a screen.
///
/// What stood ready and is not changed, a neighbouring key say, takes its tap at once. The tap is
/// remembered when the control it tapped is gone, as a scene reload takes it.
class TapRule {
 public:
  /// How long after a tap a second one may be its echo.
  static constexpr double kDoubleTapTime = 0.4;
  /// How far from the first touch, in pixels, the second lands when a finger taps twice.
  static constexpr float kSlop = 100;

  explicit TapRule(App& app) : app_(app) {}

  /// For a press at `at`, in screen pixels.
  bool Takes(const Object& control, Vec2 at) const;

  /// Notes how the screen looks as `control` is tapped at `at`, before the tap acts.
  void Tapped(Object& control, Vec2 at);

 private:
  /// What a child sees of a control, besides where it is.
  using Face = std::vector<std::variant<std::string, const SpriteData*, bool>>;
  struct Look {
    Ref<Object> control;
    Vec2 place;
    Face face;
  };
  static Face FaceOf(const Object& control);
  Vec2 PlaceOf(const Object& control) const;
  bool Echoes(const Object& control, Vec2 at) const;

  App& app_;
  Ref<Object> tapped_;
  Vec2 tappedWhere_{0};
  double tappedAt_ = -1e9;
  std::vector<Look> before_;  // The controls that took a press when it was tapped.
};

}  // namespace engine
