// Work handed to the main thread from any other thread; drained once per frame. A waiting
// main thread (a window resting between frames) can be woken by every post.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace platform {

class MainThreadQueue {
 public:
  void Post(std::function<void()> fn) {
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(std::move(fn));
      pending_.store(true, std::memory_order_release);
    }
    if (wake_) wake_();
  }
  // Called on the posting thread after every post, to wake a main thread waiting for
  // events. Set or cleared only while no other thread can post.
  void SetWake(std::function<void()> wake) { wake_ = std::move(wake); }
  // Runs what was posted before the call; work posted meanwhile waits for the next frame.
  void Drain() {
    // Most frames have nothing posted: look before taking the lock.
    if (!pending_.load(std::memory_order_acquire)) return;
    std::vector<std::function<void()>> work;
    {
      std::lock_guard lock(mutex_);
      work.swap(queue_);
      pending_.store(false, std::memory_order_relaxed);
    }
    for (auto& fn : work) fn();
  }
  bool empty() const {
    std::lock_guard lock(mutex_);
    return queue_.empty();
  }

 private:
  mutable std::mutex mutex_;
  std::atomic<bool> pending_{false};
  std::vector<std::function<void()>> queue_;
  std::function<void()> wake_;
};

}  // namespace platform
