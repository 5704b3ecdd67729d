// Resumable routines (C++20 coroutines) that wait seconds of game time, one frame, or until
// a condition holds, and the scheduler that runs them and delayed calls. A routine belongs
// to a scene object and ends, without resuming, when that object is destroyed.
#pragma once

#include <coroutine>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Time.h"

namespace platform {

class Time;
class SceneManager;
class HandlerRegistry;

enum class WaitKind { None, Seconds, Frame, Until };

class Routine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    double seconds = 0;
    std::function<bool()> until;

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
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

// co_await WaitForSeconds{0.5}: resumes on the first frame at least that much game time later.
struct WaitForSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = WaitKind::Seconds;
    h.promise().seconds = seconds;
  }
  void await_resume() const noexcept {}
};

// co_await NextFrame{}: resumes on the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = WaitKind::Frame; }
  void await_resume() const noexcept {}
};

// co_await WaitUntil{pred}: resumes on the first frame where pred() is true.
struct WaitUntil {
  std::function<bool()> pred;
  bool await_ready() const { return pred(); }
  void await_suspend(Routine::Handle h) {
    h.promise().wait = WaitKind::Until;
    h.promise().until = std::move(pred);
  }
  void await_resume() const noexcept {}
};

class Scheduler {
 public:
  Scheduler(Time& time, SceneManager& scenes, HandlerRegistry& handlers)
      : time_(time), scenes_(scenes), handlers_(handlers) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Runs the routine at once up to its first wait; it then resumes from Tick.
  void Start(GameObject& owner, Routine routine);
  // Calls `fn` once after `delay` seconds of game time, unless `owner` is gone by then.
  void After(GameObject& owner, double delay, std::function<void()> fn);
  // Calls the named operation ("Class.Operation") on `owner` after `delay` seconds of
  // game time, unless the object is gone by then.
  void Invoke(GameObject& owner, std::string qualifiedName, double delay);

  // Resumes every routine whose wait is over and runs every delayed call that is due.
  void Tick() {
    if (!routines_.empty() || !timers_.empty()) TickAll();
  }
  // Offers the game time at which each routine or delayed call is due; frame and condition
  // waits are reported by WantsFrames instead.
  void OfferDeadlines(Earliest& e) const;
  bool WantsFrames() const { return !routines_.empty() && AnyWantsFrames(); }
  size_t pendingCount() const;

 private:
  struct Entry {
    ObjectRef owner;
    Routine::Handle handle;
    double deadline = 0;
    bool done = false;
  };
  struct Timer {
    ObjectRef owner;
    double deadline = 0;
    std::function<void()> fn;
    std::string operation;
  };
  void Resume(Entry& e);
  void TickAll();
  bool AnyWantsFrames() const;

  Time& time_;
  SceneManager& scenes_;
  HandlerRegistry& handlers_;
  std::vector<Entry> routines_;
  std::vector<Timer> timers_;
};

}  // namespace platform
