#include "activities/sorting/common/free_spot.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

namespace activities {

using namespace engine;

namespace {

/// The boxes filed by the cells of a grid, each cell the size of the box being placed, so that a
/// spot is weighed against the few boxes near it and never against all of them.
class Filed {
 public:
  static constexpr int kMostCells = 64;  // Along each side.

  Filed(std::span<const Rect> boxes, const Rect& area, Vec2 cell)
      : boxes_(boxes),
        origin_(area.min),
        // Cells no smaller than a share of the area, so that there are never too many of them.
        cell_(glm::max(cell, area.Size() / float(kMostCells))),
        seen_(boxes.size(), -1) {
    cells_ = Cell(area.max) + 1;
    filed_.resize(static_cast<size_t>(cells_.x) * cells_.y);
    for (int box = 0; box < static_cast<int>(boxes.size()); ++box) {
      ForEachCell(boxes[box], [&](std::vector<int>& cell) { cell.push_back(box); });
    }
  }

  /// Calls `near` once with each box that may overlap `rect`.
  template <class Each>
  void Near(const Rect& rect, Each&& near) {
    ++query_;
    ForEachCell(rect, [&](const std::vector<int>& cell) {
      for (const int box : cell) {
        if (std::exchange(seen_[box], query_) != query_) near(boxes_[box]);
      }
    });
  }

 private:
  /// Within the grid or just outside it, even for a box of no size or a point beyond measure.
  glm::ivec2 Cell(Vec2 point) const {
    const Vec2 at = glm::floor((point - origin_) / cell_);
    const auto along = [](float at) {
      return std::isnan(at) ? 0 : static_cast<int>(std::clamp(at, -1.f, float(kMostCells)));
    };
    return {along(at.x), along(at.y)};
  }

  template <class Visit>
  void ForEachCell(const Rect& rect, Visit&& visit) {
    const glm::ivec2 from = glm::max(Cell(rect.min), 0), to = glm::min(Cell(rect.max), cells_ - 1);
    for (int y = from.y; y <= to.y; ++y) {
      for (int x = from.x; x <= to.x; ++x) visit(filed_[static_cast<size_t>(y) * cells_.x + x]);
    }
  }

  std::span<const Rect> boxes_;
  Vec2 origin_, cell_;
  glm::ivec2 cells_{0};
  std::vector<std::vector<int>> filed_;
  std::vector<int> seen_;  // The query in which each box was last met.
  int query_ = 0;
};

}  // namespace

Vec2 NearestFreeSpot(Vec2 wanted, Vec2 size, const Rect& allowed, std::span<const Rect> taken) {
  constexpr int kColumns = 60, kRows = 20;
  // A box placed anywhere in `allowed` lies within this.
  Filed filed(taken, allowed.Inset(-size), size);
  const auto cost = [&](Vec2 spot) {
    // Squared, so that many small overlaps are preferred to one box being buried.
    const Rect box = Rect::Around(spot, size);
    float covered = 0;
    filed.Near(box, [&](const Rect& other) {
      const Rect overlap = box.Intersect(other);
      const float area = overlap.Empty() ? 0 : overlap.Size().x * overlap.Size().y;
      covered += area * area;
    });
    return std::pair(covered, glm::distance(spot, wanted));
  };

  Vec2 best = allowed.Clamp(wanted);
  auto lowest = cost(best);
  for (int row = 0; row <= kRows; ++row) {
    for (int column = 0; column <= kColumns; ++column) {
      const Vec2 spot = allowed.At(Vec2(column, row) / Vec2(kColumns, kRows));
      if (const auto here = cost(spot); here < lowest)
        std::tie(best, lowest) = std::pair(spot, here);
    }
  }
  return best;
}

}  // namespace activities
