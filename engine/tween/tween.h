// The tweens. Figures always come in the same order:
//
//   moves, scales, turns, colours   (target, duration)
//   punches                         (vector, duration, vibrato, elasticity)
//   shakes                          (duration, strength, vibrato, randomness, fadeOut)
//
// Vibrato is how many swings there are in all, each out and back; elasticity is how far a swing
// comes back past the rest position; randomness is how many degrees a shake strays from swinging
// straight back.
#pragma once

#include "engine/graphics/widget.h"
#include "engine/tween/tweener.h"
#include "engine/ui/image.h"

namespace engine::tween {

// In the world.
Tween& Move(Ref<Object> object, Vec2 to, float duration);
Tween& MoveX(Ref<Object> object, float to, float duration);
Tween& MoveY(Ref<Object> object, float to, float duration);

// From the parent's pivot.
Tween& MoveLocal(Ref<Object> object, Vec2 to, float duration);
Tween& MoveLocalX(Ref<Object> object, float to, float duration);
Tween& MoveLocalY(Ref<Object> object, float to, float duration);

// From the anchor.
Tween& MoveAnchored(Ref<Object> object, Vec2 to, float duration);
Tween& MoveAnchoredX(Ref<Object> object, float to, float duration);
Tween& MoveAnchoredY(Ref<Object> object, float to, float duration);
Tween& JumpAnchored(Ref<Object> object, Vec2 to, float height, int jumps, float duration);

Tween& Scale(Ref<Object> object, Vec2 to, float duration);
Tween& Scale(Ref<Object> object, float to, float duration);

enum class Turn {
  shortest,
  whole,  ///< Through all of the stated angle, so that a target of 360 makes a full turn.
};
Tween& Rotate(Ref<Object> object, Vec3 to, float duration, Turn turn = Turn::shortest);

Tween& Tint(Ref<Graphic> graphic, Color to, float duration);
Tween& Fill(Ref<Image> image, float to, float duration);

// Punches and shakes are offsets on top of the value: any number of them end exactly at rest.
Tween& PunchPosition(Ref<Object> object, Vec2 punch, float duration, int vibrato = 10,
                     float elasticity = 1);
Tween& PunchScale(Ref<Object> object, Vec2 punch, float duration, int vibrato = 10,
                  float elasticity = 1);
Tween& PunchRotation(Ref<Object> object, Vec3 punch, float duration, int vibrato = 10,
                     float elasticity = 1);
Tween& ShakePosition(Ref<Object> object, float duration, Vec2 strength, int vibrato = 10,
                     float randomness = 90, bool fadeOut = true);
Tween& ShakeScale(Ref<Object> object, float duration, Vec2 strength, int vibrato = 10,
                  float randomness = 90, bool fadeOut = true);
Tween& ShakeRotation(Ref<Object> object, float duration, Vec3 strength, int vibrato = 10,
                     float randomness = 90, bool fadeOut = true);

/// Ends the object's tweens where they are, without calling back.
void Kill(Ref<Object> object);

}  // namespace engine::tween
