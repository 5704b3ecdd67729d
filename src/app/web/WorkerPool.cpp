// The worker pool of the web build: node without threads has no processes to fork, so no
// worker ever starts. `--jobs 0` comes to one job there (one core is all it reports), and a
// run of one job plays every match itself; asking for more is refused with this message.
#include "app/WorkerPool.h"

namespace app {

WorkerPool::~WorkerPool() = default;

void WorkerPool::Start(const std::function<std::string()>&) {
  throw WorkerStartFailure{
      "cannot start a worker: this build runs on one thread and has no worker processes; "
      "use --jobs 1"};
}

std::pair<size_t, WorkerPool::Report> WorkerPool::FinishNext() { return {0, Report{}}; }

}  // namespace app
