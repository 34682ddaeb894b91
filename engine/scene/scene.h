#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// The object tree and the lives of the things in it.
class Scene {
 public:
  explicit Scene(App& app);
  ~Scene();

  const std::string& Name() const { return name_; }
  Ref<Object> Root() const { return root_.get(); }

  /// The first active object of that name in tree order; null when there is none.
  Ref<Object> Find(std::string_view name) const;
  std::vector<Ref<Object>> FindWithTag(std::string_view tag) const;
  /// The first running component of that type; null when there is none.
  template <class T>
  Ref<T> Find() const {
    for (const auto& component : awake_) {
      auto* found = dynamic_cast<T*>(component.Pointer());
      if (found && found->Running()) return found;
    }
    return {};
  }

  /// Lets `object` outlive this scene and the later ones.
  void Keep(Ref<Object> object);
  /// Destroys all that is not kept and takes in the children of `contents`.
  void Replace(std::string name, std::unique_ptr<Object> contents);
  void Clear();

  // The steps of a frame.
  void StartPending();
  void FixedUpdate() { CallAll(&Component::FixedUpdate); }
  void Update() { CallAll(&Component::Update); }
  void LateUpdate() { CallAll(&Component::LateUpdate); }
  void NotifyQuit() { CallAll(&Component::OnQuit); }
  void DestroyDoomed(double now);

 private:
  friend class Component;
  friend class Object;

  void Enlist(Component& component) { awake_.emplace_back(&component); }
  void Doom(Object& object, double when) { doomedObjects_.emplace_back(&object, when); }
  void Doom(Component& component) { doomedComponents_.emplace_back(&component); }
  void Bury(std::unique_ptr<Object> object) { graveyard_.push_back(std::move(object)); }
  void CallAll(void (Component::*hook)());

  std::string name_;
  std::unique_ptr<Object> root_;
  std::vector<Ref<Component>> awake_;  // In the order they woke, which is the order of hooks.
  std::vector<Ref<Object>> kept_;
  std::vector<std::pair<Ref<Object>, double>> doomedObjects_;
  std::vector<Ref<Component>> doomedComponents_;
  // Freed between frames only: a destroyed object's own code may still be on the stack.
  std::vector<std::unique_ptr<Object>> graveyard_;
};

}  // namespace engine
