// The game in a browser page: the engine with the page's back ends (canvas, WebAudio,
// localStorage, links), the home screen opened with a seed from the clock, and a frame loop
// driven by the page's events. It asks for the display's frames only while something moves,
// rests on a timer until the engine's next deadline otherwise, and does nothing while the
// page is hidden. Built for the browser tests (LUDO_PAGE_SCRIPT), ?script=TEXT runs a script
// as `ludo screenshot --script` does and shows the frame it ends on.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Arguments.h"
#include "app/GameSetup.h"
#include "app/LayoutDump.h"
#include "app/PlaySpeed.h"
#include "app/Presses.h"
#include "platform/DataFile.h"
#include "platform/Engine.h"
#include "platform/FrameRest.h"
#include "platform/KeyboardFocus.h"
#include "platform/render/LayeredCanvas.h"
#include "platform/web/PageBridge.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebCanvas.h"
#include "platform/web/WebStorage.h"
#include "platform/web/WebSystem.h"
#include "sound/SoundPreferences.h"

#if LUDO_PAGE_SCRIPT
#include <fcntl.h>
#include <unistd.h>

#include <iostream>
#include <memory>

#include "app/ScriptReader.h"
#include "app/ScriptRunner.h"
#endif

namespace {

using platform::FrameRest;

// What the page hands over between two turns of the loop.
struct PageEvent {
  enum class Kind { Tap, Back, Key, Resized };
  Kind kind;
  platform::Vec2 point{};  // output pixels of a tap
  platform::Key key{};
};

struct Page {
  platform::Engine engine;
  platform::EngineScope scope{engine};
  platform::web::WebCanvas canvas;
  platform::render::LayeredCanvas layered{canvas};
  platform::web::WebAudio audio;
  platform::web::WebSystem system;
  platform::web::WebStorage storage;
  platform::render::SceneRenderer renderer = app::GameRenderer();
  platform::KeyboardFocus focus;
  app::Presses presses{engine, focus};
  app::PlaySpeed speed{1};
  std::vector<PageEvent> events;
  std::optional<double> wait = 0;  // on the engine's clock
  bool started = false;
  bool visible = true;
  bool looping = false;
  bool paused = false;
  bool quit = false;
  // What the page was last told about keeping the screen on; none: tell it again (the
  // browser lets the lock go while the page is hidden).
  std::optional<bool> keptAwake;
  double last = 0;  // seconds, when the last turn began
  platform::render::WindowSize output{1, 1};
  platform::render::WindowSize window{1, 1};  // CSS pixels
  std::string layout;
#if LUDO_PAGE_SCRIPT
  // The game a ?script= run left, shown still instead of the page's own game.
  std::unique_ptr<app::ScriptRunner> still;
#endif
};

Page* page = nullptr;

double Now() { return emscripten_get_now() / 1000.0; }

// Asks for the next turn: the display's next frame while frames come at the full rate, a
// timer for a longer rest, none while the page is hidden or the engine waits for an event.
void Schedule() {
  Page& p = *page;
  const std::optional<double> realWait = p.speed.RealWait(p.wait);
  if (p.quit || !p.visible || !realWait) {
    ludo_page_schedule(-1, 0);
    return;
  }
  if (*realWait <= FrameRest::kFullRatePeriod) {
    ludo_page_schedule(0, 1);
    return;
  }
  ludo_page_schedule(std::max(0.0, *realWait - (Now() - p.last)), 0);
}

// An event came: its turn runs at the display's next frame.
void Wake() {
  if (!page->quit && page->visible) ludo_page_schedule(0, 1);
}

void Handle(Page& p, const PageEvent& e) {
  switch (e.kind) {
    case PageEvent::Kind::Tap:
      p.presses.Tap(e.point, p.output);
      break;
    case PageEvent::Kind::Back:
      p.presses.Back();
      break;
    case PageEvent::Kind::Key:
      p.presses.Key(e.key);
      break;
    case PageEvent::Kind::Resized:
      app::FitScreen(p.engine, p.output.width, p.output.height);
      break;
  }
}

// Draws a frame of `engine`'s scene; returns whether it changes with the clock by itself.
bool DrawFrame(Page& p, platform::Engine& engine) {
  p.canvas.BeginFrame(p.output.width, p.output.height);
  p.layered.BeginFrame();
  const bool live = p.renderer.Draw(engine, p.layered);
  p.layered.EndFrame();
  return live;
}

// The game a ?script= run left, when the page shows one; none in the page players get.
platform::Engine* StillEngine(Page& p) {
#if LUDO_PAGE_SCRIPT
  if (p.still) return &p.still->engine();
#endif
  (void)p;
  return nullptr;
}

// The frame a ?script= run ended on, drawn whenever the page asks (a resize, a font that
// arrived); its game's clock stands still and taps reach nothing.
void DrawStill(Page& p, platform::Engine& engine) {
  platform::EngineScope scope(engine);
  const double began = Now();
  p.events.clear();
  DrawFrame(p, engine);
  ludo_page_turned((Now() - began) * 1000.0, 1);
}

#if LUDO_PAGE_SCRIPT
// Runs the script `text` on a screen of the page's size, as `ludo screenshot --script` does
// (seed 1 and preferences in memory unless the script says otherwise), its states on the
// console. False, with the reason logged, when it cannot be run to its end.
bool RunStillScript(Page& p, const std::string& text) {
  const char* file = "/tmp/page.script";
  std::FILE* out = std::fopen(file, "wb");
  const bool written = out && std::fwrite(text.data(), 1, text.size(), out) == text.size();
  if (out) std::fclose(out);
  const int fd = written ? ::open(file, O_RDONLY) : -1;
  if (fd < 0) {
    p.engine.log().Write("Script: cannot be stored");
    return false;
  }
  auto runner =
      std::make_unique<app::ScriptRunner>(app::ScriptRunner::Options{}, std::cout, std::cerr);
  {
    platform::EngineScope scope(runner->engine());
    app::FitScreen(runner->engine(), p.output.width, p.output.height);
  }
  app::ScriptReader reader(fd);
  const int status = runner->Run(reader);
  ::close(fd);
  std::cout.flush();
  if (status != 0 || !reader.error().empty()) {
    p.engine.log().Write("Script: stopped with status " + std::to_string(status) + " " +
                         reader.error());
    return false;
  }
  p.still = std::move(runner);
  p.engine.log().Write("Script: done");
  return true;
}
#endif

// One turn of the loop, as the window's: the game's clock brought up to now, the events
// handed over, sound, drawing, and the rest until the next turn planned.
void Turn() {
  Page& p = *page;
  platform::Engine& engine = p.engine;
  const double now = Now();
  if (platform::Engine* still = StillEngine(p)) {
    DrawStill(p, *still);
    return;
  }
  p.speed.Advance(engine, FrameRest::FrameSeconds(now - p.last, p.speed.RealWait(p.wait)), p.wait,
                  p.visible, p.looping);
  p.last = now;

  const std::vector<PageEvent> events = std::exchange(p.events, {});
  for (const PageEvent& e : events) Handle(p, e);
  p.audio.Pump(engine.scenes());
  if (engine.system().quitRequested()) {
    p.quit = true;
    ludo_page_quit();
  }
  if (p.keptAwake != engine.system().keepAwake()) {
    p.keptAwake = engine.system().keepAwake();
    ludo_keep_awake(*p.keptAwake ? 1 : 0);
  }

  app::LogClockPause(engine, p.paused);

  p.looping = false;
  if (p.visible) {
    p.looping = DrawFrame(p, engine);
  }
  p.wait = FrameRest::Of(engine, p.visible, p.looping, !events.empty()).NextFrameAfter();
  Schedule();
  ludo_page_turned((Now() - now) * 1000.0, p.visible ? 1 : 0);
}

}  // namespace

