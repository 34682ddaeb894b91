#include "engine/app.h"
#include "engine/physics/world.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

/// Box2D cannot make a shape finer or vaster than these.
constexpr float kFinest = 0.01f, kVastest = 1e5f;

// Loose enough that rounding in the transforms does not rebuild the fixtures at each Sync.
bool Near(Vec2 a, Vec2 b) { return glm::distance(a, b) < kFinest / 2; }

bool HasArea(const std::vector<Vec2>& corners) {
  for (size_t i = 2; i < corners.size(); ++i) {
    const Vec2 a = corners[1] - corners[0], b = corners[i] - corners[0];
    const float longest = std::max({glm::length(a), glm::length(b), glm::distance(a, b)});
    // The cross product over the longest side is the triangle's height. Corners (0, 0), (1, 0) and
    // (0.5, 0.005) have a height of 0.005 and count as flat.
    if (std::abs(a.x * b.y - a.y * b.x) > kFinest * longest) return true;
  }
  return false;
}

}  // namespace

REGISTER(BoxCollider);
REGISTER(CircleCollider);
REGISTER(PolygonCollider);
REGISTER(EdgeCollider);

Collider::~Collider() { Release(); }

void Collider::Awake() {
  Physics::World& world = app().physics.GetWorld();
  serial_ = ++world.lastSerial;
  world.colliders.emplace_back(this);
}

void Collider::Sync() {
  if (!Running()) return;
  // The object, not the native body: an interpolated body is shown a little behind itself.
  const Ref<Rigidbody> body = Body();
  const Object& carrier = body ? *body->object : *object;
  const Vec2 position = carrier.Position();
  const float angle = carrier.Angle();
  // Negated so that NaN, which fails every comparison, also ends here.
  if (!(glm::length(position) + std::abs(angle) < 1e9f)) return Release();
  // Bodies have no scale, so the object's scale goes into the points. With the body at (1, 0) and
  // this object at (3, 0) and scale 2, the point (0.5, 0) becomes (3, 0). A carrier's pose at
  // scale 1 can always be inverted.
  const Affine toBody =
      *Affine::Compose(position, {0, 0, angle}, Vec2(1)).Inverse() * object->ToWorld();

  Outline outline = GetOutline();
  for (Vec2& point : outline.points) point = toBody(point + offset);
  // A circle cannot become an ellipse, so the larger scale wins: radius 0.5 under a scale of (2,
  // 1) becomes 1.
  outline.radius *= std::max(toBody.Scale().x, toBody.Scale().y);

  if (fixtures_.empty() || body != body_ || object->layer != builtLayer_ ||
      !Near({outline.radius, 0}, {built_.radius, 0}) ||
      !std::ranges::equal(outline.points, built_.points, Near)) {
    // Comes before `body_` changes, so that the old body is marked to be weighed without this
    // shape.
    Release();
    body_ = body;
    built_ = std::move(outline);
    builtLayer_ = object->layer;
    const b2BodyDef still;
    if (!body) standIn_ = app().physics.GetWorld().native.CreateBody(&still);
    Build(body ? body->Native() : *standIn_);
  }

  if (standIn_ && (FromNative(standIn_->GetPosition()) != position ||
                   standIn_->GetAngle() != glm::radians(angle))) {
    standIn_->SetTransform(ToNative(position), glm::radians(angle));
  }
  for (b2Fixture* fixture : fixtures_) fixture->SetSensor(isTrigger);
}

void Collider::Build(b2Body& body) {
  const auto& points = built_.points;
  const auto sane = [](Vec2 point) { return glm::length(point) < kVastest; };
  // A single bad point rejects the whole shape; the negated test catches a NaN radius too.
  if (!std::ranges::all_of(points, sane) || !(built_.radius < kVastest)) return;

  const auto add = [&](const b2Shape& shape) {
    b2FixtureDef definition;
    definition.shape = &shape;
    // Only how the mass is spread matters here, as Weigh scales the total to the body's `mass`.
    definition.density = 1;
    definition.friction = friction;
    definition.restitution = bounciness;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    fixtures_.push_back(body.CreateFixture(&definition));
    if (body_) body_->reshaped_ = true;
  };

  if (built_.kind == Outline::Kind::circle && built_.radius > kFinest) {
    b2CircleShape circle;
    circle.m_p = ToNative(points.front());
    circle.m_radius = built_.radius;
    add(circle);
  } else if (built_.kind == Outline::Kind::polygon && HasArea(points)) {
    std::vector<b2Vec2> corners;
    for (const Vec2 point : points) corners.push_back(ToNative(point));
    b2PolygonShape polygon;
    polygon.Set(corners.data(), corners.size());
    add(polygon);
  } else if (built_.kind == Outline::Kind::chain) {
    // Four points make three edges. A piece too short for Box2D is left out and the others stay.
    for (size_t i = 1; i < points.size(); ++i) {
      b2EdgeShape edge;
      edge.SetTwoSided(ToNative(points[i - 1]), ToNative(points[i]));
      if (!Near(points[i - 1], points[i])) add(edge);
    }
  }
}

void Collider::Release() {
  for (b2Fixture* fixture : std::exchange(fixtures_, {}))
    fixture->GetBody()->DestroyFixture(fixture);
  if (body_) body_->reshaped_ = true;
  if (standIn_) standIn_->GetWorld()->DestroyBody(standIn_);
  standIn_ = nullptr;
}

Collider::Outline BoxCollider::GetOutline() const {
  // Only a size of zero both ways takes the object's rectangle.
  const Rect box = size == Vec2(0) ? object->LocalRect() : Rect::Around({}, size);
  return {Outline::Kind::polygon, {box.min, box.At({1, 0}), box.max, box.At({0, 1})}};
}

void PolygonCollider::Validate() const {
  Collider::Validate();
  Require(points.size() >= 3 && points.size() <= b2_maxPolygonVertices,
          "a polygon has 3 to 8 corners");
}

}  // namespace engine
