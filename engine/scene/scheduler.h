#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Component;

inline constexpr float kFixedStep = 0.02f;

struct Time {
  double now = 0;   ///< Seconds since the player started.
  float delta = 0;  ///< The length of this frame; `kFixedStep` inside a fixed step.
  int64_t frame = 0;
};

/// A started routine or timer.
class Task : public Tracked {
 public:
  /// Ends it; every `Ref` to it then tests false.
  void Stop() { Expire(); }

 private:
  friend class Scheduler;
  Ref<Component> owner_;
  double due_ = 0;
  int64_t waitingSince_ = 0;

  std::unique_ptr<Routine> routine_;
  bool endOfFrame_ = false;

  std::function<void()> call_;
  std::string name_;
  float period_ = 0;
};

/// Runs routines and timers. Components reach it through their own `StartRoutine` and `After`.
class Scheduler {
 public:
  explicit Scheduler(const Time& time) : time_(time) {}

  Ref<Task> StartRoutine(Component& owner, Routine routine);
  void StopRoutines(const Component& owner);

  /// A `period` of zero calls once.
  Ref<Task> StartTimer(Component& owner, std::string name, float delay, float period,
                       std::function<void()> call);
  /// An empty `name` stops all of the owner's timers.
  void StopTimers(const Component& owner, std::string_view name);

  void Update();
  void EndFrame();

 private:
  using Tasks = std::vector<std::shared_ptr<Task>>;
  bool Due(const Task& task) const;
  void Step(std::shared_ptr<Task> task);
  static void Sweep(Tasks& tasks);

  const Time& time_;
  Tasks routines_;  // In the order they began to wait.
  Tasks timers_;
};

}  // namespace engine
