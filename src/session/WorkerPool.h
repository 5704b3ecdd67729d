// The worker threads of one simulation run. Each plays its share of the run's matches; the
// first worker to fail stops the others after the match each is playing, and the run ends
// with that failure. However the run ends, every worker has been joined.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace app {

// Why a worker could not be started.
struct WorkerStartFailure {
  std::string message;
};

class WorkerPool {
 public:
  // A worker's work: job number `job`, which looks at `stop` between its matches and returns
  // as soon as it is set. It throws to fail.
  using Work = std::function<void(unsigned job, const std::atomic<bool>& stop)>;

  WorkerPool() = default;
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;
  // Stops and joins the workers still running.
  ~WorkerPool();

  // Starts `jobs` workers doing `work` and waits for all of them. The message of the first
  // one that threw, or none. Throws WorkerStartFailure when a worker cannot be started
  // (after stopping and joining the ones that were).
  std::optional<std::string> Run(unsigned jobs, const Work& work);

 private:
  void JoinAll();

  std::atomic<bool> stop_{false};
  std::vector<std::thread> threads_;
};

}  // namespace app
