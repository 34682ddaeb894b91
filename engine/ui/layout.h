#pragma once

#include <functional>

#include "engine/graphics/widget.h"

namespace engine {

/// Lines up its object's active children, from left to right (or right to left) and from the top
/// down.
class Layout final : public Widget {
 public:
  enum class Flow { row, column, wrap };
  friend auto EnumNames(Flow) { return std::array{"row", "column", "wrap"}; }

  /// What to do about children that take more room than there is.
  enum class Fit {
    none,
    shrink,  ///< Scales its own object down, so give it an object that shows nothing itself.
    grow,    ///< Takes their width as a row and their height otherwise, to be scrolled.
  };
  friend auto EnumNames(Fit) { return std::array{"none", "shrink", "grow"}; }

  Flow flow = Flow::row;
  Fit fit = Fit::none;
  int columns = 0;  ///< When wrapping: children to a line, or 0 for as many as fit.
  Vec2 spacing{0};
  Vec2 padding{0};
  Vec2 cell{0};      ///< The size given to every child, unless it is zero.
  Vec2 align{0.5f};  ///< Where spare room leaves them: (0, 1) is the top left.
  /// Each line runs from the right, as a sentence in Urdu does, and `align` is mirrored with it.
  bool rightToLeft = false;
  /// Set by code, for children that are the words of a sentence in reading order: the word that
  /// each shows. Each line then stands as a text layout sets it, under Unicode's bidirectional
  /// rules, so that a Latin phrase in an Urdu sentence keeps its own order.
  std::function<std::string(const Object&)> wordOf;

  void Declare(Members& members) override {
    OPTIONAL_FIELDS(flow, fit, columns, spacing, padding, cell, align, rightToLeft);
  }
  /// Runs by itself before each frame is drawn; call it to have the positions sooner.
  void Arrange() override;

 private:
  struct Line {
    std::vector<Object*> children;
    Vec2 size{0};
  };
  std::vector<Line> BreakLines(float width) const;
  Vec2 Measure(const std::vector<Line>& lines) const;
  /// A line's children as they stand, from the left.
  std::vector<Object*> FromLeft(const Line& line) const;
};

/// Keeps its object as large as fits in its parent at the given width over height.
class AspectRatioFitter final : public Widget {
 public:
  float aspectRatio = 1;

  void Declare(Members& members) override { OPTIONAL_FIELDS(aspectRatio); }
  void Validate() const override { Require(aspectRatio > 0, "the ratio must be positive"); }
  void Arrange() override;
};

}  // namespace engine
