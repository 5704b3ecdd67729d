// The store review prompt: a routine that asks the store for its rating dialog, run by the
// screen that offers it.
#pragma once

#include <string_view>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Routine.h"

class InAppReview : public platform::Component {
 public:
  std::string_view ClassName() const override { return "InAppReview"; }
  static InAppReview*& instance() { return platform::ClassWide<State>().instance; }

  void Awake() override;
  void OnDestroy() override;

  // A new review routine; the caller starts it on its own object, which ends it if the
  // object goes first. A failed request ends it silently; a failed launch logs its code.
  static platform::Routine RequestInAppReview();

 private:
  // The class-wide state above, one record per match world.
  struct State {
    InAppReview* instance = nullptr;
  };
};
