// A `ludo serve` started by a test on 127.0.0.1 with a free port: started, waited for until
// its log says where it listens, its log read all along (so that a full pipe never holds the
// server up), stopped by a signal and waited for.
#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test_support {

class ServerProcess {
 public:
  // Starts `ludo serve --listen 127.0.0.1:0 --data DATA EXTRA...` and waits for its
  // "listening on" line; throws when it ends first or says nothing of it for 60 s.
  explicit ServerProcess(const std::string& data, const std::vector<std::string>& extra = {});
  ~ServerProcess();  // kills it if still running
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  uint16_t port() const { return port_; }
  // Sends `signal` and waits for the end; the exit status, or 128 + the signal.
  int Stop(int signal);
  // Every line it has written to standard output so far (all of them once stopped).
  std::vector<std::string> lines();

 private:
  void ReadAll(int fd);

  pid_t pid_ = -1;
  uint16_t port_ = 0;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> lines_;
  bool ended_ = false;  // its standard output is closed
  std::thread reader_;
};

}  // namespace test_support
