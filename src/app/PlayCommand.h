// `ludo play`: a match in a resizable window, played with the mouse or touch. Also the
// match set-up that `ludo screenshot` and the rendering tests share with it.
#pragma once

#include <cstdint>
#include <string>

#include "app/CommandLine.h"
#include "platform/sdl/Art.h"

namespace platform {
class Engine;
}

namespace app {

Subcommand MakePlayCommand();

struct MatchSetup {
  std::string type = "QuickAI";  // one of GameSelection::GameTypes()
  std::string prefsDir;          // empty: a store in memory only
  uint64_t seed = 1;
};

// Does what the menus do before a match and opens "GamePlay": reads the preferences
// (writing "SfxPref" and "MusicPref" as "On" when absent, as the home screen does), seeds
// the random source, writes the match options of the game type and registers the content.
// Throws std::invalid_argument for an unknown game type.
void OpenMatch(platform::Engine& engine, const MatchSetup& setup);
// Tells the engine the screen's size in pixels; the scene's camera fit follows it.
void FitScreen(platform::Engine& engine, int width, int height);
// The board's finish-area colours from the game's palette.
platform::sdl::ArtStyle MatchArtStyle();
uint64_t SeedFromClock();

}  // namespace app
