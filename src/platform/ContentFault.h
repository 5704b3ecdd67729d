// Faults of the authored content, such as a malformed block label. The game relies on
// well-formed content, so a fault stops the run where content is made and tried (debug
// builds and the tests) and is written once to the debug log everywhere else.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Whether a content fault throws ContentError: true in debug builds; the tests set it too.
extern bool stopOnContentFaults;

// Throws ContentError with `message` when faults stop the run; otherwise writes
// "content fault: MESSAGE" to the current engine's log, the first time only.
void ReportContentFault(const std::string& message);

}  // namespace platform
