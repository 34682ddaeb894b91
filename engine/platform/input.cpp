#include "engine/platform/input.h"

namespace engine {

void Input::Feed(Touch::Kind kind, Vec2 position) {
  // A finger does not hover, and it comes down only once.
  if (fedDown_ == (kind == Touch::down)) return;
  fedDown_ = kind == Touch::down || kind == Touch::move;
  queued_.push_back({kind, kScreen.Clamp(position)});
}

void Input::FeedBack(bool down) {
  backDown_ = down;
  backUnseen_ |= down;
}

void Input::BeginFrame() {
  // A frame takes one touch at most, so that the game has answered one tap before the next comes.
  auto end = queued_.begin();
  while (end != queued_.end()) {
    const Touch& touch = *end++;
    position_ = touch.position;
    held_ = touch.kind == Touch::down || touch.kind == Touch::move;
    if (!held_) break;
  }
  touches_.assign(queued_.begin(), end);
  queued_.erase(queued_.begin(), end);
}

void Input::EndFrame(bool hadFixedStep) {
  typed_.clear();
  if (hadFixedStep) backUnseen_ = false;
}

}  // namespace engine
