#pragma once

#include <span>

#include "engine/core/math.h"

namespace activities {

/// The point of `allowed` nearest to `wanted` at which a box of `size` covers none of `taken`, or
/// as little of them as it can when the room has run out.
engine::Vec2 NearestFreeSpot(engine::Vec2 wanted, engine::Vec2 size, const engine::Rect& allowed,
                             std::span<const engine::Rect> taken);

}  // namespace activities
