// The game in a browser page: a session with the page's back ends (canvas, WebAudio,
// localStorage, links, the WebSocket to the game server of the page's own origin), the home
// screen opened with a seed from the clock, and the session's turns driven by the page's
// events. It asks for the display's frames only while something moves, rests on a timer until
// the engine's next deadline otherwise, and does nothing while the page is hidden. Built for
// the browser tests (LUDO_PAGE_SCRIPT), ?script=TEXT runs a script as `ludo screenshot
// --script` does and shows the frame it ends on, and window.ludoNet opens the network link and
// sends over it, its events logged.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/DataFile.h"
#include "platform/Engine.h"
#include "platform/InputEvent.h"
#include "platform/KeyboardFocus.h"
#include "platform/render/LayeredCanvas.h"
#include "platform/web/PageBridge.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebCanvas.h"
#include "platform/web/WebNetBackend.h"
#include "platform/web/WebStorage.h"
#include "platform/web/WebSystem.h"
#include "session/Arguments.h"
#include "session/GameSetup.h"
#include "session/Session.h"
#include "sound/SoundPreferences.h"

#if LUDO_PAGE_SCRIPT
#include <fcntl.h>
#include <unistd.h>

#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "session/ScriptReader.h"
#include "session/ScriptRunner.h"
#endif

namespace {

// The page's canvas as the session's screen: drawn in layers, its sizes as the page last
// told them.
class PageScreen : public app::Screen {
 public:
  platform::render::Canvas& BeginFrame() override {
    canvas.BeginFrame(output_.width, output_.height);
    layered_.BeginFrame();
    return layered_;
  }
  void EndFrame() override { layered_.EndFrame(); }
  bool visible() const override { return shown; }
  platform::render::WindowSize window() const override { return window_; }
  platform::render::WindowSize output() const override { return output_; }
  void Resize(platform::render::WindowSize output, platform::render::WindowSize window) {
    output_ = output;
    window_ = window;
  }

  platform::web::WebCanvas canvas;
  bool shown = true;

 private:
  platform::render::LayeredCanvas layered_{canvas};
  platform::render::WindowSize output_{1, 1};
  platform::render::WindowSize window_{1, 1};  // CSS pixels
};

struct Page {
  explicit Page(double speed) : session(speed) {}
  PageScreen screen;
  platform::web::WebAudio audio;
  platform::web::WebSystem system;
  platform::web::WebStorage storage;
  app::Session session;
  std::vector<platform::InputEvent> events;
  bool started = false;
  bool quit = false;
  // What the page was last told about keeping the screen on; none: tell it again (the
  // browser lets the lock go while the page is hidden).
  std::optional<bool> keptAwake;
  std::string layout;
  // The entry the page's text box was opened for (its serial), while it is open.
  std::optional<uint64_t> textBox;
#if LUDO_PAGE_SCRIPT
  // The game a ?script= run left, shown still instead of the page's own game.
  std::unique_ptr<app::ScriptRunner> still;
#endif
};

Page* page = nullptr;

double Now() { return emscripten_get_now() / 1000.0; }

// Asks for the next turn: the display's next frame while frames come at the full rate, a
// timer for a longer rest, none while the page is hidden or the game waits for an event.
void Schedule() {
  Page& p = *page;
  const std::optional<double> rest = p.session.NextTurnIn(Now());
  if (p.quit || !p.screen.shown || !rest)
    ludo_page_schedule(-1, 0);
  else if (p.session.fullRate())
    ludo_page_schedule(0, 1);
  else
    ludo_page_schedule(*rest, 0);
}

// Something came: a turn runs at the display's next frame.
void Wake() {
  if (!page->quit && page->screen.shown) ludo_page_schedule(0, 1);
}

void Push(platform::InputEvent e) {
  page->events.push_back(e);
  Wake();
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
  p.session.DrawFrame(engine);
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
    p.session.engine().log().Write("Script: cannot be stored");
    return false;
  }
  auto runner =
      std::make_unique<app::ScriptRunner>(app::ScriptRunner::Options{}, std::cout, std::cerr);
  {
    platform::EngineScope scope(runner->engine());
    app::FitScreen(runner->engine(), p.screen.output().width, p.screen.output().height);
  }
  app::ScriptReader reader(fd);
  const int status = runner->Run(reader);
  ::close(fd);
  std::cout.flush();
  if (status != 0 || !reader.error().empty()) {
    p.session.engine().log().Write("Script: stopped with status " + std::to_string(status) + " " +
                                   reader.error());
    return false;
  }
  p.still = std::move(runner);
  p.session.engine().log().Write("Script: done");
  return true;
}
#endif

