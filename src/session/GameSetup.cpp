// The set-up the window and the browser page share: the first scene or match opened with the
// preferences read, the screen's size handed to the engine, the scene renderer and its art
// style, and the log line per scene load.
#include "session/GameSetup.h"

#include <algorithm>
#include <stdexcept>

#include "content/Content.h"
#include "content/GamePlayScene.h"
#include "content/Palette.h"
#include "content/Sprites.h"
#include "content/TransitionOverlay.h"
#include "match/GameSelection.h"
#include "match/MatchSave.h"
#include "platform/Engine.h"

namespace app {

namespace {

// The preferences and the match in progress, from the data folder; both stay in memory
// without one.
void ReadPreferences(platform::Engine& engine, const std::string& prefsDir) {
  engine.saveSlot() = prefsDir.empty()
                          ? platform::SaveSlot::InMemory()
                          : platform::SaveSlot::InFolder(prefsDir, MatchSave::kFileName);
  if (prefsDir.empty()) return;
  engine.prefs() = platform::Preferences::Open(
      prefsDir, [&engine](const std::string& line) { engine.log().Write(line); });
}

// Seeds the random source, registers the content and opens the scene.
void StartScene(platform::Engine& engine, std::string_view name, uint64_t seed) {
  engine.random().Seed(seed);
  content::RegisterContent(engine);
  engine.scenes().LoadScene(name);
}

}  // namespace

// Writes "Scene: NAME" to the log at every scene load, reloads of the same scene included,
// so that a run driven from outside the window can follow the screens. The listener's owner
// is an empty object kept across loads.
void LogSceneLoads(platform::Engine& engine) {
  platform::SceneManager& scenes = engine.scenes();
  platform::GameObject& owner = scenes.Create("SceneLog");
  scenes.KeepAcrossLoads(owner);
  scenes.OnActiveSceneChanged(owner, [&engine](const std::string&, const std::string& next) {
    engine.log().Write("Scene: " + next);
  });
}

void LogClockPause(platform::Engine& engine, bool& paused) {
  if (paused == (engine.time().timeScale() == 0)) return;
  paused = !paused;
  engine.log().Write(paused ? "Paused" : "Resumed");
}

void OpenScene(platform::Engine& engine, std::string_view name, const std::string& prefsDir,
               uint64_t seed) {
  platform::EngineScope scope(engine);
  ReadPreferences(engine, prefsDir);
  StartScene(engine, name, seed);
}

void OpenMatch(platform::Engine& engine, const MatchSetup& setup) {
  const GameType* options = GameType::Find(setup.type);
  if (!options) throw std::invalid_argument("unknown game type '" + setup.type + "'");
  platform::EngineScope scope(engine);
  ReadPreferences(engine, setup.prefsDir);
  platform::Preferences& prefs = engine.prefs();
  bool wrote = false;
  for (const char* key : {"SfxPref", "MusicPref"})
    if (!prefs.Has(key)) {
      prefs.Set(key, "On");
      wrote = true;
    }
  if (wrote) prefs.Save();

  GameSelection::SelectGameType(*options);
  StartScene(engine, content::kGamePlayScene, setup.seed);
}

void FitScreen(platform::Engine& engine, int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  engine.system().SetScreenSize(width, height);
  // The scene on show fits its camera to the new shape; a scene still to open fits when it
  // starts.
  engine.handlers().CallInScene(engine.scenes(), "CameraSizeHandler.Fit");
}

platform::art::ArtStyle MatchArtStyle() {
  // Each colour's home column reaches the middle from its own side: Blue from the left,
  // Red from below, Green from the right and Yellow from above.
  platform::art::ArtStyle style;
  style.boardCentre = {content::TeamColour("Blue"), content::TeamColour("Red"),
                       content::TeamColour("Green"), content::TeamColour("Yellow")};
  content::AddPictures(style);
  return style;
}

platform::render::SceneRenderer GameRenderer() {
  platform::render::SceneRenderer renderer;
  renderer.SetBannerRoomTop(content::kBannerRoomTop);
  return renderer;
}

}  // namespace app
