#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/scene/component.h"

namespace engine {

/// How an object and its descendants come to the screen.
struct Placement {
  enum class Space { world, worldCanvas, screenCanvas };

  Affine toScreen{};
  Rect rect{};  ///< The object's own, in its own space.
  Rect clip = kScreen;
  float opacity = 1;
  float reach = 1;  ///< How much larger than it looks it is to the finger.
  Space space = Space::world;
  int sortingOrder = 0;
  float depth = 0;
};

/// A component with a say in where things are or how they are shown.
class Widget : public Component {
 public:
  /// Positions objects, children first, just before the frame is drawn.
  virtual void Arrange() {}
  /// Adjusts how this object and all under it are shown; false hides them. Unlike the other
  /// hooks, it is called on a disabled widget too.
  virtual bool Place(Placement& /*placement*/) const { return true; }

  Widget* AsWidget() final { return this; }
};

/// A widget that is seen.
class Graphic : public Widget {
 public:
  Color color;
  /// Catches the finger, though nothing on its object listens: a cover or a drop area.
  bool raycastTarget = false;
  /// Outside a canvas, higher orders are drawn later. Inside one, tree order decides.
  int sortingOrder = 0;

  void Declare(Members& members) override { OPTIONAL_FIELDS(color, raycastTarget, sortingOrder); }
  virtual void Draw(Painter& painter, const Placement& placement) = 0;
  /// What it covers, in its object's space.
  virtual Rect Bounds(const Placement& placement) const { return placement.rect; }

  Graphic* AsGraphic() final { return this; }
};

}  // namespace engine
