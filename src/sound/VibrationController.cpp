// The buzz, asked of the device only while the sound effects are on.
#include "sound/VibrationController.h"

#include "platform/Engine.h"
#include "sound/SoundPreferences.h"

void VibrationController::Buzz(int ms) {
  platform::Engine& engine = platform::Engine::Current();
  if (SoundPreferences::Is(engine.prefs(), SoundPreferences::kSfx, "On"))
    engine.system().Vibrate(ms);
}
