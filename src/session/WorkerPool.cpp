// Starting, stopping and joining the worker threads of a simulation run.
#include "session/WorkerPool.h"

#include <mutex>
#include <system_error>

#include "session/Simulator.h"

namespace app {

// Runs one job per thread and waits for them all. The workers share stop_ and, under a mutex, one
// failure message. They reach Run's locals by reference, so both ways out of Run pass through
// JoinAll first.
WorkerPool::~WorkerPool() {
  stop_ = true;
  JoinAll();
}

void WorkerPool::JoinAll() {
  for (std::thread& t : threads_)
    if (t.joinable()) t.join();
  threads_.clear();
}

std::optional<std::string> WorkerPool::Run(unsigned jobs, const Work& work) {
  std::mutex lock;
  std::optional<std::string> failure;
  auto fail = [&](std::string message) {
    const std::lock_guard<std::mutex> held(lock);
    // If two workers throw, the one that takes the lock first is reported.
    if (!failure) failure = std::move(message);
    stop_ = true;
  };
  auto worker = [&](unsigned job) {
    try {
      work(job, stop_);
    } catch (const SimFailure& f) {
      fail(f.message);
    } catch (const std::exception& e) {
      fail(e.what());
    }
  };
  try {
    for (unsigned job = 0; job < jobs; ++job) threads_.emplace_back(worker, job);
  } catch (const std::system_error& e) {
    stop_ = true;
    JoinAll();
    throw WorkerStartFailure{std::string("cannot start a worker: ") + e.what()};
  }
  JoinAll();
  // Read without the lock, since the joined workers can no longer write it.
  return failure;
}

}  // namespace app