// --- called by ludo-page.js ---------------------------------------------------------------------
extern "C" {

EMSCRIPTEN_KEEPALIVE void ludo_page_turn() { Turn(); }

EMSCRIPTEN_KEEPALIVE void ludo_page_tap(double x, double y) {
  if (StillEngine(*page)) return;
  page->events.push_back(
      {PageEvent::Kind::Tap, {static_cast<float>(x), static_cast<float>(y)}, {}});
  Wake();
}

// A key of keyboard play (the order of platform::Key), or -1 for the back key.
EMSCRIPTEN_KEEPALIVE void ludo_page_key(int key) {
  if (key < 0)
    page->events.push_back({PageEvent::Kind::Back, {}, {}});
  else if (key <= static_cast<int>(platform::Key::Choice4))
    page->events.push_back({PageEvent::Kind::Key, {}, static_cast<platform::Key>(key)});
  Wake();
}

EMSCRIPTEN_KEEPALIVE void ludo_page_resized(int width, int height, int cssWidth, int cssHeight) {
  page->output = {std::max(width, 1), std::max(height, 1)};
  page->window = {std::max(cssWidth, 1), std::max(cssHeight, 1)};
  if (!page->started) return;
  page->events.push_back({PageEvent::Kind::Resized, {}, {}});
  Wake();
}

EMSCRIPTEN_KEEPALIVE void ludo_page_visibility(int visible) {
  page->visible = visible != 0;
  if (page->visible) {
    page->keptAwake.reset();
    Wake();
  }
}

// Another tab of the game has written to the browser's storage.
EMSCRIPTEN_KEEPALIVE void ludo_page_storage_changed() {
  platform::EngineScope scope(page->engine);
  page->engine.log().Write("Storage: another tab saved; its settings are taken up");
  SoundPreferences::TakeUpStored(page->engine);
  Wake();
}

EMSCRIPTEN_KEEPALIVE void ludo_page_fonts_loaded() {
  // Every turn draws: the pictures are drawn again with the new font.
  page->canvas.ForgetPictures();
  Wake();
}

// For tests: what a tap can reach now, in CSS pixels, as `ludo play --dump-layout` writes it.
EMSCRIPTEN_KEEPALIVE const char* ludo_page_layout() {
  Page& p = *page;
  platform::Engine* still = StillEngine(p);
  platform::Engine& engine = still ? *still : p.engine;
  p.layout = app::LayoutJson(app::ReadLayout(engine.scenes(), engine.adverts(),
                                             engine.system().orthographicSize(), p.window, p.output,
                                             p.presses.count()));
  return p.layout.c_str();
}
}

