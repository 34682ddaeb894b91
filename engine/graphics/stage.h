#pragma once

#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/widget.h"

namespace engine {

/// What is on screen, in the one order that both drawing and the finger go by: the world by
/// sorting order, depth and tree order, then the screen canvases.
class Stage {
 public:
  struct Item {
    Object* object;
    Graphic* graphic;  ///< Null for an object that only listens to the finger.
    Placement placement;
    bool catchesPointer;

    Rect Bounds() const { return graphic ? graphic->Bounds(placement) : placement.rect; }
    bool Covers(Vec2 pixel) const;
  };

  explicit Stage(Object& root) : root_(root) {}

  Ref<Camera> camera;
  View GetView() const;

  void Arrange();
  void Draw(DrawList& list) const;

  /// Back to front. The pointers in them hold until the tree next changes.
  std::vector<Item> Items() const;
  /// Everything that catches the finger at a screen point, front to back.
  std::vector<Ref<Object>> RaycastAll(Vec2 pixel) const;
  /// The front-most of `items` that catches the finger there, or null.
  static Ref<Object> Raycast(const std::vector<Item>& items, Vec2 pixel);

 private:
  Object& root_;
};

}  // namespace engine
