/*
 * Runs the Box2D world alongside the scene and turns its contacts into calls on components. A step
 * syncs bodies, colliders and joints, simulates, shows the new poses on the objects and breaks
 * strained joints. Only then does it compare the touching pairs with those of the step before, to
 * deliver exits, enters and stays. Ray and point queries sync first too, so they see what code has
 * just moved.
 */
#include "engine/physics/world.h"

namespace engine {
namespace {

using Hook = void (ContactListener::*)(const Contact&);

void Tell(const Ref<Object>& object, Hook hook, const Contact& contact) {
  // A handler may add or remove components or destroy either object, so the index, the size and
  // both references are checked again each round. An iterator would not survive that.
  for (size_t i = 0; object && contact.other && i < object->Components().size(); ++i) {
    Component& component = *object->Components()[i];
    auto* listener = dynamic_cast<ContactListener*>(&component);
    if (!listener || !component.Running()) continue;
    Guarded(component.TypeName(), [&] { (listener->*hook)(contact); });
  }
}

void TellSide(const Ref<Collider>& own, const Ref<Collider>& other, Hook hook) {
  if (!own || !other) return;
  // Taken before any handler runs, since the first Tell may destroy the collider that leads to
  // them.
  const Ref<Object> object = own->object;
  const Ref<Rigidbody> body = own->Body();
  const Contact contact{other, other->object};
  Tell(object, hook, contact);
  // A collider on its body's own object would otherwise be told twice.
  if (body && body->object != object) Tell(body->object, hook, contact);
}

void TellBoth(const Physics::World::Touch& touch, Hook hook) {
  TellSide(touch.a, touch.b, hook);
  TellSide(touch.b, touch.a, hook);
}

}  // namespace

Physics::World::World() {
  native.SetContactListener(this);
  native.SetContactFilter(this);
  native.SetDestructionListener(this);
  native.SetAllowSleeping(false);  // Code moves the ground from under things; worlds are small.
  const b2BodyDef still;
  // A default definition makes a static body, and with no fixtures it never touches anything.
  ground = native.CreateBody(&still);
}

void Physics::World::Sync() {
  const auto gone = [](const auto& ref) { return !ref; };
  // Dead references go first, as the loops below dereference without a check. Joints come last,
  // because creating one needs both native bodies, and a wheel's spring their masses.
  std::erase_if(bodies, gone);
  std::erase_if(colliders, gone);
  std::erase_if(joints, gone);
  for (const auto& body : bodies) body->Native();
  for (const auto& collider : colliders) collider->Sync();
  for (const auto& body : bodies) body->Weigh();
  for (const auto& joint : joints) joint->Sync();
}

void Physics::World::Step(float seconds) {
  // With no bodies left, pairs from the last step still need one more Deliver to be let go.
  if (bodies.empty() && touching.empty()) return;
  Sync();
  for (const auto& body : bodies) body->previous_ = body->NativePose();
  native.Step(seconds, 10, 4);
  // In the order they woke, which is parents first: moving one carries its children along.
  for (const auto& body : bodies) body->Show(1);
  for (const auto& joint : joints) {
    if (joint) joint->BreakIfStrained(seconds);
  }

  // A bounce can begin and end inside one step, and still counts.
  Touches now = std::exchange(begun, {});
  // A pair both begun and still touching keeps one entry. One that has already parted gets its
  // Enter now and, unless it touches again, its Exit after the next step.
  for (b2Contact* contact = native.GetContactList(); contact; contact = contact->GetNext()) {
    if (contact->IsTouching()) Note(*contact, now);
  }
  Deliver(now);
}

void Physics::World::Interpolate(float fraction) {
  // Two passes: showing a body carries those under it along, which is not a move made by code.
  for (const auto& body : bodies) {
    if (body && body->interpolate) body->Native();
  }
  for (const auto& body : bodies) {
    if (body && body->interpolate) body->Show(fraction);
  }
}

void Physics::World::Note(b2Contact& contact, Touches& into) {
  Collider &a = ColliderOf(contact.GetFixtureA()), &b = ColliderOf(contact.GetFixtureB());
  // The smaller serial comes first, so (7, 3) and (3, 7) are one key, and several touching
  // fixtures of the same two colliders count as one touch.
  into[std::minmax(a.serial_, b.serial_)] = {&a, &b, a.isTrigger || b.isTrigger};
}

void Physics::World::Deliver(const Touches& now) {
  using L = ContactListener;
  // Both loops walk maps that no handler can reach. Exits use the touch as recorded last time, so
  // a pair that entered as a trigger also leaves as one.
  const Touches before = std::exchange(touching, now);
  for (const auto& [pair, touch] : before) {
    if (!now.contains(pair))
      TellBoth(touch, touch.trigger ? &L::OnTriggerExit : &L::OnCollisionExit);
  }
  for (const auto& [pair, touch] : now) {
    // An earlier handler may have taken one of the two out of the game.
    if (!touch.a || !touch.b || !touch.a->Running() || !touch.b->Running()) continue;
    if (!before.contains(pair)) {
      TellBoth(touch, touch.trigger ? &L::OnTriggerEnter : &L::OnCollisionEnter);
    } else if (!touch.trigger) {
      TellBoth(touch, &L::OnCollisionStay);
    }
  }
}

bool Physics::World::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  // The order within a pair must match IgnoreLayers, which stores (9, 0) as (0, 9).
  return !ignoredLayers.contains(std::minmax(ColliderOf(a).builtLayer_, ColliderOf(b).builtLayer_));
}

