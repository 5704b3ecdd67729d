// Single-instance analytics logger.
#include "services/FirebaseAnalyticsHandler.h"

#include <string>
#include <utility>

#include "platform/Engine.h"
#include "platform/ProcessWide.h"

// Turns analytics calls into three-field records for the current engine's analytics sink. A match
// event goes through LogEventWithParameter twice, so three colours against the computer give
// "3_vsComputer" under "TotalPlayers" and then "vsComputer" under "Mode". The shared instance
// pointer is claimed on waking and cleared only by the object it points to, so another object's
// end leaves it alone.
void FirebaseAnalyticsHandler::Awake() { platform::ClaimProcessWide(instance(), *this); }

void FirebaseAnalyticsHandler::OnDestroy() {
  if (instance() == this) instance() = nullptr;
}

void FirebaseAnalyticsHandler::LogEventWithParameter(std::string eventname, std::string param,
                                                     std::string value) {
  platform::Engine::Current().analytics().Record(
      {std::move(eventname), std::move(param), std::move(value)});
}

void FirebaseAnalyticsHandler::LogEventWithoutParameter(std::string str) {
  platform::Engine::Current().analytics().Record({std::move(str), {}, {}});
}

void FirebaseAnalyticsHandler::LogMatchEvent(const std::string& eventname, int colours,
                                             bool vsComputer) {
  const std::string mode = vsComputer ? "vsComputer" : "LocalPlayer";
  LogEventWithParameter(eventname, "TotalPlayers", std::to_string(colours) + "_" + mode);
  LogEventWithParameter(eventname, "Mode", mode);
}
