#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/scene/ref.h"

namespace engine {

class App;
class Component;

/// A displacement that is seen and touched but that game code never reads, so that it cannot
/// leave an object out of place.
struct Offset {
  Vec2 position{0};
  Vec2 scale{0};
  Vec3 rotation{0};
};

/// A node of the scene tree: a name, a rectangle placed in its parent's, and components.
class Object final : public Tracked {
 public:
  Object(App& app, std::string name);
  ~Object() override;

  App& app;
  std::string name;
  std::string tag;
  int layer = 0;

  // --- Placement. Lengths are in the parent's units with y up; angles are degrees anticlockwise.

  Vec2 anchoredPosition{0};  ///< Of the pivot, from the anchor.
  Vec2 sizeDelta{0};         ///< The size, less whatever lies between the two anchors.
  Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
  Vec2 scale{1};
  Vec3 rotation{0};
  float depth = 0;    ///< In the world, among equal sorting orders, deeper is drawn first.
  float opacity = 1;  ///< Fades the object with everything under it.
  Offset pose;        ///< Set by an animator.
  Offset jolt;        ///< The sum of the punches and shakes under way.

  Vec2 Size() const;
  void SetSize(Vec2 size) { sizeDelta += size - Size(); }
  /// The rectangle in the object's own space, where the pivot is the origin.
  Rect LocalRect() const;

  /// Of the pivot, from the parent's pivot.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);

  /// In the world; under a screen canvas the world's units are screen pixels.
  Vec2 Position() const { return ToWorld().origin; }
  void SetPosition(Vec2 position);
  float Angle() const;
  void SetAngle(float degrees);
  /// Moves by `distance` world units along the object's own axes.
  void Translate(Vec2 distance);

  Affine ToWorld() const;
  Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }

  // --- The tree.

  /// Null for the scene's root alone.
  Ref<Object> Parent() const { return parent_; }
  /// Moves to the end of `parent`'s children without moving, turning or growing on screen.
  void SetParent(Ref<Object> parent);
  /// Moves to the end of `parent`'s children, keeping its local values.
  void SetParentLocally(Ref<Object> parent);
  bool IsWithin(const Object& ancestor) const;

  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// A snapshot, so children may be moved or destroyed while it is walked.
  std::vector<Ref<Object>> Children() const;
  /// The children themselves, for walks that change nothing.
  const std::vector<std::unique_ptr<Object>>& ChildList() const { return children_; }
  Ref<Object> Child(int index) const;
  /// `path` is a child's name, or names joined by "/". Throws when there is none.
  Ref<Object> Child(std::string_view path) const;
  template <class T, class Key>
  Ref<T> Child(const Key& pathOrIndex) const {
    return Child(pathOrIndex)->template Get<T>();
  }
  /// Null when there is none.
  Ref<Object> FindChild(std::string_view path) const;
  Ref<Object> AddChild(std::string childName);

  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void BringToFront() { SetSiblingIndex(parent_->ChildCount() - 1); }
  std::string Path() const;

  // --- Life.

  bool Active() const { return active_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  /// A copy named "<name>(Clone)" under `parent`, with this object's local values and declared
  /// fields. References to things inside this object point into the copy.
  Ref<Object> Clone(Ref<Object> parent) const;
  /// The same, at a world position.
  Ref<Object> Clone(Ref<Object> parent, Vec2 position) const;

  /// At the end of the frame in which `delay` seconds have passed.
  void Destroy(float delay = 0);
  void DestroyChildren();
  void DestroyNow();

  // --- Components.

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  /// Null when the object has no such component.
  template <class T>
  Ref<T> Find() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return {};
  }
  /// On this object or the nearest ancestor that has one; null when none has.
  template <class T>
  Ref<T> FindInParents() const {
    const Ref<T> own = Find<T>();
    return own || !parent_ ? own : parent_->FindInParents<T>();
  }
  /// Throws when the object has no such component.
  template <class T>
  Ref<T> Get() const {
    if (const Ref<T> found = Find<T>()) return found;
    ThrowMissing(typeid(T));
  }
  template <class T>
  Ref<T> Add() {
    auto component = std::make_unique<T>();
    const Ref<T> added = component.get();
    Attach(std::move(component));
    return added;
  }
  void Attach(std::unique_ptr<Component> component);

  /// Takes in an object built outside the tree, which wakes if it is now active.
  Ref<Object> Adopt(std::unique_ptr<Object> child);

 private:
  friend class Scene;
  friend class Cloner;

  Vec2 AnchorPoint() const;
  std::unique_ptr<Object> Detach();
  void Refresh();
  void Propagate(std::vector<Ref<Component>>& affected);
  static void Notify(const std::vector<Ref<Component>>& affected);
  void ExpireAll();
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_ = true;
  bool activeInHierarchy_ = false;
};

}  // namespace engine
