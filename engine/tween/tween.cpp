/*
 * Builds the tweens that move, scale, turn, tint, fill and shake objects, and adds them to the
 * tweens of the object's app. The public functions mostly choose a property and pass it to a
 * helper: Slide for positions, Blend for single values, and Punch or Shake, which lay out stops
 * for Jolt. What is added is a function that makes the step: it reads the start value when it is
 * called, not when the tween is added, and the step it returns then writes the property for a
 * given t. Jolts add to a separate offset, so they leave the position, scale and rotation
 * themselves alone.
 */
#include "engine/tween/tween.h"

#include "engine/app.h"

namespace engine::tween {
namespace {

constexpr int kX = Tween::kX, kY = Tween::kY;

/// One of the three ways to say where an object is.
struct Coordinates {
  // Plain function pointers, to which the lambdas below convert because they capture nothing. That
  // lets the three be constexpr and be copied into a tween.
  Vec2 (*get)(const Object&);
  void (*set)(Object&, Vec2);
};
constexpr Coordinates kWorld{[](const Object& o) { return o.Position(); },
                             [](Object& o, Vec2 at) { o.SetPosition(at); }};
constexpr Coordinates kLocal{[](const Object& o) { return o.LocalPosition(); },
                             [](Object& o, Vec2 at) { o.SetLocalPosition(at); }};
constexpr Coordinates kAnchored{[](const Object& o) { return o.anchoredPosition; },
                                [](Object& o, Vec2 at) { o.anchoredPosition = at; }};

// Moves the object in a straight line to `to`, with `jumps` equal arcs of `jumpHeight` laid over
// it. Without jumps, `hop` stays 0 and the line is left as it is.
Tween& Slide(Ref<Object> object, Coordinates in, int axes, Vec2 to, float duration,
             float jumpHeight = 0, int jumps = 0) {
  return object->app.tweens.Add(object, axes, duration, [=] {
    return [=, from = in.get(*object)](float t, const Tween& tween) {
      const float hop = glm::fract(t * jumps);
      // The factor 4 makes each arc peak at exactly jumpHeight. With 2 jumps of height 10, t =
      // 0.25 gives hop 0.5 and adds 10, while t = 0.5 and t = 1 give hop 0 and add nothing, so the
      // last jump lands on `to`.
      Vec2 along = glm::mix(from, to, t) + Vec2(0, jumpHeight * 4 * hop * (1 - hop));
      if (tween.Snaps()) along = glm::round(along);
      // Read afresh at each step, so that an axis this tween does not own keeps whatever something
      // else has given it since the start.
      const Vec2 now = in.get(*object);
      in.set(*object,
             {tween.Owns(Tween::kX) ? along.x : now.x, tween.Owns(Tween::kY) ? along.y : now.y});
    };
  });
}

/// Blends the value that `field` finds, from whatever it is when the tween begins.
template <class Field, class T>
Tween& Blend(Ref<Object> object, Tween::Channel channel, Field field, T to, float duration) {
  // `field` must return a reference, since each step assigns through it. It is called again each
  // time instead of the reference being kept.
  return object->app.tweens.Add(object, channel, duration, [=] {
    return [=, from = field()](float t, const Tween&) {
      if constexpr (std::is_same_v<T, Color>) {
        field() = Mix(from, to, t);
      } else {
        field() = glm::mix(from, to, t);
      }
    };
  });
}

/// Swings from rest through `stops` and back to rest.
template <class Vector>
Tween& Jolt(Ref<Object> object, Vector Offset::*part, std::vector<Vector> stops, float duration) {
  // The rest at both ends is added here, so callers pass only the stops between. Even an empty
  // list leaves the two stops that the step below needs.
  stops.insert(stops.begin(), Vector(0));
  stops.emplace_back(0);
  const auto apply = [=](float t, const Tween&) {
    const float position = std::clamp(t, 0.f, 1.f) * (stops.size() - 1);
    // At t = 1 the position is the last stop itself, so the index is held one lower to keep `stop
    // + 1` in range. With 5 stops, t = 0.375 is position 1.5, halfway from stop 1 to stop 2, and t
    // = 1 is the end of the stretch from 3 to 4.
    const size_t stop = std::min<size_t>(position, stops.size() - 2);
    object->jolt.*part +=
        glm::mix(stops[stop], stops[stop + 1], glm::smoothstep(0.f, 1.f, position - stop));
  };
  // Nothing is read from the object at the start, so the same step serves whenever the tween
  // begins.
  return object->app.tweens.Add(object, Tween::kNone, duration, [=] { return apply; });
}

/// Each swing goes out and comes back, so it is two strokes.
int Strokes(int vibrato) { return 2 * std::clamp(vibrato, 1, 500); }

// Swings to and fro along `punch`, each stop smaller than a steady decline from full strength,
// with every second one reversed and scaled by `elasticity`. A vibrato of 2 makes 4 strokes and so
// 3 stops: at elasticity 0.5 they are 1, -0.375 and 0.5 times the punch. At elasticity 0 it
// returns to rest without passing it.
template <class Vector>
Tween& Punch(Ref<Object> object, Vector Offset::*part, Vector punch, float duration, int vibrato,
             float elasticity) {
  const int strokes = Strokes(vibrato);
  std::vector<Vector> stops;
  for (int i = 0; i + 1 < strokes; ++i) {
    const float left = 1 - static_cast<float>(i) / strokes;
    stops.push_back(punch * left * (i % 2 == 0 ? 1 : -std::clamp(elasticity, 0.f, 1.f)));
  }
  return Jolt(object, part, std::move(stops), duration);
}

// Draws its random stops when it is called, not when the tween begins, so the order of calls
// decides which numbers each shake gets from effectsRandom.
template <class Vector>
Tween& Shake(Ref<Object> object, Vector Offset::*part, float duration, Vector strength, int vibrato,
             float randomness, bool fadeOut) {
  Random& random = object->app.effectsRandom;
  const int strokes = Strokes(vibrato);
  std::vector<Vector> stops;
  float angle = random.Float(0, 360);
  for (int i = 0; i + 1 < strokes; ++i) {
    const float left = fadeOut ? 1 - static_cast<float>(i) / strokes : 1;
    // A Vec2 keeps only the direction's x and y. A Vec3 also takes the third part, which swaps
    // sign at each stop.
    stops.push_back(strength * Vector(Vec3(Direction(angle), i % 2 == 0 ? 1 : -1)) * left);
    // Each stop lies opposite the last, give or take `randomness` degrees: 0 shakes along one
    // line, and 30 turns by 150 to 210.
    angle += 180 + random.Float(-randomness, randomness);
  }
  return Jolt(object, part, std::move(stops), duration);
}

}  // namespace

Tween& Move(Ref<Object> object, Vec2 to, float duration) {
  return Slide(object, kWorld, kX | kY, to, duration);
}
// Vec2(to) fills both axes, but Slide writes only those that the tween owns, so the other number
// is not used.
Tween& MoveX(Ref<Object> object, float to, float duration) {
  return Slide(object, kWorld, kX, Vec2(to), duration);
}
Tween& MoveY(Ref<Object> object, float to, float duration) {
  return Slide(object, kWorld, kY, Vec2(to), duration);
}

Tween& MoveLocal(Ref<Object> object, Vec2 to, float duration) {
  return Slide(object, kLocal, kX | kY, to, duration);
}
Tween& MoveLocalX(Ref<Object> object, float to, float duration) {
  return Slide(object, kLocal, kX, Vec2(to), duration);
}
Tween& MoveLocalY(Ref<Object> object, float to, float duration) {
  return Slide(object, kLocal, kY, Vec2(to), duration);
}

Tween& MoveAnchored(Ref<Object> object, Vec2 to, float duration) {
  return Slide(object, kAnchored, kX | kY, to, duration);
}
Tween& MoveAnchoredX(Ref<Object> object, float to, float duration) {
  return Slide(object, kAnchored, kX, Vec2(to), duration);
}
Tween& MoveAnchoredY(Ref<Object> object, float to, float duration) {
  return Slide(object, kAnchored, kY, Vec2(to), duration);
}
// The same t drives the way along and the hops, so linear easing gives every jump an equal share
// of the time.
Tween& JumpAnchored(Ref<Object> object, Vec2 to, float height, int jumps, float duration) {
  return Slide(object, kAnchored, kX | kY, to, duration, height, jumps).With(Ease::linear);
}

// The lambda spells out its reference type because it would otherwise return a copy, and Blend
// would not reach the object's scale.
Tween& Scale(Ref<Object> object, Vec2 to, float duration) {
  return Blend(
      object, Tween::kScale, [=]() -> Vec2& { return object->scale; }, to, duration);
}
Tween& Scale(Ref<Object> object, float to, float duration) {
  return Scale(object, Vec2(to), duration);
}

// The start is first brought into 0 to 360 on each axis, so whole turns made earlier are not
// unwound. Unless `turn` is shortest, the difference is used as it is: from 0 to 720 makes two
// full turns.
Tween& Rotate(Ref<Object> object, Vec3 to, float duration, Turn turn) {
  return object->app.tweens.Add(object, Tween::kRotation, duration, [=] {
    const Vec3 from = glm::mod(object->rotation, 360.f);
    Vec3 by = to - from;
    // Brings each axis above -180 and up to 180. From 350 to 10 the difference is -340, which
    // becomes 180 - 160 = 20, a short turn forwards.
    if (turn == Turn::shortest) by = 180.f - glm::mod(180.f - by, 360.f);
    // The end is set outright, since from + by may be a whole turn away: the 350 + 20 above would
    // leave 370 instead of 10.
    return [=](float t, const Tween&) { object->rotation = t == 1 ? to : from + by * t; };
  });
}

// The graphic's object supplies the app and carries the tween, while the step writes the graphic's
// own color.
Tween& Tint(Ref<Graphic> graphic, Color to, float duration) {
  return Blend(
      graphic->object, Tween::kColor, [=]() -> Color& { return graphic->color; }, to, duration);
}

Tween& Fill(Ref<Image> image, float to, float duration) {
  return Blend(
      image->object, Tween::kFill, [=]() -> float& { return image->fillAmount; }, to, duration);
}

Tween& PunchPosition(Ref<Object> object, Vec2 punch, float duration, int vibrato,
                     float elasticity) {
  return Punch(object, &Offset::position, punch, duration, vibrato, elasticity);
}
Tween& PunchScale(Ref<Object> object, Vec2 punch, float duration, int vibrato, float elasticity) {
  return Punch(object, &Offset::scale, punch, duration, vibrato, elasticity);
}
Tween& PunchRotation(Ref<Object> object, Vec3 punch, float duration, int vibrato,
                     float elasticity) {
  return Punch(object, &Offset::rotation, punch, duration, vibrato, elasticity);
}

Tween& ShakePosition(Ref<Object> object, float duration, Vec2 strength, int vibrato,
                     float randomness, bool fadeOut) {
  return Shake(object, &Offset::position, duration, strength, vibrato, randomness, fadeOut);
}
Tween& ShakeScale(Ref<Object> object, float duration, Vec2 strength, int vibrato, float randomness,
                  bool fadeOut) {
  return Shake(object, &Offset::scale, duration, strength, vibrato, randomness, fadeOut);
}
// Here the strength has three parts: x and y follow the random direction, while z goes from side
// to side at full strength, less any fading.
Tween& ShakeRotation(Ref<Object> object, float duration, Vec3 strength, int vibrato,
                     float randomness, bool fadeOut) {
  return Shake(object, &Offset::rotation, duration, strength, vibrato, randomness, fadeOut);
}

void Kill(Ref<Object> object) { object->app.tweens.Kill(*object); }

}  // namespace engine::tween
