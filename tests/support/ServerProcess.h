// A `ludo serve` started by a test on 127.0.0.1 with a free port: started, waited for until
// its log says where it listens, read line by line, stopped by a signal and waited for.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace test_support {

class ServerProcess {
 public:
  // Starts `ludo serve --listen 127.0.0.1:0 --data DATA EXTRA...` and waits for its
  // "listening on" line; throws when it ends first or says nothing for 60 s.
  explicit ServerProcess(const std::string& data, const std::vector<std::string>& extra = {});
  ~ServerProcess();  // kills it if still running
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  uint16_t port() const { return port_; }
  // Sends `signal` and waits for the end; the exit status, or 128 + the signal.
  int Stop(int signal);
  // Every line it has written to standard output so far (all of them once stopped).
  const std::vector<std::string>& lines();

 private:
  // Reads what is there, waiting up to `timeoutMs` for more; false at the end of output.
  bool ReadSome(int timeoutMs);

  pid_t pid_ = -1;
  int out_ = -1;
  uint16_t port_ = 0;
  std::string partial_;
  std::vector<std::string> lines_;
};

}  // namespace test_support
