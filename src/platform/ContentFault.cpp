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

namespace {

// The faults a match world has logged.
struct ReportedFaults {
  std::set<std::string> messages;
};

}  // namespace

void ReportContentFault(const std::string& message) {
  if (stopOnContentFaults) throw ContentError("content fault: " + message);
  if (Engine::HasCurrent() && ClassWide<ReportedFaults>().messages.insert(message).second)
    Engine::Current().log().Write("content fault: " + message);
}

}  // namespace platform
