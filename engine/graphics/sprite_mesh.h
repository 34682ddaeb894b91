#pragma once

#include "engine/graphics/widget.h"

namespace engine {

/// A sprite, stretched over its object's rectangle, that bends with a skeleton. The bones are
/// objects under it, placed as the picture is drawn and posed by an `Animator`. Each carries the
/// part of the picture that its rectangle covers; what lies between bones is shared among them.
class SpriteMesh final : public Graphic {
 public:
  Sprite sprite;
  std::vector<Ref<Object>> bones;
  int columns = 12, rows = 20;  ///< Of the mesh; more cells bend more smoothly.

  void Declare(Members& members) override {
    Graphic::Declare(members);
    FIELDS(sprite, bones);
    OPTIONAL_FIELDS(columns, rows);
  }
  void Validate() const override;
  void Draw(Painter& painter, const Placement& placement) override;

 private:
  /// Weighs each point of the mesh by how near the bones at rest are.
  void Bind(const Rect& rect);

  std::vector<Vec2> uvs_;       // Row by row, from the bottom left.
  std::vector<float> weights_;  // For each point, one for each bone.
};

}  // namespace engine
