// The worker processes of one simulation run, each sending one report back through a pipe.
// A worker ends when the process that started it ends, however that ends; and however the
// run ends (every report read, a worker that could not be started, an exception), the pool
// kills the workers still running and reaps every one.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace app {

// Why a worker could not be started.
struct WorkerStartFailure {
  std::string message;
};

class WorkerPool {
 public:
  struct Report {
    std::string data;
    int status = 0;  // as waitpid gives it
  };

  WorkerPool() = default;
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;
  ~WorkerPool();

  // Starts a worker that sends back what `work` returns; `work` must not throw. Throws
  // WorkerStartFailure when the worker cannot be started.
  void Start(const std::function<std::string()>& work);
  size_t size() const { return workers_.size(); }
  // Reads from every running worker at once until one of them has ended, and gives that
  // worker's index and everything it sent: a worker that dies is seen when it dies, whatever
  // the others are doing. At most size() calls, one per worker.
  std::pair<size_t, Report> FinishNext();

 private:
  struct Worker {
    pid_t pid;
    int fd;
    std::string data;  // what it has sent so far
  };

  const pid_t parent_ = ::getpid();
  std::vector<Worker> workers_;
};

}  // namespace app
