#pragma once

#include <deque>

#include "engine/graphics/widget.h"

namespace engine {

/// Sprays sprites from its object's rectangle. Lengths are in that object's units; a field of two
/// numbers is a range to draw from.
class ParticleSystem final : public Graphic {
 public:
  Sprite sprite;
  bool additive = false;
  bool playOnAwake = true;
  bool worldSpace = false;  ///< Particles stay behind when the object moves.
  float rate = 0;           ///< A second, while it plays.
  int burst = 0;            ///< At once, when it begins to play.
  float duration = 0;       ///< 0 plays until stopped.
  Vec2 lifetime{1}, speed{1}, spin{0};
  float direction = 90, spread = 360;  ///< Degrees; the spread is the whole width of the spray.
  Vec2 gravity{0};
  float startSize = 1;
  std::vector<float> sizeOverLifetime{1}, opacityOverLifetime{1, 1, 0};
  std::vector<Color> colors;  ///< Each particle takes one of these, or else `color`.

  void Play();
  /// Makes no more; those in the air live out their lives.
  void Stop() { playing_ = false; }
  void Clear() { particles_.clear(); }

  void Declare(Members& members) override {
    Graphic::Declare(members);
    FIELDS(sprite);
    OPTIONAL_FIELDS(additive, playOnAwake, worldSpace, rate, burst, duration, lifetime, speed, spin,
                    direction, spread, gravity, startSize, sizeOverLifetime, opacityOverLifetime,
                    colors);
    HANDLERS(Play, Stop);
  }
  void Validate() const override;
  void Draw(Painter& painter, const Placement& placement) override;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float angle, spin, size, age, lifetime;
    Color color;
  };
  void Emit(float count);

  std::vector<Particle> particles_;
  bool playing_ = false;
  float played_ = 0, owed_ = 0;
};

/// A line through `points`, which are world positions. The width is in world units too.
class LineRenderer : public Graphic {
 public:
  std::vector<Vec2> points;
  float width = 0.1f;
  bool worldSpace = true;  ///< Otherwise both are in its object's space, and move with it.

  void Declare(Members& members) override {
    Graphic::Declare(members);
    OPTIONAL_FIELDS(points, width, worldSpace);
  }
  void Draw(Painter& painter, const Placement& placement) override;
};

/// A tapering streak behind its object, over the last `time` seconds of its way.
class TrailRenderer final : public Graphic {
 public:
  float time = 0.5f;
  float width = 0.2f;  ///< In world units.

  void Clear() { way_.clear(); }

  void Declare(Members& members) override {
    Graphic::Declare(members);
    OPTIONAL_FIELDS(time, width);
  }
  void Draw(Painter& painter, const Placement& placement) override;

 protected:
  void LateUpdate() override;
  void OnDisable() override { Clear(); }

 private:
  std::deque<std::pair<Vec2, double>> way_;
};

}  // namespace engine
