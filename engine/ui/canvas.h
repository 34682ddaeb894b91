#pragma once

#include "engine/graphics/widget.h"

namespace engine {

/// The root of an interface, drawn in tree order. Disabled, it is neither drawn nor hit, while the
/// components under it run on. A canvas inside another is only such a switch.
class Canvas final : public Widget {
 public:
  enum class Mode {
    screen,  ///< Over the world, filling the screen; its world units are screen pixels.
    camera,  ///< In the world, filling the camera's view wherever that goes.
    world,   ///< In the world, where and as large as its object says.
  };
  friend auto EnumNames(Mode) { return std::array{"screen", "camera", "world"}; }

  Mode mode = Mode::screen;
  Vec2 referenceSize = kScreenSize;  ///< How many of its own units fill the screen.
  int sortingOrder = 0;

  /// The outermost canvas that `object` is on, if any.
  static Ref<Canvas> RootOf(const Object& object);

  void Declare(Members& members) override {
    OPTIONAL_FIELDS(mode, referenceSize, sortingOrder);
    HANDLERS(SetEnabled);
  }
  void Validate() const override { Require(referenceSize.y >= 1, "the canvas has no height"); }
  void Arrange() override;
  bool Place(Placement& placement) const override;

 protected:
  void Awake() override { Arrange(); }
  void OnEnable() override { Arrange(); }
};

/// Shows what is under it only inside its own upright rectangle.
class Mask : public Widget {
 public:
  bool Place(Placement& placement) const override;
};

}  // namespace engine
