// Starting, reading and ending the worker processes of a simulation run.
#include "app/WorkerPool.h"

#include <sys/prctl.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/WriteAll.h"

namespace app {

namespace {

std::string ReadAll(int fd) {
  std::string data;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return data;
    data.append(buf, static_cast<size_t>(n));
  }
}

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
  workers_.push_back({pid, fds[0]});
}

WorkerPool::Report WorkerPool::Finish(size_t i) {
  Worker& w = workers_[i];
  Report report;
  report.data = ReadAll(w.fd);
  ::close(w.fd);
  w.fd = -1;
  report.status = Wait(w.pid);
  w.pid = -1;
  return report;
}

}  // namespace app
