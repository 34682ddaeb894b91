#pragma once

#include <functional>
#include <string>

#include "engine/scene/members.h"
#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"

namespace engine {

class Graphic;
class Widget;

/// A piece of behaviour or appearance on an `Object`.
class Component : public Tracked {
 public:
  Ref<Object> object;

  /// Names the fields that a scene sets and the handlers that it binds; see members.h.
  virtual void Declare(Members& /*members*/) {}
  /// Throws, through `Require`, when the scene's values cannot be played. Runs before anything is
  /// awake, both when a package is made and when it is loaded.
  virtual void Validate() const {}

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object that is active in the tree.
  bool Running() const { return running_; }
  /// Takes the component off its object at the end of the frame.
  void Remove();
  std::string_view TypeName() const;

  /// Runs the first step at once. A routine ends when its object is hidden or destroyed.
  Ref<Task> StartRoutine(Routine routine);
  void StopRoutines();

  /// Timers run on while their object is hidden, and at most once a frame.
  Ref<Task> After(float delay, std::function<void()> call, std::string name = {});
  Ref<Task> Repeat(std::string name, float delay, float period, std::function<void()> call);
  /// Cancels the timers of that name, or all of them.
  void CancelTimers(std::string_view name = {});

  App& app() const { return *app_; }

  // Asked of every component in every frame, where a `dynamic_cast` would cost too much.
  virtual Widget* AsWidget() { return nullptr; }
  virtual Graphic* AsGraphic() { return nullptr; }

 protected:
  /// Once, when the object is first active.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the first frame or fixed step in which it runs.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnQuit() {}

 private:
  friend class Object;
  friend class Scene;

  void Wake();
  void Refresh();
  void Call(void (Component::*hook)());

  App* app_ = nullptr;
  mutable std::string_view typeName_;
  bool enabled_ = true, awake_ = false, running_ = false, started_ = false;
};

}  // namespace engine
