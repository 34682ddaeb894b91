/*
 * Keeps the scene tree: who owns whom, which objects are active and in what order components hear
 * of it. Parents own their children, so every move is a `Detach` followed by an `Adopt`. Any
 * change that can alter activity ends in `Refresh`, which first settles the flags down the branch
 * and then runs the hooks of the components affected. Hooks may change the tree themselves, so
 * what is needed after them is held by `Ref` and tested again.
 */
#include "engine/scene/object.h"

#include "engine/app.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace engine {

void ThrowDeadReference() { throw Error("used a reference to something unset or destroyed"); }

Object::Object(App& app, std::string name) : app(app), name(std::move(name)) {}
Object::~Object() = default;

void Object::SetParentLocally(Ref<Object> parent) {
  // `IsWithin` counts the object itself, so this refuses both itself and its descendants as the
  // parent; either would leave the branch owning itself.
  if (parent->IsWithin(*this)) throw Error("{} cannot go inside itself", Path());
  parent->Adopt(Detach());
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::vector<Ref<Object>> Object::Children() const {
  std::vector<Ref<Object>> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.emplace_back(child.get());
  return children;
}

Ref<Object> Object::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw Error("{} has no child {}", Path(), index);
  return children_[index].get();
}

Ref<Object> Object::Child(std::string_view path) const {
  if (const Ref<Object> child = FindChild(path)) return child;
  throw Error("{} has no child \"{}\"", Path(), path);
}

Ref<Object> Object::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children_) {
    // The first child with a matching name decides, even if a later one of the same name has the
    // rest of the path.
    if (child->name != path.substr(0, slash)) continue;
    return slash == path.npos ? child.get() : child->FindChild(path.substr(slash + 1));
  }
  return {};
}

Ref<Object> Object::AddChild(std::string childName) {
  return Adopt(std::make_unique<Object>(app, std::move(childName)));
}

int Object::SiblingIndex() const {
  const auto& siblings = Parent()->children_;
  return std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin();
}

void Object::SetSiblingIndex(int index) {
  auto& siblings = Parent()->children_;
  const auto here = siblings.begin() + SiblingIndex();
  auto self = std::move(*here);
  siblings.erase(here);
  // The index counts places after the removal. In A, B, C, moving A to 1 gives B, A, C, and any
  // index of 2 or more puts it last.
  siblings.insert(siblings.begin() + std::clamp<int>(index, 0, siblings.size()), std::move(self));
}

std::string Object::Path() const {
  // The root is left out: its child gives "Menu", and a child of that gives "Menu/Title".
  return parent_ && parent_->parent_ ? parent_->Path() + "/" + name : name;
}

void Object::SetActive(bool active) {
  active_ = active;
  Refresh();
}

void Object::Destroy(float delay) { app.scene.Doom(*this, app.time.now + delay); }

void Object::DestroyChildren() {
  for (const auto& child : children_) child->Destroy();
}

void Object::DestroyNow() {
  // Goes first, so that the hooks still find the object in its place in the tree.
  SetActive(false);
  if (!Alive()) return;  // One of its own hooks got there first.
  ExpireAll();
  app.scene.Bury(Detach());
}

void Object::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components_.emplace_back(std::move(component));
  // Both links must be set before `Wake`, since hooks may use them.
  attached.object = this;
  attached.app_ = &app;
  attached.Wake();
  attached.Refresh();
}

Ref<Object> Object::Adopt(std::unique_ptr<Object> child) {
  const Ref<Object> adopted = children_.emplace_back(std::move(child)).get();
  // Must precede `Refresh`, which works out activity from the parent.
  adopted->parent_ = this;
  adopted->Refresh();
  return adopted;
}

std::unique_ptr<Object> Object::Detach() {
  auto& siblings = Parent()->children_;
  const auto here = siblings.begin() + SiblingIndex();
  auto self = std::move(*here);
  siblings.erase(here);
  // Cleared last, since `SiblingIndex` needs the parent. The activity flags keep their old values
  // until `Adopt` refreshes them, so a move between two active parents runs no hooks.
  parent_ = nullptr;
  return self;
}

// The flags of the whole branch settle before any hook runs, and everything in it is awake before
// anything is enabled, so no hook sees a half-changed tree.
void Object::Refresh() {
  std::vector<Ref<Component>> affected;
  Propagate(affected);
  Notify(affected);
}

void Object::Notify(const std::vector<Ref<Component>>& affected) {
  for (const auto& component : affected) {
    if (component) component->Wake();
  }
  for (const auto& component : affected) {
    if (component) component->Refresh();
  }
}

void Object::Propagate(std::vector<Ref<Component>>& affected) {
  // Without a parent this is false, which keeps a branch under a detached root asleep.
  const bool active = active_ && parent_ && parent_->activeInHierarchy_;
  // The flags below depend on this one, so if it is unchanged the whole branch is too. Hiding an
  // object inside a hidden panel affects nothing.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  for (const auto& component : components_) {
    affected.emplace_back(component.get());
    if (!active) component->StopRoutines();
  }
  for (const auto& child : children_) child->Propagate(affected);
}

void Object::ExpireAll() {
  Expire();
  for (const auto& component : components_) component->Expire();
  for (const auto& child : children_) child->ExpireAll();
}

void Object::ThrowMissing(const std::type_info& type) const {
  throw Error("{} has no {}", Path(), Registry::NameOf(type));
}

}  // namespace engine
