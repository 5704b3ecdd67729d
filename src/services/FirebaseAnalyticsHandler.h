// The analytics logger through which the screens report match starts and ends. Events are
// handed to the engine's analytics sink, which sends nothing.
#pragma once

#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Engine.h"

class FirebaseAnalyticsHandler : public platform::Component {
 public:
  std::string_view ClassName() const override { return "FirebaseAnalyticsHandler"; }
  static FirebaseAnalyticsHandler*& instance() { return platform::ClassWide<State>().instance; }

  void Awake() override;
  void OnDestroy() override;

  void LogEventWithParameter(std::string eventname, std::string param, std::string value);
  void LogEventWithoutParameter(std::string str);
  // A match's start or end ("GameStarted", "GameCompleted") as its two calls: "TotalPlayers"
  // with the colour count and the mode ("3_vsComputer"), then "Mode" ("vsComputer",
  // "LocalPlayer").
  void LogMatchEvent(const std::string& eventname, int colours, bool vsComputer);

 private:
  // The class-wide state above, one record per match world.
  struct State {
    FirebaseAnalyticsHandler* instance = nullptr;
  };
};
