/*
 * Draws particles, lines and trails through a Painter. Update and LateUpdate change the stored
 * particles and trail points, and Draw only reads them. What is kept in world positions is painted
 * through PaintInWorld, which must come before the first shape.
 */
#include "engine/graphics/effects.h"

#include "engine/app.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

constexpr size_t kMaxParticles = 500;

/// The value `t` of the way along evenly spread keys.
float Sample(const std::vector<float>& keys, float t) {
  // Three keys at t = 0.25 give position 0.5, halfway between the first two. The list must have a
  // key, which Validate sees to.
  const float position = t * (keys.size() - 1);
  const size_t key = position;
  return std::lerp(keys[key], keys[std::min(key + 1, keys.size() - 1)], position - key);
}

/// Makes `painter` take world positions in place of `object`'s own.
void PaintInWorld(Painter& painter, const Object& object) {
  // World to object comes first, then object to screen. An object flattened by a zero scale has no
  // inverse, and the positions are then taken as its own.
  painter.toScreen = painter.toScreen * object.ToWorld().Inverse().value_or(Affine());
}

}  // namespace

REGISTER(ParticleSystem);
REGISTER(LineRenderer);
REGISTER(TrailRenderer);

void ParticleSystem::Validate() const {
  Require(!sizeOverLifetime.empty() && !opacityOverLifetime.empty(), "a curve needs a key");
  Require(lifetime.x > 0 && lifetime.y > 0, "particles need a lifetime");
}

void ParticleSystem::Play() {
  playing_ = true;
  played_ = 0;
  Emit(burst);
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

void ParticleSystem::Update() {
  const float delta = app().time.delta;
  const Vec2 pull = gravity * (worldSpace ? object->ToWorld().Scale().y : 1);
  for (Particle& particle : particles_) {
    particle.velocity += pull * delta;
    particle.position += particle.velocity * delta;
    particle.angle += particle.spin * delta;
    particle.age += delta;
  }
  // The dead go before Emit so that their places are free, and so that Draw never samples beyond a
  // curve's end.
  std::erase_if(particles_, [](const Particle& each) { return each.age >= each.lifetime; });

  // Particles already out live on after the emitting stops.
  if (!playing_) return;
  Emit(rate * delta);
  played_ += delta;
  if (duration > 0 && played_ >= duration) Stop();
}

void ParticleSystem::Emit(float count) {
  Random& random = app().effectsRandom;
  const auto within = [&](Vec2 range) { return random.Float(range.x, range.y); };
  const Affine space = worldSpace ? object->ToWorld() : Affine();
  // Fractions carry over: 30 a second at 60 frames owes 0.5 a frame, so one appears every second
  // frame. What finds no room is forgotten, not saved up.
  owed_ = std::min<float>(owed_ + count, kMaxParticles - particles_.size());
  for (; owed_ >= 1; --owed_) {
    particles_.push_back({
        .position = space(object->LocalRect().At({within({0, 1}), within({0, 1})})),
        .velocity =
            space.Vector(Direction(direction + spread * within({-0.5, 0.5})) * within(speed)),
        .angle = 0,
        .spin = within(spin),
        .size = space.Scale().y,
        .age = 0,
        .lifetime = within(lifetime),
        .color = colors.empty() ? color : random.Pick(colors),
    });
  }
}

void ParticleSystem::Draw(Painter& painter, const Placement&) {
  if (worldSpace) PaintInWorld(painter, *object);
  painter.additive = additive;
  const Affine toScreen = painter.toScreen;
  // The longer side becomes 1, so a 64 by 32 sprite is 1 by 0.5 before it is scaled.
  const Rect shape = Rect::Around({}, sprite->size / std::max(sprite->size.x, sprite->size.y));
  for (const Particle& particle : particles_) {
    const float t = particle.age / particle.lifetime;
    const float size = startSize * particle.size * Sample(sizeOverLifetime, t);
    painter.toScreen =
        toScreen * Affine::Compose(particle.position, {0, 0, particle.angle}, Vec2(size));
    painter.Draw(sprite, shape, particle.color.Faded(Sample(opacityOverLifetime, t)));
  }
}

void LineRenderer::Draw(Painter& painter, const Placement&) {
  if (worldSpace) PaintInWorld(painter, *object);
  // Each piece is a stroke of its own, so its round ends fill the bends.
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    painter.Stroke(std::span(points).subspan(i, 2), width, width, color, color);
  }
}

void TrailRenderer::LateUpdate() {
  const double now = app().time.now;
  while (!way_.empty() && way_.front().second < now - time) way_.pop_front();
  const Vec2 here = object->Position();
  // Small moves add no point, which keeps the list short: a width of 8 needs a move of more than
  // 2. A lone point draws nothing.
  if (way_.empty() || glm::distance(here, way_.back().first) > width / 4)
    way_.emplace_back(here, now);
}

void TrailRenderer::Draw(Painter& painter, const Placement&) {
  std::vector<Vec2> points;
  for (const auto& passed : way_) points.push_back(passed.first);
  PaintInWorld(painter, *object);
  // The oldest point comes first, so the band swells from nothing to full width at the newest.
  painter.Stroke(points, 0, width, color.Faded(0), color);
}

}  // namespace engine
