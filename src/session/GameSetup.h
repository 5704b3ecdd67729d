// The set-up every front end of the game shares (the window of `ludo play`, `ludo screenshot`,
// the rendering tests and the browser page): opening the first scene or a match, fitting the
// screen, the scene renderer with its art style, and the log line that follows scene loads.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "match/GameType.h"
#include "platform/art/Art.h"
#include "platform/render/SceneRenderer.h"

namespace platform {
class Engine;
}  // namespace platform

namespace app {

struct MatchSetup {
  std::string type = GameType::Quick(true, 4)->game;  // one of GameType::All()
  std::string prefsDir;                               // empty: a store in memory only
  uint64_t seed = 1;
};

// Does what starting the game does before its first scene and opens scene `name` as it is
// authored: reads the preferences from `prefsDir` (empty: the store in memory), seeds the
// random source and registers the content. Writes nothing: the home screen writes its own
// first-launch preferences.
void OpenScene(platform::Engine& engine, std::string_view name, const std::string& prefsDir,
               uint64_t seed);
// Does what the menus do before a match and opens "GamePlay": reads the preferences
// (writing "SfxPref" and "MusicPref" as "On" when absent, as the home screen does), seeds
// the random source, writes the match options of the game type and registers the content.
// Throws std::invalid_argument for an unknown game type.
void OpenMatch(platform::Engine& engine, const MatchSetup& setup);
// Tells the engine the screen's size in pixels; the scene's camera fit follows it.
void FitScreen(platform::Engine& engine, int width, int height);
// The game's art style: its pictures by sprite name, and the board's finish-area colours from
// the game's palette.
platform::art::ArtStyle MatchArtStyle();
// The scene renderer for the game's scenes: the banner kept to the strip they leave free.
platform::render::SceneRenderer GameRenderer();

// Writes "Scene: NAME" to the log at every scene load, reloads of the same scene included,
// so that a run driven from outside the window can follow the screens. The listener's owner
// is an empty object kept across loads.
void LogSceneLoads(platform::Engine& engine);

// Writes "Paused" or "Resumed" to the log when the match's clock (time scale 0 while paused)
// has stopped or started again since the last call; `paused` holds what was last said.
void LogClockPause(platform::Engine& engine, bool& paused);

}  // namespace app