// A setting's text from the page's address, if it has one.
std::optional<std::string> PageText(const char* name) {
  char* text = ludo_page_text(name);
  if (!text) return std::nullopt;
  std::string kept = text;
  std::free(text);
  return kept;
}

// The network link as the page's address sets it up: the server of the page's own origin, or
// ?server=URL (for tests), the page's address for the room links, and ?room=CODE.
void SetUpLink(platform::Net& net) {
  char* own = ludo_page_address();
  const std::string address = own;
  std::free(own);
  net.SetPageAddress(address);
  const std::string server = PageText("server").value_or(platform::ServerOfPage(address));
  if (platform::ParseNetAddress(server)) net.SetServer(server);
  if (const std::optional<std::string> room = PageText("room")) net.SetInvitedRoom(*room);
  net.SetBackend(
      std::make_unique<platform::web::WebNetBackend>(net, address.starts_with("https://")));
}

#if LUDO_PAGE_SCRIPT
// The link's server and invited room in the log, then its events, a message by its type only
// (a welcome holds a seat's token).
void LogLink(platform::Engine& engine) {
  engine.net().SetWatch([&engine](const platform::NetEvent& e) {
    using Kind = platform::NetEvent::Kind;
    if (e.kind == Kind::Opened) engine.log().Write("Net: opened");
    if (e.kind == Kind::Closed) engine.log().Write("Net: closed: " + e.text);
    if (e.kind != Kind::Message) return;
    const nlohmann::json message = nlohmann::json::parse(e.text, nullptr, false);
    const auto type = message.find("type");
    engine.log().Write("Net: message " + (type != message.end() && type->is_string()
                                              ? type->get<std::string>()
                                              : std::string("?")));
  });
  const std::string& room = engine.net().invitedRoom();
  engine.log().Write("Net: server " + engine.net().server() +
                     (room.empty() ? std::string() : ", invited to room " + room));
  ludo_page_net_hooks();
}
#endif

// The page's text box is open while the game asks for a line, opened again for a new one.
void SyncTextBox(Page& p, const platform::TextEntry& entry) {
  if (entry.active() && p.textBox != entry.serial()) {
    p.textBox = entry.serial();
    ludo_text_box_open(entry.text().c_str(), static_cast<int>(entry.maxChars()));
  } else if (!entry.active() && p.textBox) {
    p.textBox.reset();
    ludo_text_box_close();
  }
}

// One turn of the loop: the session's, then what the page is told of it.
void Turn() {
  Page& p = *page;
  const double now = Now();
  if (platform::Engine* still = StillEngine(p)) {
    DrawStill(p, *still);
    return;
  }
  platform::Engine& engine = p.session.engine();
  if (!p.session.Turn(now, std::exchange(p.events, {})) && !p.quit) {
    p.quit = true;
    ludo_page_quit();
  }
  SyncTextBox(p, engine.textEntry());
  if (p.keptAwake != engine.system().keepAwake()) {
    p.keptAwake = engine.system().keepAwake();
    ludo_keep_awake(*p.keptAwake ? 1 : 0);
  }
  Schedule();
  ludo_page_turned((Now() - now) * 1000.0, p.screen.shown ? 1 : 0);
}

}  // namespace

