/*
 * Runs the routines and timers that components start. `Update` resumes what has come due, and
 * `EndFrame` resumes the routines waiting for the end of the frame, then sweeps out finished
 * tasks. Stopping a task only empties the references to it, so it stays listed until that sweep.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/component.h"

namespace engine {

Ref<Task> Scheduler::StartRoutine(Component& owner, Routine routine) {
  // A routine of an inactive object is dropped without running, and the caller gets a null `Ref`.
  if (!owner.object->ActiveInHierarchy()) return {};
  const auto task = std::make_shared<Task>();
  task->owner_ = &owner;
  task->routine_ = std::make_unique<Routine>(std::move(routine));
  routines_.push_back(task);
  // Runs to the first wait at once. If the routine ends there, the returned `Ref` already tests
  // false.
  Step(task);
  return task.get();
}

void Scheduler::StopRoutines(const Component& owner) {
  for (const auto& task : routines_) {
    if (task->owner_.Pointer() == &owner) task->Stop();
  }
}

Ref<Task> Scheduler::StartTimer(Component& owner, std::string name, float delay, float period,
                                std::function<void()> call) {
  Task& task = *timers_.emplace_back(std::make_shared<Task>());
  task.owner_ = &owner;
  task.name_ = std::move(name);
  task.due_ = time_.now + delay;
  // Counted as waiting since the frame before, so a timer with no delay can still fire in this
  // one.
  task.waitingSince_ = time_.frame - 1;
  task.period_ = period;
  task.call_ = std::move(call);
  return &task;
}

void Scheduler::StopTimers(const Component& owner, std::string_view name) {
  for (const auto& task : timers_) {
    if (task->owner_.Pointer() == &owner && (name.empty() || task->name_ == name)) task->Stop();
  }
}

void Scheduler::Update() {
  // Walks a copy, since a call may start timers and so grow the list.
  for (const auto& timer : Tasks(timers_)) {
    if (!Due(*timer)) continue;
    // Missed calls are dropped, not made up. Due at 1.00 and run at 1.01, a period of 0.25 gives
    // 1.25, but one of 0.001 gives 1.01.
    timer->due_ = std::max(timer->due_ + timer->period_, time_.now);
    if (timer->period_ <= 0) timer->Stop();
    Guarded(timer->owner_->TypeName(), timer->call_);
  }
  for (const auto& routine : Tasks(routines_)) {
    if (!routine->endOfFrame_ && Due(*routine)) Step(routine);
  }
}

void Scheduler::EndFrame() {
  for (const auto& routine : Tasks(routines_)) {
    if (routine->endOfFrame_ && routine->Alive() && routine->owner_) Step(routine);
  }
  Sweep(routines_);
  Sweep(timers_);
}

bool Scheduler::Due(const Task& task) const {
  // Without the allowance, six frames of 1/60 s would fall short of 0.1 s by a rounding error.
  constexpr double kAllowance = 1e-5;
  // The frame test keeps a routine that waits for zero seconds from resuming twice in one frame.
  return task.Alive() && task.owner_ && task.waitingSince_ < time_.frame &&
         task.due_ <= time_.now + kAllowance;
}

void Scheduler::Step(std::shared_ptr<Task> task) {
  const Wait* wait = nullptr;
  Guarded(task->owner_->TypeName(), [&] { wait = task->routine_->Step(); });
  // Null when the routine has ended, or when its step threw before `wait` was set.
  if (!wait) return task->Stop();
  task->due_ = time_.now + wait->seconds;
  task->waitingSince_ = time_.frame;
  task->endOfFrame_ = wait->endOfFrame;
  // Moved to the back to keep the list in the order the waits began. `task` is held by value, so
  // it survives the removal.
  std::erase(routines_, task);
  routines_.push_back(std::move(task));
}

void Scheduler::Sweep(Tasks& tasks) {
  std::erase_if(tasks, [](const auto& task) { return !task->Alive() || !task->owner_; });
}

}  // namespace engine
