// The set-up the window and the browser page share: the first scene or match opened with the
// preferences read, the screen's size handed to the engine, the scene renderer and its art
// style, and the log lines per scene load and press.
#include "app/GameSetup.h"

#include <algorithm>
#include <stdexcept>

#include "content/Content.h"
#include "content/GamePlayScene.h"
#include "content/Palette.h"
#include "content/TransitionOverlay.h"
#include "match/GameSelection.h"
#include "match/MatchSave.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/render/AdvertRenderer.h"
#include "platform/render/Camera.h"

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

// The name of what a press at `target` would reach: none for nothing, or for a panel's
// catch-all that only keeps taps from what lies under it.
std::string PressedName(const platform::Tappable* target) {
  return target && !target->handler().empty() ? target->gameObject().name() : std::string();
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

void Presses::Pressed(const std::string& name) {
  engine_.log().Write("Pressed: " + name);
  ++count_;
}

void Presses::Tap(platform::Vec2 point, platform::render::WindowSize output) {
  focus_.Hide();
  // A shown interstitial covers the game and takes every tap.
  const bool advert = engine_.adverts().shownInterstitial() != nullptr;
  if (platform::render::AdvertRenderer::TakeTap(engine_.adverts(), point, output.width,
                                                output.height)) {
    if (advert && !engine_.adverts().shownInterstitial()) Pressed("AdvertClose");
    return;
  }
  const platform::render::Camera camera{engine_.system().orthographicSize(),
                                        std::max(output.width, 1), std::max(output.height, 1)};
  const platform::Vec2 at = camera.ToWorld(point);
  // Logged first, so that the log shows the press before what it starts.
  const std::string name = PressedName(platform::Input::TopAt(engine_.scenes(), at));
  if (!name.empty()) Pressed(name);
  engine_.input().Tap(engine_.scenes(), engine_.handlers(), at);
}

void Presses::Back() {
  Pressed("back key");
  // The back key closes a shown interstitial, as on a phone, and goes no further.
  if (engine_.adverts().CloseShown()) return;
  engine_.input().PressBack();
}

void Presses::Key(platform::Key key) {
  // Under a shown interstitial only the back key (which closes it) counts.
  if (engine_.adverts().shownInterstitial()) return;
  const std::string name = PressedName(focus_.Target(key, engine_.scenes()));
  if (!name.empty()) Pressed(name);
  focus_.Press(key, engine_.scenes(), engine_.handlers());
}

void OpenScene(platform::Engine& engine, std::string_view name, const std::string& prefsDir,
               uint64_t seed) {
  platform::EngineScope scope(engine);
  ReadPreferences(engine, prefsDir);
  StartScene(engine, name, seed);
}

void OpenMatch(platform::Engine& engine, const MatchSetup& setup) {
  const GameSelection::GameType* options = GameSelection::FindGameType(setup.type);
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
  return style;
}

platform::render::SceneRenderer GameRenderer() {
  platform::render::SceneRenderer renderer;
  renderer.SetBannerRoomTop(content::kBannerRoomTop);
  return renderer;
}

}  // namespace app
