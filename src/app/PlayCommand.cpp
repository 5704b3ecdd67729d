// The window's frame loop: input to taps and the back key, real-time frames at about 60 a
// second, sound and drawing; and the match set-up shared with the screenshot command.
#include "app/PlayCommand.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <thread>

#include "content/Content.h"
#include "content/Palette.h"
#include "match/GameSelection.h"
#include "platform/Engine.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/SdlVideo.h"
#include "platform/sdl/SdlWindow.h"

namespace app {

namespace {

constexpr double kLongestFrame = 0.1;
constexpr double kFramePace = 1.0 / 62;

int RunPlay(const std::string& type) {
  using Clock = std::chrono::steady_clock;
  const std::string prefsDir =
      Globals().prefsDir.empty() ? platform::Preferences::DefaultDirectory() : Globals().prefsDir;
  const uint64_t seed = Globals().seed ? *Globals().seed : SeedFromClock();

  platform::Engine engine;
  platform::EngineScope scope(engine);
  engine.log().SetCapture(false);
  engine.log().SetEcho(true);
  engine.adverts().SetTiming(platform::AdvertTiming::Thread);

  platform::sdl::VideoSession video(false);
  if (!video.ok()) {
    std::cerr << "ludo play: cannot start video: " << video.error() << "\n";
    return 1;
  }
  std::string error;
  std::unique_ptr<platform::sdl::SdlWindow> window = platform::sdl::SdlWindow::Open({}, &error);
  if (!window) {
    std::cerr << "ludo play: " << error << "\n";
    return 1;
  }
  window->canvas().SetStyle(MatchArtStyle());
  engine.log().Write("Window: " + video.driver() + " video, " + window->rendererName() +
                     " renderer" + (window->canvas().hasFont() ? "" : ", no font found"));

  platform::sdl::SdlAudio audio(engine.log());
  platform::sdl::SdlSystem system(engine.log());
  engine.audio().SetBackend(&audio);
  engine.system().SetBackend(&system);
  // The scene goes before the back ends it may still call while being taken down.
  struct Detach {
    platform::Engine& engine;
    ~Detach() {
      engine.scenes().DestroyAll();
      engine.audio().SetBackend(nullptr);
      engine.system().SetBackend(nullptr);
    }
  } detach{engine};

  FitScreen(engine, window->outputWidth(), window->outputHeight());
  OpenMatch(engine, {type, prefsDir, seed});

  platform::sdl::SceneRenderer renderer;
  auto last = Clock::now();
  for (bool running = true; running;) {
    const auto frameStart = Clock::now();
    for (const platform::sdl::WindowEvent& e : window->PollEvents()) {
      switch (e.kind) {
        case platform::sdl::WindowEvent::Kind::Tap:
          engine.input().Tap(engine.scenes(), engine.handlers(),
                             window->WindowToWorld(e.point, engine.system().orthographicSize()));
          break;
        case platform::sdl::WindowEvent::Kind::Back:
          engine.input().PressBack();
          break;
        case platform::sdl::WindowEvent::Kind::Resized:
          FitScreen(engine, window->outputWidth(), window->outputHeight());
          break;
        case platform::sdl::WindowEvent::Kind::Close:
          running = false;
          break;
      }
    }
    const auto now = Clock::now();
    const double dt =
        std::clamp(std::chrono::duration<double>(now - last).count(), 0.0, kLongestFrame);
    last = now;
    engine.Frame(dt);
    audio.Pump(engine.scenes());
    if (engine.system().quitRequested() || system.quitRequested()) break;
    window->SetKeepAwake(engine.system().keepAwake());

    window->BeginFrame();
    renderer.Draw(engine, window->canvas());
    window->Present();
    // Presenting may not wait for the display (no vsync): keep to about 60 frames a second.
    const auto pace = std::chrono::duration<double>(kFramePace);
    const auto spent = Clock::now() - frameStart;
    if (spent < pace) std::this_thread::sleep_for(pace - spent);
  }
  return 0;
}

}  // namespace

uint64_t SeedFromClock() {
  return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

void OpenMatch(platform::Engine& engine, const MatchSetup& setup) {
  const GameSelection::GameType* options = GameSelection::FindGameType(setup.type);
  if (!options) throw std::invalid_argument("unknown game type '" + setup.type + "'");
  platform::EngineScope scope(engine);
  if (!setup.prefsDir.empty())
    engine.prefs() = platform::Preferences::Open(
        setup.prefsDir, [&engine](const std::string& line) { engine.log().Write(line); });
  platform::Preferences& prefs = engine.prefs();
  bool wrote = false;
  for (const char* key : {"SfxPref", "MusicPref"})
    if (!prefs.Has(key)) {
      prefs.Set(key, "On");
      wrote = true;
    }
  if (wrote) prefs.Save();

  engine.random().Seed(setup.seed);
  GameSelection::SelectGameType(*options);
  content::RegisterContent(engine);
  engine.scenes().LoadScene("GamePlay");
}

void FitScreen(platform::Engine& engine, int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  engine.system().SetScreenSize(width, height);
  // The scene on show fits its camera to the new shape; a scene still to open fits when it
  // starts.
  engine.handlers().CallInScene(engine.scenes(), "CameraSizeHandler.Fit");
}

platform::sdl::ArtStyle MatchArtStyle() {
  // Each colour's home column reaches the middle from its own side: Blue from the left,
  // Red from below, Green from the right and Yellow from above.
  platform::sdl::ArtStyle style;
  style.boardCentre = {content::TeamColour("Blue"), content::TeamColour("Red"),
                       content::TeamColour("Green"), content::TeamColour("Yellow")};
  return style;
}

Subcommand MakePlayCommand() {
  auto type = std::make_shared<std::string>("QuickAI");
  Subcommand c;
  c.name = "play";
  c.description = "Open the game window and play a match";
  c.configure = [type](CLI::App& sub) { AddGameTypeOption(sub, *type); };
  c.run = [type]() { return RunPlay(*type); };
  return c;
}

}  // namespace app
