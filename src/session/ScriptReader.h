// Reads a script a line at a time from a file descriptor, as the lines arrive, within a
// limit on a line's length and on the script's size. A failed read is reported as such,
// never taken for the end of the script.
#pragma once

#include <cstddef>
#include <string>

namespace app {

class ScriptReader {
 public:
  static constexpr size_t kMaxLineBytes = 4096;
  static constexpr size_t kMaxScriptBytes = size_t{16} << 20;

  // Reads from `fd`, which stays open and owned by the caller.
  explicit ScriptReader(int fd) : fd_(fd) {}

  // The next line, without its line end. False at the end of the script and when it
  // cannot be read, which error() then describes.
  bool Next(std::string& line);
  // Empty after a clean end; otherwise why reading stopped.
  const std::string& error() const { return error_; }

 private:
  bool Fill();
  bool Stop(std::string why);

  int fd_;
  char buffer_[65536];
  size_t start_ = 0, end_ = 0;  // the unread part of buffer_
  size_t total_ = 0;            // bytes read so far
  size_t lines_ = 0;
  bool atEnd_ = false;
  std::string error_;
};

}  // namespace app
