// The worker pool of the web build: node without threads has no workers to start, so none
// ever starts. `--jobs 0` comes to one job there (one core is all it reports), and a run of
// one job plays every match itself; asking for more is refused with this message.
#include "session/WorkerPool.h"

namespace app {

WorkerPool::~WorkerPool() = default;

void WorkerPool::JoinAll() {}

std::optional<std::string> WorkerPool::Run(unsigned, const Work&) {
  throw WorkerStartFailure{
      "cannot start a worker: this build runs on one thread and has no worker threads; "
      "use --jobs 1"};
}

}  // namespace app
