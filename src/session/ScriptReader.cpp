// Line reading with limits for `ludo script`.
#include "session/ScriptReader.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

namespace app {

bool ScriptReader::Stop(std::string why) {
  error_ = std::move(why);
  atEnd_ = true;
  start_ = end_ = 0;
  return false;
}

// Reads what is available into the empty buffer; false at the end or on a failure.
bool ScriptReader::Fill() {
  if (atEnd_) return false;
  ssize_t n;
  do {
    n = ::read(fd_, buffer_, sizeof buffer_);
  } while (n < 0 && errno == EINTR);
  if (n < 0) return Stop(std::strerror(errno));
  start_ = 0;
  end_ = static_cast<size_t>(n);
  total_ += end_;
  if (total_ > kMaxScriptBytes)
    return Stop("it is longer than " + std::to_string(kMaxScriptBytes >> 20) + " MB");
  atEnd_ = n == 0;
  return !atEnd_;
}

bool ScriptReader::Next(std::string& line) {
  line.clear();
  bool started = false;  // whether any of the line, or its line end, has been read
  try {
    while (start_ < end_ || Fill()) {
      started = true;
      const char* from = buffer_ + start_;
      const char* newline = static_cast<const char*>(std::memchr(from, '\n', end_ - start_));
      const size_t take = newline ? static_cast<size_t>(newline - from) : end_ - start_;
      if (line.size() + take > kMaxLineBytes)
        return Stop("line " + std::to_string(lines_ + 1) + " is longer than " +
                    std::to_string(kMaxLineBytes) + " bytes");
      line.append(from, take);
      start_ += take;
      if (newline) {
        ++start_;
        break;
      }
    }
  } catch (const std::bad_alloc&) {
    return Stop("out of memory");
  }
  // Stopped by the end of the script (a last line may lack its line end) or by a failure.
  if (!started || !error_.empty()) return false;
  ++lines_;
  return true;
}

}  // namespace app
