// The server's standard output comes through a pipe that a thread of the test reads to its
// end; the constructor waits on that thread for the line that names the port.
#include "support/ServerProcess.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>

namespace test_support {

namespace {

constexpr const char* kListening = "ludo serve: listening on 127.0.0.1:";

}  // namespace

ServerProcess::ServerProcess(const std::string& data, const std::vector<std::string>& extra) {
  std::vector<std::string> words = {LUDO_EXECUTABLE, "serve",  "--listen",
                                    "127.0.0.1:0",   "--data", data};
  words.insert(words.end(), extra.begin(), extra.end());
  std::vector<char*> argv;
  // argv points into the strings of `words`, so `words` must not change from here until execv.
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  int pipe[2];
  if (::pipe(pipe) != 0) throw std::runtime_error("cannot make a pipe");
  pid_ = ::fork();
  if (pid_ < 0) throw std::runtime_error("cannot fork");
  if (pid_ == 0) {
    ::dup2(pipe[1], 1);
    ::close(pipe[0]);
    ::close(pipe[1]);
    // A signal mask and ignored signals are inherited through fork and execv. Both are reset so
    // that a signal sent by Stop reaches the server whatever the test process had set.
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    for (int s : {SIGINT, SIGTERM, SIGPIPE}) ::signal(s, SIG_DFL);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(pipe[1]);
  // The reader sees end of file only when no write end is open, hence the parent closes its own
  // copy first.
  reader_ = std::thread([this, fd = pipe[0]] { ReadAll(fd); });

  std::unique_lock lock(mutex_);
  const auto said = [this] {
    for (const std::string& line : lines_)
      if (line.starts_with(kListening)) {
        port_ = static_cast<uint16_t>(std::stoul(line.substr(std::string(kListening).size())));
        return true;
      }
    return ended_;
  };
  changed_.wait_for(lock, std::chrono::seconds(60), said);
  if (port_ == 0) {
    // Stop locks mutex_ itself, and the reader needs it to report the end.
    lock.unlock();
    Stop(SIGKILL);
    throw std::runtime_error("the server did not say where it listens");
  }
}

ServerProcess::~ServerProcess() {
  // After Stop pid_ is -1, so a server already waited for is not signalled again.
  if (pid_ > 0) Stop(SIGKILL);
  if (reader_.joinable()) reader_.join();
}

void ServerProcess::ReadAll(int fd) {
  std::string partial;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    partial.append(buffer, static_cast<size_t>(n));
    std::lock_guard lock(mutex_);
    // A read may end in the middle of a line: "ab\ncd" adds "ab" and keeps "cd" until the rest
    // arrives.
    for (size_t end; (end = partial.find('\n')) != std::string::npos;) {
      lines_.push_back(partial.substr(0, end));
      partial.erase(0, end + 1);
    }
    changed_.notify_all();
  }
  ::close(fd);
  std::lock_guard lock(mutex_);
  ended_ = true;
  changed_.notify_all();
}

std::vector<std::string> ServerProcess::lines() {
  std::lock_guard lock(mutex_);
  // Copied under the lock, as the reader may be adding lines meanwhile.
  return lines_;
}

// For one call per server: pid_ is -1 afterwards, which kill would take as every process it may
// signal.
int ServerProcess::Stop(int signal) {
  ::kill(pid_, signal);
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
  // Everything it wrote is read once its output closes.
  std::unique_lock lock(mutex_);
  changed_.wait_for(lock, std::chrono::seconds(10), [this] { return ended_; });
  // An exit with 3 gives 3; an end by SIGKILL, signal 9, gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace test_support
