// The debug log: lines are kept for headless runs to report, and may be echoed to stderr.
#pragma once

#include <string>
#include <vector>

namespace platform {

class Log {
 public:
  void Write(std::string line);
  void SetEcho(bool echo) { echo_ = echo; }
  void SetCapture(bool capture) { capture_ = capture; }
  // The lines written since the last call, in order.
  std::vector<std::string> Take();
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
  bool echo_ = false;
  bool capture_ = true;
};

}  // namespace platform
