// Stopping on, or logging once, a fault of the authored content.
#include "platform/ContentFault.h"

#include <set>

#include "platform/Engine.h"

namespace platform {

#ifdef NDEBUG
bool stopOnContentFaults = false;
#else
bool stopOnContentFaults = true;
#endif

void ReportContentFault(const std::string& message) {
  if (stopOnContentFaults) throw ContentError("content fault: " + message);
  static std::set<std::string> reported;
  if (reported.insert(message).second && Engine::HasCurrent())
    Engine::Current().log().Write("content fault: " + message);
}

}  // namespace platform
