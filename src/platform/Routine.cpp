// The routine scheduler.
#include "platform/Routine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "platform/HandlerRegistry.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"

namespace platform {

// Ends the process here, so an exception from a routine's body never travels out through Resume()
// into the frame loop.
void Routine::promise_type::unhandled_exception() {
  std::fputs("fatal: a routine threw an exception\n", stderr);
  std::terminate();
}

// Release() in Start() handed the coroutine frames to this list, so unfinished ones are destroyed
// here, along with their locals.
Scheduler::~Scheduler() {
  for (auto& e : routines_)
    if (e.handle) e.handle.destroy();
}

// Runs the routine up to its first wait before returning. The entry is added first because
// Resume() looks it up by handle afterwards.
void Scheduler::Start(GameObject& owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return;
  routines_.push_back({owner.ref(), h, 0, false});
  Resume(routines_.back());
}

void Scheduler::Resume(Entry& e) {
  // Copy the handle: resuming may start routines and reallocate the list.
  Routine::Handle h = e.handle;
  // Clears the previous wait, so an old Seconds wait cannot set a new deadline below.
  h.promise().wait = WaitKind::None;
  h.resume();
  // Find the entry again after a possible reallocation.
  auto it = std::find_if(routines_.begin(), routines_.end(),
                         [h](const Entry& x) { return x.handle == h; });
  if (it == routines_.end()) return;
  if (h.done()) {
    // Only marked here: TickAll() may be walking the list, and it destroys the frame after its
    // loop.
    it->done = true;
  } else if (h.promise().wait == WaitKind::Seconds) {
    // The delay counts from the time at which the routine suspended.
    it->deadline = time_.time() + h.promise().seconds;
  }
}

void Scheduler::After(GameObject& owner, double delay, std::function<void()> fn) {
  timers_.push_back({owner.ref(), time_.time() + delay, std::move(fn), {}});
}

// The name is resolved on the owner only when the timer fires. The null function is what tells
// TickAll() to go through the registry.
void Scheduler::Invoke(GameObject& owner, std::string qualifiedName, double delay) {
  timers_.push_back({owner.ref(), time_.time() + delay, nullptr, std::move(qualifiedName)});
}

void Scheduler::TickAll() {
  const double now = time_.time();
  // Only entries that existed when the tick began are looked at; routines started
  // meanwhile have already run to their first wait.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count && i < routines_.size(); ++i) {
    Entry& e = routines_[i];
    if (e.done) continue;
    if (!scenes_.Alive(e.owner)) {
      e.done = true;
      continue;
    }
    auto& p = e.handle.promise();
    bool due = false;
    switch (p.wait) {
      case WaitKind::None:
      case WaitKind::Frame:
        due = true;
        break;
      case WaitKind::Seconds:
        // The tolerance lets a wait end on this tick when rounding leaves the deadline a hair
        // ahead of now.
        due = now + kTimeEpsilon >= e.deadline;
        break;
      case WaitKind::Until:
        due = p.until();
        break;
    }
    if (due) Resume(routines_[i]);
  }
  for (auto& e : routines_)
    if (e.done && e.handle) {
      e.handle.destroy();
      e.handle = {};
    }
  std::erase_if(routines_, [](const Entry& e) { return !e.handle; });

  // Counted after the routines ran, so a timer they just added can fire in this tick if due; one
  // added by a timer callback waits for the next.
  const size_t timerCount = timers_.size();
  for (size_t i = 0; i < timerCount && i < timers_.size(); ++i) {
    if (timers_[i].deadline > now + kTimeEpsilon) continue;
    // Moved out before the call, because the callback may add timers and reallocate the list.
    Timer t = std::move(timers_[i]);
    timers_[i].deadline = -1;  // marks a spent timer
    timers_[i].fn = nullptr;
    GameObject* owner = scenes_.Resolve(t.owner);
    if (!owner) continue;
    if (t.fn)
      t.fn();
    else
      handlers_.CallOn(*owner, t.operation);
  }
  // Spent timers go, and so do those whose owner died: they never fire.
  std::erase_if(timers_,
                [this](const Timer& t) { return t.deadline < 0 || !scenes_.Alive(t.owner); });
}

// Offers only waits with a known time; Frame and Until waits have none and are reported by
// AnyWantsFrames().
void Scheduler::OfferDeadlines(Earliest& earliest) const {
  for (const auto& e : routines_)
    if (!e.done && e.handle.promise().wait == WaitKind::Seconds && scenes_.Alive(e.owner))
      earliest.Offer(e.deadline);
  for (const auto& t : timers_)
    if (scenes_.Alive(t.owner)) earliest.Offer(t.deadline);
}

bool Scheduler::AnyWantsFrames() const {
  for (const auto& e : routines_) {
    if (e.done || !scenes_.Alive(e.owner)) continue;
    const WaitKind w = e.handle.promise().wait;
    // None counts too, since TickAll() resumes such a routine on its next tick.
    if (w == WaitKind::Frame || w == WaitKind::Until || w == WaitKind::None) return true;
  }
  return false;
}

// Entries whose owner died stay listed until the next tick, so they are filtered out here.
size_t Scheduler::pendingCount() const {
  size_t n = 0;
  for (const auto& e : routines_)
    if (!e.done && scenes_.Alive(e.owner)) ++n;
  for (const auto& t : timers_)
    if (scenes_.Alive(t.owner)) ++n;
  return n;
}

}  // namespace platform
