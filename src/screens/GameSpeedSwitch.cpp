// The game speed buttons of the settings panels.
#include "screens/GameSpeedSwitch.h"

#include "platform/Engine.h"
#include "sound/UISoundController.h"

namespace {

// The stored speed's button keeps its own face; the others are greyed.
constexpr platform::Color kOther{0.62f, 0.64f, 0.7f, 1.0f};

}  // namespace

void GameSpeedSwitch::SpeedChosen(const std::string& name) {
  platform::Engine& engine = platform::Engine::Current();
  const std::optional<GameSpeed::Level> level = GameSpeed::Parse(name);
  if (!level) {
    engine.log().Write("GameSpeedSwitch.SpeedChosen ignored: no game speed '" + name + "'");
    return;
  }
  UISoundController::ButtonSound();
  GameSpeed::Choose(engine.prefs(), *level);
  ShowStored();
}

void GameSpeedSwitch::ShowStored() {
  const GameSpeed::Level stored = GameSpeed::Stored(platform::Engine::Current().prefs());
  for (size_t i = 0; i < faces.size(); ++i)
    if (faces[i]) faces[i]->SetColor(GameSpeed::kLevels[i] == stored ? platform::Color{} : kOther);
}
