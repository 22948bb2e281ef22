#pragma once
// Routines that wait: C++20 coroutines run by their scene's routine runner.
//
//   Routine Blink() {
//     co_await Wait::Seconds(2.8f);
//     co_await Wait::NextFrame();
//   }
//   StartRoutine(Blink());

#include <coroutine>
#include <cstddef>
#include <functional>
#include <utility>

namespace engine {

class RoutineRunner;

// What a suspended routine waits for.
struct WaitState {
  enum class Kind { NONE, SECONDS, REALTIME_SECONDS, FRAMES, UNTIL };
  Kind kind = Kind::NONE;
  double until = 0.0;   // game or real time at which it resumes
  long long frame = 0;  // frame number at which it resumes
  std::function<bool()> predicate;
};

class Routine {
 public:
  struct promise_type {
    RoutineRunner* runner = nullptr;
    WaitState wait;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    // Coroutine frames come from a free list so that steady play allocates nothing.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size);
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;

  // Gives up ownership of the coroutine (to the runner).
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_{};
};

namespace Wait {

struct Awaiter {
  WaitState state;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

// Waits this many seconds of scaled game time (stops while the time scale is 0).
Awaiter Seconds(float seconds);
// Waits this many seconds of real time.
Awaiter RealtimeSeconds(float seconds);
// Resumes in the next frame's routine step.
Awaiter NextFrame();
// Resumes at the first routine step at which the predicate holds.
Awaiter Until(std::function<bool()> predicate);

}  // namespace Wait

}  // namespace engine
