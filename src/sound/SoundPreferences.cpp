// The sound switches' rules.
#include "sound/SoundPreferences.h"

#include "sound/UISoundController.h"

// Flips a stored switch and keeps the music's mute flag in line with the store; Toggle clicks
// before it writes, so the old value decides whether the click sounds.
void SoundPreferences::Toggle(platform::Preferences& prefs, std::string_view key) {
  UISoundController::ButtonSound();
  prefs.Set(key, Is(prefs, key, "On") ? "Off" : "On");
  prefs.Save();
}

void SoundPreferences::ApplyMusic(const platform::Preferences& prefs,
                                  platform::AudioSource* music) {
  if (music) music->SetMute(Is(prefs, kMusic, "Off"));
}

void SoundPreferences::TakeUpStored(platform::Engine& engine) {
  // Reloaded first, so the mute follows the new value.
  engine.prefs().Reload();
  platform::GameObject* music = engine.scenes().Find("MusicGameObject");
  ApplyMusic(engine.prefs(), music ? music->GetComponent<platform::AudioSource>() : nullptr);
}
