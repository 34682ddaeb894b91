/*
 * Flattens the object tree into a list of items, back to front, which Draw walks forwards and the
 * raycasts read from the far end. Collect visits parents before children, so transforms, opacity
 * and sorting order build up on the way down. Arrange is a separate pass and has to run first for
 * a frame to show the new positions.
 */
#include "engine/graphics/stage.h"

#include "engine/ui/pointer.h"

namespace engine {
namespace {

using Space = Placement::Space;

void ArrangeBranch(const Object& object) {
  for (const auto& child : object.ChildList()) {
    // An inactive child is skipped with everything under it.
    if (child->Active()) ArrangeBranch(*child);
  }
  for (const auto& component : object.Components()) {
    Widget* widget = component->AsWidget();
    if (widget && widget->Running()) Guarded(widget->TypeName(), [&] { widget->Arrange(); });
  }
}

// `placement` arrives as the parent's and is a copy, so changes made here reach the children but
// not the siblings.
void Collect(Object& object, Placement placement, std::vector<Stage::Item>& items) {
  const Offset &pose = object.pose, &jolt = object.jolt;
  // The pose multiplies the scale and the jolt is added after: a scale of 2 with a pose of 0.5 and
  // a jolt of 0.1 gives 2 * 1.5 + 0.1 = 3.1.
  placement.toScreen =
      placement.toScreen * Affine::Compose(object.LocalPosition() + pose.position + jolt.position,
                                           object.rotation + pose.rotation + jolt.rotation,
                                           object.scale * (1.f + pose.scale) + jolt.scale);
  placement.rect = object.LocalRect();
  placement.opacity *= object.opacity;
  // Reach starts afresh at each object, while the clip is inherited.
  placement.reach = 1;
  if (placement.space == Space::world) placement.depth += object.depth;

  // All widgets have their say before any graphic is listed, so the order of the components cannot
  // leave an item with a half-made placement. One refusal drops the whole branch.
  for (const auto& component : object.Components()) {
    const Widget* widget = component->AsWidget();
    if (widget && !widget->Place(placement)) return;
  }

  const bool listens = ListensToPointer(object);
  bool seen = false;
  for (const auto& component : object.Components()) {
    Graphic* graphic = component->Running() ? component->AsGraphic() : nullptr;
    if (!graphic) continue;
    seen = true;
    items.push_back({&object, graphic, placement, listens || graphic->raycastTarget});
    // Raises only the item's own copy; children do not inherit a graphic's order.
    if (placement.space == Space::world)
      items.back().placement.sortingOrder += graphic->sortingOrder;
  }
  // A listener with nothing to show still needs an item, or the finger would pass through it.
  if (listens && !seen) items.push_back({&object, nullptr, placement, true});

  for (const auto& child : object.ChildList()) {
    if (child->Active()) Collect(*child, placement, items);
  }
}

}  // namespace

bool Stage::Item::Covers(Vec2 pixel) const {
  // An object scaled to nothing has no inverse and so covers no pixel. With a reach of 2, a point
  // 60 units from the origin is tested as if it were 30 away.
  const auto toLocal = placement.toScreen.Inverse();
  return toLocal && placement.clip.Contains(pixel) &&
         Bounds().Contains((*toLocal)(pixel) / placement.reach);
}

View Stage::GetView() const {
  return camera ? View{camera->object->Position(), camera->orthographicSize} : View();
}

void Stage::Arrange() { ArrangeBranch(root_); }

std::vector<Stage::Item> Stage::Items() const {
  const View view = GetView();
  // The world shifts against the camera's jolt. GetView leaves the jolt out, so its callers see a
  // steady view.
  const Vec2 shaken = camera ? camera->object->jolt.position : Vec2(0);
  const Placement world{.toScreen = Affine::Compose(view.WorldToScreen(-shaken), Vec3(0),
                                                    Vec2(view.PixelsPerUnit()))};
  std::vector<Item> items;
  items.reserve(256);
  Collect(root_, world, items);

  const auto layer = [](const Item& item) {
    const Placement& at = item.placement;
    // False sorts before true, which puts the world behind the screen canvases. Depth is negated
    // so that the deeper item is drawn first: 5 comes before 1.
    return std::tuple(at.space == Space::screenCanvas, at.sortingOrder, -at.depth);
  };
  // The sort must be stable, because items with equal keys keep their tree order.
  if (!std::ranges::is_sorted(items, {}, layer)) std::ranges::stable_sort(items, {}, layer);
  return items;
}

void Stage::Draw(DrawList& list) const {
  list.background = camera ? camera->background : Camera::kSky;
  list.vertices.clear();
  list.batches.clear();
  for (const Item& item : Items()) {
    const Placement& at = item.placement;
    // What is fully transparent is not drawn, but it can still catch the finger.
    if (!item.graphic || at.opacity <= 0) continue;
    Painter painter{list, at.toScreen, at.clip, at.opacity};
    Guarded(item.graphic->TypeName(), [&] { item.graphic->Draw(painter, at); });
  }
}

std::vector<Ref<Object>> Stage::RaycastAll(Vec2 pixel) const {
  std::vector<Ref<Object>> hits;
  for (const Item& item : Items()) {
    if (item.catchesPointer && item.Covers(pixel)) hits.emplace_back(item.object);
  }
  std::ranges::reverse(hits);
  return hits;
}

Ref<Object> Stage::Raycast(const std::vector<Item>& items, Vec2 pixel) {
  const auto hit = std::find_if(items.rbegin(), items.rend(), [&](const Item& item) {
    return item.catchesPointer && item.Covers(pixel);
  });
  return hit == items.rend() ? nullptr : hit->object;
}

}  // namespace engine
