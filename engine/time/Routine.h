#pragma once
// Routines: C++20 coroutines owned by a Behaviour (the game's coroutines).
//
//   Routine Blink() {
//     co_await WaitForSeconds(0.5f);   // scaled time; holds at time scale 0
//     co_await NextFrame();
//   }
//   StartCoroutine(Blink());             // runs synchronously up to the first co_await
//
// A routine ends when its body returns, when it is stopped by handle, or when its owner is
// deactivated or destroyed. Waits: WaitForSeconds (scaled), WaitForSecondsRealtime (unscaled),
// NextFrame, WaitUntil(predicate), WaitForFixedUpdate, and another routine (co_await on the
// Coroutine handle StartCoroutine returned, or on a Routine, which starts it under the same owner).
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class Scheduler;

// Names one started routine; stays valid (and harmless) after the routine ended.
struct Coroutine {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(Coroutine, Coroutine) = default;
};

struct RoutineWait {
  enum class Kind { None, NextFrame, ScaledSeconds, RealtimeSeconds, Until, FixedUpdate, Routine };
  Kind kind = Kind::None;
  double seconds = 0.0;                // for the two kinds of seconds, from the moment of waiting
  std::function<bool()> predicate;     // for Until
  uint64_t routineId = 0;              // for Routine
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Scheduler* scheduler = nullptr;  // set when started
    uint64_t id = 0;
    bool failed = false;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  Handle Release() { return std::exchange(handle_, {}); }
  explicit operator bool() const { return static_cast<bool>(handle_); }

  // co_await on a Routine starts it under the awaiting routine's owner and waits for its end.
  struct Awaiter;
  Awaiter operator co_await() &&;

 private:
  Handle handle_;
};

struct Routine::Awaiter {
  Routine routine;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Handle awaiting);
  void await_resume() const noexcept {}
};

inline Routine::Awaiter Routine::operator co_await() && { return Awaiter{std::move(*this)}; }

namespace routine_detail {
// Each wait sets the suspended routine's wait; the scheduler resumes it when the wait is over.
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) { handle.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};
}  // namespace routine_detail

routine_detail::WaitAwaiter WaitForSeconds(float seconds);
routine_detail::WaitAwaiter WaitForSecondsRealtime(float seconds);
routine_detail::WaitAwaiter NextFrame();
routine_detail::WaitAwaiter WaitUntil(std::function<bool()> predicate);
routine_detail::WaitAwaiter WaitWhile(std::function<bool()> predicate);
routine_detail::WaitAwaiter WaitForFixedUpdate();

// co_await on a handle waits until that routine has ended (at once when it already has).
inline routine_detail::WaitAwaiter operator co_await(Coroutine coroutine) {
  RoutineWait wait;
  wait.kind = RoutineWait::Kind::Routine;
  wait.routineId = coroutine.id;
  return routine_detail::WaitAwaiter{std::move(wait)};
}

}  // namespace engine
