// The settings panels' "Game speed" row: one button for each speed, Normal, Fast and Turbo,
// storing the preference "GameSpeed" at once; the stored one is marked. The home screen's
// panel and the match's carry one each.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "dice/GameSpeed.h"
#include "platform/Component.h"
#include "platform/Graphics.h"

class GameSpeedSwitch : public platform::Component {
 public:
  std::string_view ClassName() const override { return "GameSpeedSwitch"; }

  // Authored references: the faces of the buttons, in the order of GameSpeed::kLevels.
  std::array<platform::Image*, GameSpeed::kLevels.size()> faces{};

  void Start() override { ShowStored(); }
  // Click, then store the speed of that name ("Normal", "Fast", "Turbo") and mark its button;
  // any other name changes nothing, with one log line.
  void SpeedChosen(const std::string& name);
  // Marks the button of the stored speed.
  void ShowStored();
};
