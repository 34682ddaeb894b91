#pragma once

#include "engine/graphics/widget.h"

namespace engine {

/// Shows a sprite in its object's rectangle, on a canvas or in the world. An object with no size
/// shows it at its natural size. With no sprite nothing is seen.
class Image : public Graphic {
 public:
  enum class Fill { left, right, bottom, top, clockwise };
  friend auto EnumNames(Fill) { return std::array{"left", "right", "bottom", "top", "clockwise"}; }

  Sprite sprite;
  /// Fills the rectangle whatever its shape, as a sprite with borders always does. Otherwise the
  /// picture keeps its proportions.
  bool stretch = false;
  float borderScale = 1;
  bool additive = false;
  float fillAmount = 1;  ///< How much of it is shown, starting from `fillFrom`.
  Fill fillFrom = Fill::left;

  void Declare(Members& members) override {
    Graphic::Declare(members);
    OPTIONAL_FIELDS(sprite, stretch, borderScale, additive, fillAmount, fillFrom);
  }
  void Draw(Painter& painter, const Placement& placement) override;
  Rect Bounds(const Placement& placement) const override;

 private:
  float UnitsPerPixel(const Placement& placement) const;
  void DrawSector(Painter& painter, const Rect& rect) const;
};

/// An unseen rectangle that catches the finger: an input lock or a drop area.
class HitArea final : public Graphic {
 public:
  HitArea() { raycastTarget = true; }
  void Draw(Painter&, const Placement&) override {}
};

}  // namespace engine
