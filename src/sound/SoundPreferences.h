// The two stored sound switches, "SfxPref" (effects and clicks) and "MusicPref" (music), and
// the rules every reader and writer of them follows: the exact-value test, the settings
// toggles and the music player's mute flag.
#pragma once

#include <string_view>

#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"

class SoundPreferences {
 public:
  static constexpr std::string_view kSfx = "SfxPref";
  static constexpr std::string_view kMusic = "MusicPref";

  // Whether the key holds exactly this value (an absent key holds none).
  static bool Is(const platform::Preferences& prefs, std::string_view key, std::string_view value) {
    const std::string* stored = prefs.Find(key);
    return stored && *stored == value;
  }
  // For a settings toggle: plays the click first, then flips the key ("On" becomes "Off",
  // anything else "On") and saves at once. Switching effects off therefore still clicks.
  static void Toggle(platform::Preferences& prefs, std::string_view key);
  // Mutes the music player exactly when "MusicPref" reads "Off"; volumes are left alone.
  static void ApplyMusic(const platform::Preferences& prefs, platform::AudioSource* music);
  // Another game (a tab of the page) has saved the preferences: the engine's store takes up
  // what is stored now, and the music player follows its switch.
  static void TakeUpStored(platform::Engine& engine);
};
