// Log lines, written and flushed one at a time.
#include "server/ServerLog.h"

#include <cstdio>
#include <mutex>

#include "platform/Log.h"

namespace server {

void ServerLog::Line(const std::string& text) {
  static std::mutex mutex;
  const std::string line = "ludo serve: " + platform::Printable(text) + "\n";
  std::lock_guard lock(mutex);
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
}

}  // namespace server
