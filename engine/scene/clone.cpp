/*
 * Makes a deep copy of an object and hangs it under a parent. CopyBranch walks the tree and notes
 * each original's copy in copies_, and Copy then goes through the noted component pairs to fill in
 * their declared fields with that map.
 */
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace engine {

/// Copies a branch of the tree, then its components' fields, once every reference inside the
/// branch has a counterpart to point at.
class Cloner {
 public:
  static std::unique_ptr<Object> Copy(const Object& original) {
    Cloner cloner;
    auto copy = cloner.CopyBranch(original);
    // Only the top of the branch is renamed, so its children can still be found by name.
    copy->name += "(Clone)";
    for (const auto& [from, to] : cloner.components_) {
      MembersOf(*to).CopyFields(MembersOf(*from), cloner.copies_);
    }
    return copy;
  }

 private:
  std::unique_ptr<Object> CopyBranch(const Object& from) {
    auto to = std::make_unique<Object>(from.app, from.name);
    copies_[&from] = to.get();
    to->tag = from.tag;
    to->layer = from.layer;
    to->anchoredPosition = from.anchoredPosition;
    to->sizeDelta = from.sizeDelta;
    to->anchorMin = from.anchorMin;
    to->anchorMax = from.anchorMax;
    to->pivot = from.pivot;
    to->scale = from.scale;
    to->rotation = from.rotation;
    to->depth = from.depth;
    to->opacity = from.opacity;
    to->active_ = from.active_;
    for (const auto& component : from.components_) {
      auto copy = Registry::Create(component->TypeName());
      // The new component is not awake yet, so this sets the flag without running a hook.
      copy->SetEnabled(component->Enabled());
      copies_[component.get()] = copy.get();
      components_.emplace_back(component.get(), copy.get());
      to->Attach(std::move(copy));
    }
    for (const auto& child : from.children_) to->Adopt(CopyBranch(*child));
    return to;
  }

  Copies copies_;
  std::vector<std::pair<Component*, Component*>> components_;
};

Ref<Object> Object::Clone(Ref<Object> parent) const { return parent->Adopt(Cloner::Copy(*this)); }

Ref<Object> Object::Clone(Ref<Object> parent, Vec2 position) const {
  auto copy = Cloner::Copy(*this);
  // Filled in ahead of Adopt, so that SetPosition already has the parent to go by.
  copy->parent_ = &*parent;
  copy->SetPosition(position);
  return parent->Adopt(std::move(copy));
}

}  // namespace engine
