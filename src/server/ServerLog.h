// The server's log: one line per thing of note (listening, rooms opened and rebuilt, stops,
// faults), each whole on standard output however many threads write. Never a seat token.
#pragma once

#include <string>

namespace server {

class ServerLog {
 public:
  void Line(const std::string& text);
};

}  // namespace server
