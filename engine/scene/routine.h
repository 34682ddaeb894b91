#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

/// What a routine waits for.
struct Wait {
  float seconds = 0;
  bool endOfFrame = false;
};

/// Resumes in the first later frame by which `seconds` have passed.
inline Wait Seconds(float seconds) { return {.seconds = seconds}; }
inline Wait NextFrame() { return {}; }
/// Resumes in this frame, after it has been drawn.
inline Wait EndOfFrame() { return {.endOfFrame = true}; }

/// A sequence that runs over frames. It does nothing until `Component::StartRoutine` starts it or
/// another routine awaits it. Take its parameters by value: it outlives the call that made it.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    Wait wait;
    Frame awaited;  // The routine this one is waiting on, if any.
    std::exception_ptr fault;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { fault = std::current_exception(); }

    std::suspend_always await_transform(Wait what) {
      wait = what;
      return {};
    }
    // The awaited routine is a temporary of the awaiting one, and so lives until it is resumed.
    std::suspend_always await_transform(Routine&& other) {
      awaited = other.frame_;
      return {};
    }
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  /// Runs up to the next wait and returns it; null once the routine has ended.
  const Wait* Step() { return Step(frame_); }

 private:
  explicit Routine(Frame frame) : frame_(frame) {}

  static const Wait* Step(Frame frame) {
    promise_type& promise = frame.promise();
    do {
      if (promise.awaited) {
        if (const Wait* wait = Step(promise.awaited)) return wait;
        promise.awaited = {};
      }
      frame.resume();
      if (promise.fault) std::rethrow_exception(promise.fault);
    } while (promise.awaited);
    return frame.done() ? nullptr : &promise.wait;
  }

  Frame frame_;
};

}  // namespace engine
