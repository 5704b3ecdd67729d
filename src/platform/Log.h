// The debug log: lines are kept for headless runs to report, and may be echoed to stderr.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// `text` fit for a terminal: each byte below 0x20 and 0x7f is shown as \xHH, so that text from
// outside (a file, an argument, a script) cannot move the cursor, retitle or clear it.
std::string Printable(std::string_view text);

class Log {
 public:
  // Keeps the line as it is; an echo shows it Printable.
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
