/*
 * Owns the object tree and drives its components through each frame. Contents enter through
 * `Replace`, and woken components are listed in `awake_`, which every hook pass walks in order.
 * Destruction is put off: doomed things wait in lists until `DestroyDoomed`, and destroyed objects
 * stay in the graveyard until it is emptied.
 */
#include "engine/scene/scene.h"

namespace engine {
namespace {

// Visits parents before their children. An inactive child hides its whole subtree, and `parent`
// itself is not tested.
template <class Test>
void CollectActive(const Object& parent, const Test& matches, std::vector<Ref<Object>>& found) {
  for (const auto& child : parent.ChildList()) {
    if (!child->Active()) continue;
    if (matches(*child)) found.emplace_back(child.get());
    CollectActive(*child, matches, found);
  }
}

}  // namespace

Scene::Scene(App& app) : root_(std::make_unique<Object>(app, "")) {
  root_->activeInHierarchy_ = true;
}

Scene::~Scene() = default;

Ref<Object> Scene::Find(std::string_view name) const {
  std::vector<Ref<Object>> found;
  const auto named = [&](const Object& object) { return object.name == name; };
  CollectActive(*root_, named, found);
  return found.empty() ? nullptr : found.front();
}

std::vector<Ref<Object>> Scene::FindWithTag(std::string_view tag) const {
  std::vector<Ref<Object>> found;
  const auto tagged = [&](const Object& object) { return object.tag == tag; };
  CollectActive(*root_, tagged, found);
  return found;
}

void Scene::Keep(Ref<Object> object) {
  // `Replace` spares only direct children of the root, so a kept object has to become one.
  if (object->Parent() != Root()) object->SetParent(Root());
  kept_.push_back(object);
}

void Scene::Replace(std::string name, std::unique_ptr<Object> contents) {
  // A dead `Ref` equals null, so this drops kept objects that have since been destroyed.
  std::erase(kept_, nullptr);
  for (const auto& object : root_->Children()) {
    if (object && std::ranges::find(kept_, object) == kept_.end()) object->DestroyNow();
  }
  name_ = std::move(name);

  // The whole scene arrives before any of it wakes, so that every hook can find everything.
  std::vector<Ref<Component>> arrived;
  for (auto& object : contents->children_) {
    object->parent_ = root_.get();
    root_->children_.emplace_back(std::move(object))->Propagate(arrived);
  }
  Object::Notify(arrived);
}

void Scene::Clear() {
  // Emptied first, so that `Replace` spares nothing.
  kept_.clear();
  Replace("", std::make_unique<Object>(root_->app, ""));
  graveyard_.clear();
}

void Scene::StartPending() {
  // By index: a hook may wake more components, which are then started too.
  for (size_t i = 0; i < awake_.size(); ++i) {
    Component* component = awake_[i].Pointer();
    if (!component || !component->running_ || component->started_) continue;
    // Set before the call, so that a hook which leads back here cannot start the component twice.
    component->started_ = true;
    component->Call(&Component::Start);
  }
}

void Scene::CallAll(void (Component::*hook)()) {
  StartPending();
  // A component that wakes during this pass may be reached, but is skipped until `StartPending`
  // has started it.
  for (size_t i = 0; i < awake_.size(); ++i) {
    Component* component = awake_[i].Pointer();
    if (component && component->running_ && component->started_) component->Call(hook);
  }
}

void Scene::DestroyDoomed(double now) {
  // The list is taken out first, so that objects put back go into a fresh one. At time 5, an
  // object due at 5 is destroyed and one due at 7 is queued again.
  for (const auto& [object, when] : std::exchange(doomedObjects_, {})) {
    if (!object) continue;
    when <= now ? object->DestroyNow() : Doom(*object, when);
  }
  for (const auto& doomed : std::exchange(doomedComponents_, {})) {
    // It may already be gone.
    if (!doomed) continue;
    std::erase_if(doomed->object->components_,
                  [gone = doomed.Pointer()](const auto& each) { return each.get() == gone; });
  }
  graveyard_.clear();
  // Comes after the graveyard is emptied, since components freed with their objects test false
  // only by then.
  std::erase_if(awake_, [](const auto& component) { return !component; });
}

}  // namespace engine
