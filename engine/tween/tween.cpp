#include "engine/tween/tween.h"

#include "engine/app.h"
#include "engine/ui/pointer.h"

namespace engine::tween {
namespace {

constexpr int kX = Tween::kX, kY = Tween::kY;

/// One of the three ways to say where an object is.
struct Coordinates {
  Vec2 (*get)(const Object&);
  void (*set)(Object&, Vec2);
  bool world = false;  ///< Or in its parent's space.
};
constexpr Coordinates kWorld{[](const Object& o) { return o.Position(); },
                             [](Object& o, Vec2 at) { o.SetPosition(at); }, true};
constexpr Coordinates kLocal{[](const Object& o) { return o.LocalPosition(); },
                             [](Object& o, Vec2 at) { o.SetLocalPosition(at); }};
constexpr Coordinates kAnchored{[](const Object& o) { return o.anchoredPosition; },
                                [](Object& o, Vec2 at) { o.anchoredPosition = at; }};

/// How many pixels of the screen a unit spans in the world, or in `object`'s parent's space.
float PixelsPerUnit(const Object& object, bool world) {
  const Ref<Object> parent = object.Parent();
  const auto into = [&](Vec2 pixel) {
    const Vec2 at = ScreenToWorld(object, pixel);
    return world || !parent ? at : parent->ToWorld().Inverse().value_or(Affine())(at);
  };
  const float units = glm::distance(into({0, 0}), into({100, 0})) / 100;
  return units > 0 ? 1 / units : 0;
}

/// A change that shows by less than this, in pixels, goes unseen.
constexpr float kSeen = 1;
/// How far past its size a control may grow on its way in and still be settling, not growing.
constexpr float kOvershoot = 1.15f;
/// Likewise for opacity, which a child sees change by a fiftieth.
constexpr float kSeenFade = 0.02f;

/// How many pixels `object` would grow or shrink by, were its scale to change by `by`. Something
/// without a size of its own, such as a sprite in the world, is taken to be a hundred pixels.
float Growth(const Object& object, Vec2 by) {
  const Vec2 size = object.LocalRect().Size();
  if (size.x <= 0 || size.y <= 0) return std::max(by.x, by.y) * 100;
  return std::max(by.x * size.x, by.y * size.y) * PixelsPerUnit(object, false);
}

Tween& Slide(Ref<Object> object, Coordinates in, int axes, Vec2 to, float duration,
             float jumpHeight = 0, int jumps = 0) {
  return object->app.tweens
      .Add(object, axes, duration,
           [=] {
             return [=, from = in.get(*object)](float t, const Tween& tween) {
               const float hop = glm::fract(t * jumps);
               Vec2 along = glm::mix(from, to, t) + Vec2(0, jumpHeight * 4 * hop * (1 - hop));
               if (tween.Snaps()) along = glm::round(along);
               const Vec2 now = in.get(*object);
               in.set(*object, {tween.Owns(Tween::kX) ? along.x : now.x,
                                tween.Owns(Tween::kY) ? along.y : now.y});
             };
           })
      .Arrives([=] {
        const Vec2 left = (to - in.get(*object)) * Vec2(axes & kX ? 1 : 0, axes & kY ? 1 : 0);
        return glm::length(left) * PixelsPerUnit(*object, in.world) > kSeen;
      });
}

/// Blends the value that `field` finds, from whatever it is when the tween begins.
template <class Field, class T>
Tween& Blend(Ref<Object> object, Tween::Channel channel, Field field, T to, float duration) {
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
  stops.insert(stops.begin(), Vector(0));
  stops.emplace_back(0);
  const auto apply = [=](float t, const Tween&) {
    const float position = std::clamp(t, 0.f, 1.f) * (stops.size() - 1);
    const size_t stop = std::min<size_t>(position, stops.size() - 2);
    object->jolt.*part +=
        glm::mix(stops[stop], stops[stop + 1], glm::smoothstep(0.f, 1.f, position - stop));
  };
  return object->app.tweens.Add(object, Tween::kNone, duration, [=] { return apply; });
}

int Swings(float duration, int vibrato) { return std::clamp(duration * vibrato, 2.f, 1000.f); }

template <class Vector>
Tween& Punch(Ref<Object> object, Vector Offset::*part, Vector punch, float duration, int vibrato,
             float elasticity) {
  const int swings = Swings(duration, vibrato);
  std::vector<Vector> stops;
  for (int i = 0; i + 1 < swings; ++i) {
    const float left = 1 - static_cast<float>(i) / swings;
    stops.push_back(punch * left * (i % 2 == 0 ? 1 : -std::clamp(elasticity, 0.f, 1.f)));
  }
  return Jolt(object, part, std::move(stops), duration);
}

template <class Vector>
Tween& Shake(Ref<Object> object, Vector Offset::*part, float duration, Vector strength, int vibrato,
             float randomness, bool fadeOut) {
  Random& random = object->app.effectsRandom;
  const int swings = Swings(duration, vibrato);
  std::vector<Vector> stops;
  float angle = random.Float(0, 360);
  for (int i = 0; i + 1 < swings; ++i) {
    const float left = fadeOut ? 1 - static_cast<float>(i) / swings : 1;
    stops.push_back(strength * Vector(Vec3(Direction(angle), i % 2 == 0 ? 1 : -1)) * left);
    angle += 180 + random.Float(-randomness, randomness);
  }
  return Jolt(object, part, std::move(stops), duration);
}

}  // namespace

Tween& Move(Ref<Object> object, Vec2 to, float duration) {
  return Slide(object, kWorld, kX | kY, to, duration);
}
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
Tween& JumpAnchored(Ref<Object> object, Vec2 to, float height, int jumps, float duration) {
  return Slide(object, kAnchored, kX | kY, to, duration, height, jumps).With(Ease::linear);
}

Tween& Scale(Ref<Object> object, Vec2 to, float duration) {
  return Blend(
             object, Tween::kScale, [=]() -> Vec2& { return object->scale; }, to, duration)
      .Arrives([=] {
        // Settling back to its size from a little past it, it stands ready to a child's eye.
        const bool settling = glm::all(glm::greaterThanEqual(object->scale, to)) &&
                              glm::all(glm::lessThanEqual(object->scale, to * kOvershoot));
        return !settling && Growth(*object, glm::abs(to - object->scale)) > kSeen;
      });
}
Tween& Scale(Ref<Object> object, float to, float duration) {
  return Scale(object, Vec2(to), duration);
}

Tween& Rotate(Ref<Object> object, Vec3 to, float duration, Turn turn) {
  return object->app.tweens
      .Add(object, Tween::kRotation, duration,
           [=] {
             const Vec3 from = glm::mod(object->rotation, 360.f);
             Vec3 by = to - from;
             if (turn == Turn::shortest) by = 180.f - glm::mod(180.f - by, 360.f);
             return [=](float t, const Tween&) { object->rotation = t == 1 ? to : from + by * t; };
           })
      .Arrives([=] {
        // A turn about x or y shows as a change of width or height; one in the plane of the
        // screen, about the pivot, leaves a control where it is.
        const Vec2 shown = Vec2(std::cos(glm::radians(object->rotation.y)),
                                std::cos(glm::radians(object->rotation.x))),
                   will = Vec2(std::cos(glm::radians(to.y)), std::cos(glm::radians(to.x)));
        return Growth(*object, glm::abs(will - shown)) > kSeen;
      });
}

Tween& Tint(Ref<Graphic> graphic, Color to, float duration) {
  return Blend(
             graphic->object, Tween::kColor, [=]() -> Color& { return graphic->color; }, to,
             duration)
      .Arrives([=] { return graphic && to.a - graphic->color.a > kSeenFade; });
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
Tween& ShakeRotation(Ref<Object> object, float duration, Vec3 strength, int vibrato,
                     float randomness, bool fadeOut) {
  return Shake(object, &Offset::rotation, duration, strength, vibrato, randomness, fadeOut);
}

void Kill(Ref<Object> object) { object->app.tweens.Kill(*object); }

}  // namespace engine::tween
