// Starting, reading and ending the worker processes of a simulation run.
#include "app/WorkerPool.h"

#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/WriteAll.h"

namespace app {

namespace {

[[noreturn]] void CannotStart(int error) {
  throw WorkerStartFailure{std::string("cannot start a worker: ") + std::strerror(error)};
}

int Wait(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) continue;
  return status;
}

}  // namespace

WorkerPool::~WorkerPool() {
  for (const Worker& w : workers_) {
    if (w.fd >= 0) ::close(w.fd);
    if (w.pid > 0) {
      ::kill(w.pid, SIGKILL);
      Wait(w.pid);
    }
  }
}

void WorkerPool::Start(const std::function<std::string()>& work) {
  int fds[2];
  if (::pipe(fds) != 0) CannotStart(errno);
  const pid_t pid = ::fork();
  if (pid < 0) {
    const int error = errno;
    ::close(fds[0]);
    ::close(fds[1]);
    CannotStart(error);
  }
  if (pid == 0) {
    // The kernel ends this worker when its parent ends; a parent that ended before that
    // was asked for has already left it to another parent.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent_) ::_exit(1);
    ::close(fds[0]);
    ::_exit(platform::WriteAll(fds[1], work()) ? 0 : 1);
  }
  ::close(fds[1]);
  workers_.push_back({pid, fds[0], {}});
}

std::pair<size_t, WorkerPool::Report> WorkerPool::FinishNext() {
  for (;;) {
    std::vector<pollfd> watched;
    std::vector<size_t> index;
    for (size_t i = 0; i < workers_.size(); ++i)
      if (workers_[i].fd >= 0) {
        watched.push_back({workers_[i].fd, POLLIN, 0});
        index.push_back(i);
      }
    if (watched.empty()) return {workers_.size(), Report{}};
    if (::poll(watched.data(), watched.size(), -1) < 0) {
      if (errno == EINTR) continue;
      return {workers_.size(), Report{}};
    }
    for (size_t k = 0; k < watched.size(); ++k) {
      if (watched[k].revents == 0) continue;
      Worker& w = workers_[index[k]];
      char buf[65536];
      const ssize_t n = ::read(w.fd, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n > 0) {
        w.data.append(buf, static_cast<size_t>(n));
        continue;
      }
      // The end of its pipe: the worker has sent all it will.
      ::close(w.fd);
      w.fd = -1;
      Report report{std::move(w.data), Wait(w.pid)};
      w.pid = -1;
      return {index[k], std::move(report)};
    }
  }
}

}  // namespace app