int main() {
  page = new Page;  // lives as long as the page
  Page& p = *page;
  platform::Engine& engine = p.engine;
  engine.log().SetCapture(false);
  engine.log().SetEcho(true);
  // For tests: ?adverts=0 turns the advertising network off, ?speed=N runs the game's clock N
  // times as fast, ?seed=N fixes the random source.
  engine.adverts().SetEnabled(ludo_page_number("adverts", 1) != 0);
  p.speed = app::PlaySpeed(
      std::clamp(ludo_page_number("speed", 1), app::PlaySpeed::kSlowest, app::PlaySpeed::kFastest));
  const auto clockSeed =
      static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  // The seed is a 64-bit number: read as the text it is, not through a double. Anything but
  // plain decimal digits that fit leaves the clock's seed.
  uint64_t seed = clockSeed;
  if (char* text = ludo_page_text("seed")) {
    seed = app::ParseWholeNumber(text).value_or(clockSeed);
    std::free(text);
  }

  platform::DataFile::UseStore(&p.storage);
  engine.audio().SetBackend(&p.audio);
  engine.system().SetBackend(&p.system);
  p.canvas.SetStyle(app::MatchArtStyle());
  p.renderer.SetKeyboardFocus(&p.focus);

  ludo_page_start();
  p.visible = ludo_page_shown() != 0;
#if LUDO_PAGE_SCRIPT
  // ?script=TEXT (the text of a script) shows the frame the script ends on.
  if (char* script = ludo_page_text("script")) {
    const std::string text = script;
    std::free(script);
    p.started = true;
    if (RunStillScript(p, text)) Turn();
    return 0;
  }
#endif
  app::FitScreen(engine, p.output.width, p.output.height);
  app::LogSceneLoads(engine);
  app::OpenScene(engine, "HomeScreen", platform::web::WebStorage::kFolder, seed);
  if (p.speed.speed() != 1) {
    char line[64];
    std::snprintf(line, sizeof line, "Game clock: %g times real time", p.speed.speed());
    engine.log().Write(line);
  }
  p.started = true;
  p.last = Now();
  Turn();
  return 0;
}
