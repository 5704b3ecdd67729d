// The window's frame loop: taps, keys and the back key to the game (or a shown advert), frames
// at about 60 a second while something moves and a rest otherwise, sound, drawing, log lines per
// scene load, press and pause.
#include "app/PlayCommand.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <vector>

#include "app/Arguments.h"
#include "app/LayoutDump.h"
#include "app/PlaySpeed.h"
#include "app/Presses.h"
#include "platform/Engine.h"
#include "platform/FrameRest.h"
#include "platform/KeyboardFocus.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/SdlVideo.h"
#include "platform/sdl/SdlWindow.h"

namespace app {

namespace {

// No display to open the window on: the same status as a bad command line.
constexpr int kNoDisplay = 2;

struct PlayArgs {
  std::string type;  // empty: the game opens on the home screen
  platform::AdvertSettings adverts;
  bool noAdverts = false;
  std::string dumpLayout;  // empty: no layout file
  double speed = 1;
};

// An ad unit id is plain text. A control character (a tab, a newline, an escape, or one of
// the C1 controls written in UTF-8) is refused without being echoed back.
std::string CheckAdUnit(const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    const bool c1 = c == 0xC2 && i + 1 < text.size() &&
                    (static_cast<unsigned char>(text[i + 1]) & 0xE0) == 0x80;
    if (c < 0x20 || c == 0x7F || c1) {
      char message[96];
      std::snprintf(message, sizeof message,
                    "an ad unit id must be plain text, but byte %zu is a control character", i + 1);
      return message;
    }
  }
  return {};
}

int RunPlay(const PlayArgs& args) {
  using Clock = std::chrono::steady_clock;
  const std::string prefsDir =
      Globals().prefsDir.empty() ? platform::Preferences::DefaultDirectory() : Globals().prefsDir;
  const uint64_t seed = Globals().seed ? *Globals().seed : SeedFromClock();

  platform::Engine engine;
  platform::EngineScope scope(engine);
  engine.log().SetCapture(false);
  engine.log().SetEcho(true);
  engine.adverts().testNetwork().SetTiming(platform::AdvertTiming::Thread);
  engine.adverts().SetSettings(args.adverts);
  engine.adverts().SetEnabled(!args.noAdverts);

  platform::sdl::VideoSession video(false);
  if (!video.ok()) {
    std::cerr << "ludo play: " << video.error()
              << "; run it on a virtual display with 'xvfb-run -a ludo play', or play "
                 "headless with 'ludo script FILE'\n";
    return kNoDisplay;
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
  LogSceneLoads(engine);
  if (args.type.empty())
    OpenScene(engine, "HomeScreen", prefsDir, seed);
  else
    OpenMatch(engine, {args.type, prefsDir, seed});

  const PlaySpeed speed(args.speed);
  if (speed.speed() != 1) {
    char line[64];
    std::snprintf(line, sizeof line, "Game clock: %g times real time", speed.speed());
    engine.log().Write(line);
  }
  std::optional<LayoutDump> dump;
  if (!args.dumpLayout.empty()) dump.emplace(args.dumpLayout);
  bool paused = false;

  platform::render::SceneRenderer renderer = GameRenderer();
  platform::KeyboardFocus focus;
  renderer.SetKeyboardFocus(&focus);
  Presses presses(engine, focus);
  // The advertising network's thread wakes the resting loop when it hands work over.
  engine.mainThread().SetWake(&platform::sdl::SdlWindow::Wake);
  struct Unwake {
    platform::Engine& engine;
    ~Unwake() {
      engine.adverts().JoinInitialization();
      engine.mainThread().SetWake(nullptr);
    }
  } unwake{engine};

  // Each turn of the loop rests until its frame is due or an event comes, brings the game's
  // clock up to now (timed steps due during the rest happen here), then hands the events
  // over, so that what they start begins at the time they came, and draws.
  using platform::FrameRest;
  std::optional<double> wait = 0;  // on the engine's clock
  bool visible = true;
  bool looping = false;
  auto last = Clock::now();
  for (bool running = true; running;) {
    const std::optional<double> realWait = speed.RealWait(wait);
    if (realWait) {
      const double since = std::chrono::duration<double>(Clock::now() - last).count();
      window->WaitForEvent(std::max(0.0, *realWait - since));
    } else {
      window->WaitForEvent(std::nullopt);
    }
    const auto now = Clock::now();
    speed.Advance(
        engine,
        FrameRest::FrameSeconds(std::chrono::duration<double>(now - last).count(), realWait), wait,
        visible, looping);
    last = now;

    const std::vector<platform::sdl::WindowEvent> events = window->PollEvents();
    for (const platform::sdl::WindowEvent& e : events) {
      switch (e.kind) {
        case platform::sdl::WindowEvent::Kind::Tap:
          presses.Tap(window->WindowToOutput(e.point),
                      {window->outputWidth(), window->outputHeight()});
          break;
        case platform::sdl::WindowEvent::Kind::Back:
          presses.Back();
          break;
        case platform::sdl::WindowEvent::Kind::Key:
          presses.Key(e.key);
          break;
        case platform::sdl::WindowEvent::Kind::Resized:
          FitScreen(engine, window->outputWidth(), window->outputHeight());
          break;
        case platform::sdl::WindowEvent::Kind::Close:
          running = false;
          break;
      }
    }
    audio.Pump(engine.scenes());
    if (engine.system().quitRequested() || system.quitRequested()) break;
    window->SetKeepAwake(engine.system().keepAwake());

    LogClockPause(engine, paused);

    // A minimised or hidden window draws nothing; the sound plays on.
    visible = window->visible();
    looping = false;
    if (visible) {
      window->BeginFrame();
      looping = renderer.Draw(engine, window->canvas());
      window->Present();
    }
    if (dump) {
      const Layout layout =
          ReadLayout(engine.scenes(), engine.adverts(), engine.system().orthographicSize(),
                     {window->windowWidth(), window->windowHeight()},
                     {window->outputWidth(), window->outputHeight()}, presses.count());
      if (!dump->Update(layout, &error)) {
        std::cerr << "ludo play: " << ShortenQuotedInputs(error, {args.dumpLayout}) << "\n";
        return 1;
      }
    }
    wait = FrameRest::Of(engine, visible, looping, !events.empty()).NextFrameAfter();
  }
  return 0;
}

}  // namespace

Subcommand MakePlayCommand() {
  auto args = std::make_shared<PlayArgs>();
  Subcommand c;
  c.name = "play";
  c.description = "Open the game window on the home screen, or straight into a match";
  c.configure = [args](CLI::App& sub) {
    CLI::Option* type = AddGameTypeOption(sub, args->type);
    type->description(type->get_description() +
                      "; opens a match of this type at once instead of the home screen");
    sub.add_flag("--test-ads,!--no-test-ads", args->adverts.isTestAd,
                 "Show the advertising network's test units instead of the game's own ones "
                 "(default on)");
    const CLI::Validator adUnit(CheckAdUnit, "ID");
    sub.add_option("--banner-id", args->adverts.bannerId,
                   "The game's own banner unit, used with --no-test-ads")
        ->type_name("ID")
        ->check(adUnit);
    sub.add_option("--interstitial-id", args->adverts.interstitialId,
                   "The game's own interstitial unit, used with --no-test-ads")
        ->type_name("ID")
        ->check(adUnit);
    sub.add_flag("--no-adverts", args->noAdverts,
                 "Turn the advertising network off: no advert ever loads or shows");
    sub.add_option("--dump-layout", args->dumpLayout,
                   "For tests: keep FILE up to date with a small JSON record of the window's "
                   "size and the rectangle, in window coordinates, of each button, offered piece "
                   "and dice a press can reach now; rewritten (atomically) on every change")
        ->type_name("FILE");
    AddDecimalOption(sub, "--speed", args->speed, PlaySpeed::kSlowest, PlaySpeed::kFastest,
                     "a speed",
                     "For tests: run the game's clock N times as fast as real time (1 to 100; "
                     "default 1); the game's own pause still stops it");
  };
  c.run = [args]() { return RunPlay(*args); };
  return c;
}

}  // namespace app
