/*
 * Bends a picture by skinning a grid of points to bones. The first draw that has a sprite and a
 * rectangle with area weighs the points against the bones at rest. Every draw then blends the
 * bones' moves by those weights and passes the cells on as triangles.
 */
#include "engine/graphics/sprite_mesh.h"

#include <numeric>

#include "engine/scene/registry.h"

namespace engine {
namespace {

constexpr int kMostCells = 64;

/// From a bone's space to its mesh's.
Affine ToMesh(const Object& bone, const Object& mesh, bool posed) {
  // The recursion ends only on reaching the mesh, so each bone must lie under it; Validate sees to
  // that.
  if (&bone == &mesh) return {};
  const Offset pose = posed ? bone.pose : Offset();
  return ToMesh(*bone.Parent(), mesh, posed) * Affine::Compose(bone.LocalPosition() + pose.position,
                                                               bone.rotation + pose.rotation,
                                                               bone.scale * (1.f + pose.scale));
}

Affine FromMeshAtRest(const Object& bone, const Object& mesh) {
  // A bone scaled to nothing has no inverse, and the identity stands in.
  return ToMesh(bone, mesh, false).Inverse().value_or(Affine());
}

}  // namespace

REGISTER(SpriteMesh);

void SpriteMesh::Validate() const {
  Require(std::min(columns, rows) >= 1 && std::max(columns, rows) <= kMostCells,
          "a mesh has 1 to 64 cells each way");
  for (const auto& bone : bones) Require(bone->IsWithin(*object), "a bone must be under its mesh");
}

void SpriteMesh::Bind(const Rect& rect) {
  const float cell = rect.Size().x / columns;
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const Vec2 uv = uvs_.emplace_back(Vec2(column, row) / Vec2(columns, rows));
      for (const auto& bone : bones) {
        const Vec2 point = FromMeshAtRest(*bone, *object)(rect.At(uv));
        // Inside a bone's rectangle the distance is 0 and the raw weight 1; one cell away it is
        // 2^-6, about 0.016.
        const float cellsAway = glm::distance(point, bone->LocalRect().Clamp(point)) / cell;
        // So steep that a limb leaves what is merely beside it alone.
        weights_.push_back(std::pow(1 + cellsAway, -6.f));
      }
      const auto own = std::span(weights_).last(bones.size());
      const float sum = std::accumulate(own.begin(), own.end(), 0.f);
      // The weights of a point add up to 1, or the picture would shrink towards the origin. If all
      // of them underflow to 0, the bones share it equally.
      for (float& weight : own) weight = sum > 0 ? weight / sum : 1.f / own.size();
    }
  }
}

void SpriteMesh::Draw(Painter& painter, const Placement& placement) {
  const Rect& rect = placement.rect;
  if (!sprite || rect.Empty()) return;
  if (uvs_.empty()) Bind(rect);

  std::vector<Affine> moves;
  for (const auto& bone : bones) {
    // Undoes the placing at rest, then applies the posed one, so an unposed bone moves nothing.
    moves.push_back(ToMesh(*bone, *object, true) * FromMeshAtRest(*bone, *object));
  }
  std::vector<Painter::Corner> points;
  points.reserve(uvs_.size());
  // One iterator runs through all the weights, so points and bones must come in the order in which
  // Bind stored them.
  for (auto weight = weights_.begin(); const Vec2 uv : uvs_) {
    Vec2 position{0};
    for (const Affine& move : moves) position += move(rect.At(uv)) * *weight++;
    points.push_back({position, uv, color});
  }

  std::vector<Painter::Corner> corners;
  corners.reserve(6 * columns * rows);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // With 12 columns, row 1, column 2 has low = 15 and high = 28.
      const int low = row * (columns + 1) + column, high = low + columns + 1;
      for (int i : {high, high + 1, low + 1, high, low + 1, low}) corners.push_back(points[i]);
    }
  }
  painter.Triangles(corners, sprite->picture, rect.Size().x / sprite->picture->Size().x);
}

}  // namespace engine
