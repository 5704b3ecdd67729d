// Debug log storage and echo.
#include "platform/Log.h"

#include <cstdio>
#include <utility>

namespace platform {

void Log::Write(std::string line) {
  if (echo_) std::fprintf(stderr, "%s\n", line.c_str());
  if (capture_) lines_.push_back(std::move(line));
}

std::vector<std::string> Log::Take() { return std::exchange(lines_, {}); }

}  // namespace platform
