// The sound switches' rules.
#include "sound/SoundPreferences.h"

#include "sound/UISoundController.h"

void SoundPreferences::WriteDefaults(platform::Preferences& prefs) {
  for (std::string_view key : {kSfx, kMusic})
    if (!prefs.Has(key)) prefs.Set(key, "On");
  prefs.Set(kSfx, Is(prefs, kSfx, "On") ? "On" : "Off");
  prefs.Save();
}

void SoundPreferences::Toggle(platform::Preferences& prefs, std::string_view key) {
  UISoundController::ButtonSound();
  prefs.Set(key, Is(prefs, key, "On") ? "Off" : "On");
  prefs.Save();
}

void SoundPreferences::ApplyMusic(const platform::Preferences& prefs,
                                  platform::AudioSource* music) {
  if (music) music->SetMute(Is(prefs, kMusic, "Off"));
}
