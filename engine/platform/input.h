#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// The one finger and the few keys, as this frame sees them.
class Input {
 public:
  struct Touch {
    /// `lost` lifts the finger without meaning a click.
    enum Kind { down, move, up, lost } kind;
    Vec2 position;
  };

  /// Where the finger is, or last was, in screen pixels.
  Vec2 Position() const { return position_; }
  bool Held() const { return held_ || Pressed(); }
  /// In this frame. A quick tap is both.
  bool Pressed() const { return Has(Touch::down); }
  bool Released() const { return Has(Touch::up) || Has(Touch::lost); }
  const std::vector<Touch>& Touches() const { return touches_; }

  /// True for at least one fixed step and one frame, however briefly the key was down.
  bool BackHeld() const { return backDown_ || backUnseen_; }
  /// The up and down arrow keys: 1, -1 or 0.
  float VerticalAxis() const { return vertical_; }
  /// What was typed in this frame; '\b' is Backspace and '\n' is Enter.
  const std::string& Typed() const { return typed_; }

  // --- For the platform and the frame loop.

  void Feed(Touch::Kind kind, Vec2 position);
  void FeedBack(bool down);
  void FeedVertical(float axis) { vertical_ = axis; }
  void FeedTyped(const std::string& text) { typed_ += text; }
  void BeginFrame();
  void EndFrame(bool hadFixedStep);

 private:
  bool Has(Touch::Kind kind) const { return std::ranges::count(touches_, kind, &Touch::kind) > 0; }

  std::vector<Touch> queued_, touches_;
  Vec2 position_{0};
  bool fedDown_ = false, held_ = false;
  bool backDown_ = false, backUnseen_ = false;
  float vertical_ = 0;
  std::string typed_;
};

}  // namespace engine