// --- called by ludo-page.js ---------------------------------------------------------------------
extern "C" {

EMSCRIPTEN_KEEPALIVE void ludo_page_turn() { Turn(); }

EMSCRIPTEN_KEEPALIVE void ludo_page_tap(double x, double y) {
  if (StillEngine(*page)) return;
  Push({platform::InputEvent::Kind::Tap, {static_cast<float>(x), static_cast<float>(y)}, {}});
}

EMSCRIPTEN_KEEPALIVE void ludo_page_back() { Push({platform::InputEvent::Kind::Back}); }

// A key pressed, by its KeyboardEvent.code (Escape is the back key), Shift held or not;
// whether it is one of the game's, which the page then keeps from the browser.
EMSCRIPTEN_KEEPALIVE int ludo_page_key(const char* code, int shift) {
  if (std::string_view(code) == "Escape") {
    ludo_page_back();
    return 1;
  }
  const std::optional<platform::Key> key = platform::KeyOfCode(code, shift != 0);
  if (!key) return 0;
  Push({platform::InputEvent::Kind::Key, {}, *key});
  return 1;
}

// The page's text box holds `text` now; `finished`: it was left (Enter, or a tap elsewhere).
EMSCRIPTEN_KEEPALIVE void ludo_page_text_edit(const char* text, int finished) {
  using platform::InputEvent;
  Push({InputEvent::Kind::Text, {}, {}, InputEvent::Edit::Set, text});
  if (finished) Push({InputEvent::Kind::Text, {}, {}, InputEvent::Edit::Finish});
}

EMSCRIPTEN_KEEPALIVE void ludo_page_resized(int width, int height, int cssWidth, int cssHeight) {
  page->screen.Resize({std::max(width, 1), std::max(height, 1)},
                      {std::max(cssWidth, 1), std::max(cssHeight, 1)});
  if (page->started) Push({platform::InputEvent::Kind::Resized});
}

EMSCRIPTEN_KEEPALIVE void ludo_page_visibility(int visible) {
  page->screen.shown = visible != 0;
  page->session.SetVisible(page->screen.shown);
  if (page->screen.shown) {
    page->keptAwake.reset();
    // The player is back: a link dropped meanwhile may try again.
    Push({platform::InputEvent::Kind::Regained});
  }
}

// Another tab of the game has written to the browser's storage.
EMSCRIPTEN_KEEPALIVE void ludo_page_storage_changed() {
  platform::Engine& engine = page->session.engine();
  platform::EngineScope scope(engine);
  engine.log().Write("Storage: another tab saved; its settings are taken up");
  SoundPreferences::TakeUpStored(engine);
  Wake();
}

EMSCRIPTEN_KEEPALIVE void ludo_page_fonts_loaded() {
  // Every turn draws: the pictures are drawn again with the new font.
  page->screen.canvas.ForgetPictures();
  Wake();
}

#if LUDO_PAGE_SCRIPT
// For the browser tests (window.ludoNet): opens the link to `url`, or to the page's server when
// empty, and sends `text` over it.
EMSCRIPTEN_KEEPALIVE void ludo_page_net_open(const char* url) {
  platform::Net& net = page->session.engine().net();
  net.Open(*url ? std::string(url) : net.server());
}

EMSCRIPTEN_KEEPALIVE void ludo_page_net_send(const char* text) {
  page->session.engine().net().Send(text);
}
#endif

// For tests: what a tap can reach now, in CSS pixels, as `ludo play --dump-layout` writes it.
EMSCRIPTEN_KEEPALIVE const char* ludo_page_layout() {
  Page& p = *page;
  platform::Engine* still = StillEngine(p);
  p.layout = app::LayoutJson(p.session.ReadLayout(still ? *still : p.session.engine(), Now()));
  return p.layout.c_str();
}
}

int main() {
  // For tests: ?adverts=0 turns the advertising network off, ?speed=N runs the game's clock N
  // times as fast, ?seed=N fixes the random source.
  page = new Page(  // lives as long as the page
      std::clamp(ludo_page_number("speed", 1), app::PlaySpeed::kSlowest, app::PlaySpeed::kFastest));
  Page& p = *page;
  platform::Engine& engine = p.session.engine();
  engine.log().SetCapture(false);
  engine.log().SetEcho(true);
  engine.adverts().SetEnabled(ludo_page_number("adverts", 1) != 0);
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
  // The link's events wake the resting page.
  engine.mainThread().SetWake(Wake);
  SetUpLink(engine.net());
  p.session.Attach({&p.audio, &p.system, &p.screen,
                    [](const platform::SceneManager& scenes) { page->audio.Pump(scenes); }});
  p.screen.canvas.SetStyle(app::MatchArtStyle());

  ludo_page_start();
  p.screen.shown = ludo_page_shown() != 0;
  p.session.SetVisible(p.screen.shown);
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
  p.session.Start(
      [seed](platform::Engine& e) {
        app::OpenScene(e, "HomeScreen", platform::web::WebStorage::kFolder, seed);
      },
      Now());
#if LUDO_PAGE_SCRIPT
  LogLink(engine);
#endif
  p.started = true;
  Turn();
  return 0;
}
