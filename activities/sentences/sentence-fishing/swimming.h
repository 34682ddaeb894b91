#pragma once

#include "activities/common/activity.h"

namespace activities::sentences {

/// Knows where the screen's edges were in the world when it started.
class ScreenWrapping : public Component {
 public:
  static constexpr float buffer = 1;  ///< How far beyond an edge a thing goes before it wraps.

  float horizontalSpeed = 0;  ///< World units a second.

  void Declare(Members& members) override { OPTIONAL_FIELDS(horizontalSpeed); }

 protected:
  void Start() override { constraints = app().stage.GetView().Bounds(); }

  Rect constraints;
};

/// Swims off one side of the screen and in at the other.
class ScreenWrappingFennimar final : public ScreenWrapping {
 public:
  enum class Direction { left, right };

  Direction direction = Direction::left;
  /// How far beyond an edge it goes before it wraps: as far as the longest fish of its sentence
  /// needs to be out of sight, so that the fish of a lane keep their distances.
  float margin = buffer;

 private:
  void FixedUpdate() override;
  void MoveHorizontally();
};

/// Lets a piece of art drift, and draws it back whenever it has gone too far to the left.
class waterController final : public Component {
 public:
  float speed = 0;
  Vec2 rightorleft{0};
  float repitition = 0;  ///< The local x that is too far.

  void Declare(Members& members) override { FIELDS(speed, rightorleft, repitition); }

 private:
  void Start() override { startPOS = object->LocalPosition(); }
  void Update() override;

  Vec2 startPOS{0};
};

}  // namespace activities::sentences