void Physics::World::SayGoodbye(b2Joint* joint) {
  // Box2D is destroying the joint with one of its bodies. Without this, Release would destroy it a
  // second time.
  reinterpret_cast<Joint*>(joint->GetUserData().pointer)->joint_ = nullptr;
}

void Physics::World::SayGoodbye(b2Fixture* fixture) { ColliderOf(fixture).fixtures_.clear(); }

Physics::Physics() : world_(std::make_unique<World>()) {}
Physics::~Physics() = default;

void Physics::IgnoreLayers(int a, int b) { world_->ignoredLayers.insert(std::minmax(a, b)); }

std::vector<RayHit> Physics::RaycastAll(Vec2 from, Vec2 direction, float distance,
                                        uint32_t layerMask) {
  struct Collector final : b2RayCastCallback {
    explicit Collector(uint32_t mask) : mask(mask) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float) override {
      Collider& collider = ColliderOf(fixture);
      // To Box2D, -1 means to pass over this fixture, and 1 to go on without shortening the ray.
      // Hits therefore come in no set order and are sorted below.
      if (!InLayers(collider.object->layer, mask)) return -1;
      hits.push_back({&collider, collider.object, FromNative(point), FromNative(normal), 0});
      return 1;
    }
    uint32_t mask;
    std::vector<RayHit> hits;
  } collector(layerMask);

  // The cap also turns an infinite distance into a finite end point.
  const Vec2 to = from + Normalized(direction) * std::min(distance, kUnlimited);
  // Written as a negation so that a NaN length returns here too; Box2D needs a ray of some length.
  if (!(glm::distance(from, to) > 1e-6f)) return {};
  world_->Sync();
  world_->native.RayCast(&collector, ToNative(from), ToNative(to));
  for (RayHit& hit : collector.hits) hit.distance = glm::distance(from, hit.point);
  std::ranges::sort(collector.hits, {}, &RayHit::distance);
  return std::move(collector.hits);
}

std::optional<RayHit> Physics::Raycast(Vec2 from, Vec2 direction, float distance,
                                       uint32_t layerMask) {
  const auto hits = RaycastAll(from, direction, distance, layerMask);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Ref<Collider>> Physics::OverlapPoint(Vec2 point) {
  world_->Sync();
  std::vector<Ref<Collider>> found;
  for (const auto& collider : world_->colliders) {
    if (World::Covers(*collider, point)) found.push_back(collider);
  }
  return found;
}

bool Physics::World::Covers(const Collider& collider, Vec2 point) {
  // A collider without fixtures covers nothing.
  return std::ranges::any_of(collider.fixtures_, [&](const b2Fixture* fixture) {
    return fixture->TestPoint(ToNative(point));
  });
}

void Physics::Step(float seconds) {
  world_->native.SetGravity(ToNative(gravity));
  Guarded("physics", [&] { world_->Step(seconds); });
}

void Physics::Interpolate(float fraction) {
  Guarded("physics", [&] { world_->Interpolate(fraction); });
}

void Physics::Reset() {
  gravity = kEarthGravity;
  world_->ignoredLayers.clear();
}

}  // namespace engine
