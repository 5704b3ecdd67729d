// Debug log storage and echo, and text made safe to show on a terminal.
#include "platform/Log.h"

#include <cstdio>
#include <utility>

namespace platform {

std::string Printable(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7f) {
      shown += c;
      continue;
    }
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
    shown += escaped;
  }
  return shown;
}

void Log::Write(std::string line) {
  if (echo_) std::fprintf(stderr, "%s\n", Printable(line).c_str());
  if (capture_) lines_.push_back(std::move(line));
}

std::vector<std::string> Log::Take() { return std::exchange(lines_, {}); }

}  // namespace platform
