/*
 * Runs a component's hooks as its state changes and passes its routines and timers to the app's
 * scheduler with itself as their owner. Wake comes first, since Refresh counts nothing as running
 * before it.
 */
#include "engine/scene/component.h"

#include "engine/app.h"
#include "engine/scene/registry.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Refresh();
}

void Component::Remove() {
  // Gives a running component its OnDisable now, ahead of Scene's Doom.
  SetEnabled(false);
  app().scene.Doom(*this);
}

std::string_view Component::TypeName() const {
  // The name is kept for good, so this must not be called from a base's constructor, where typeid
  // still gives the base.
  if (typeName_.empty()) typeName_ = Registry::NameOf(typeid(*this));
  return typeName_;
}

Ref<Task> Component::StartRoutine(Routine routine) {
  return app().scheduler.StartRoutine(*this, std::move(routine));
}

void Component::StopRoutines() { app().scheduler.StopRoutines(*this); }

Ref<Task> Component::After(float delay, std::function<void()> call, std::string name) {
  return app().scheduler.StartTimer(*this, std::move(name), delay, 0, std::move(call));
}

Ref<Task> Component::Repeat(std::string name, float delay, float period,
                            std::function<void()> call) {
  return app().scheduler.StartTimer(*this, std::move(name), delay, period, std::move(call));
}

void Component::CancelTimers(std::string_view name) { app().scheduler.StopTimers(*this, name); }

void Component::Wake() {
  if (awake_ || !object->ActiveInHierarchy()) return;
  awake_ = true;
  app().scene.Enlist(*this);
  Call(&Component::Awake);
}

void Component::Refresh() {
  const bool running = awake_ && enabled_ && object && object->ActiveInHierarchy();
  if (running == running_) return;
  // Stored before the hook runs, so an OnEnable that disables its own component gets OnDisable
  // once and no endless loop.
  running_ = running;
  Call(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Call(void (Component::*hook)()) {
  Guarded(TypeName(), [&] { (this->*hook)(); });
}

}  // namespace engine
