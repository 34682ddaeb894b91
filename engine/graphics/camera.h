#pragma once

#include "engine/scene/component.h"

namespace engine {

/// What part of the world the screen shows.
struct View {
  Vec2 position{0};
  float orthographicSize = 5;  ///< Half the height.

  float PixelsPerUnit() const { return kScreenHeight / (2 * orthographicSize); }
  Rect Bounds() const { return Rect::Around(position, kScreenSize / PixelsPerUnit()); }
  Vec2 ScreenToWorld(Vec2 pixel) const { return Bounds().At(pixel / kScreenSize); }
  Vec2 WorldToScreen(Vec2 point) const { return (point - Bounds().min) * PixelsPerUnit(); }
};

/// Looks at the world from its object's position. A scene without one has the default view.
class Camera final : public Component {
 public:
  static constexpr Color kSky = Color::Bytes(0x8f, 0xd3, 0xff);

  float orthographicSize = 5;
  Color background = kSky;

  void Declare(Members& members) override { OPTIONAL_FIELDS(orthographicSize, background); }
  void Validate() const override { Require(orthographicSize > 0.01f, "the camera sees nothing"); }

 protected:
  void Awake() override;
};

}  // namespace engine
