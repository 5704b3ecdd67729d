// `ludo play`: the game in a window, the session's turns run from the window's events (taps,
// keys, the back key, resizes), resting between them until a frame is due or an event comes;
// its options (adverts, the layout file, the game clock's speed, the game server and the room
// to join).
#include "app/PlayCommand.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>

#include "platform/Engine.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/SdlVideo.h"
#include "platform/sdl/SdlWindow.h"
#include "server/BeastNetBackend.h"
#include "session/Arguments.h"
#include "session/GameSetup.h"
#include "session/Session.h"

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
  std::string server = platform::Net::kDefaultServer;
  std::string room;  // empty: none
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

// The game server's address, which the window's link reaches without TLS.
std::string CheckServer(const std::string& url) {
  const std::optional<platform::NetAddress> address = platform::ParseNetAddress(url);
  if (!address) return "'" + url + "' is not a ws:// address (such as ws://127.0.0.1:8091/ws)";
  if (address->secure) return "'" + url + "': the window's link has no TLS; give a ws:// address";
  return {};
}

std::string CheckRoom(const std::string& code) {
  return platform::IsRoomCode(code)
             ? std::string()
             : "'" + code + "' is not a room code (six of 23456789ABCDEFGHJKMNPQRSTUVWXYZ)";
}

// The window as the session's screen.
class WindowScreen : public Screen {
 public:
  explicit WindowScreen(platform::sdl::SdlWindow& window) : window_(window) {}
  platform::render::Canvas& BeginFrame() override {
    window_.BeginFrame();
    return window_.canvas();
  }
  void EndFrame() override { window_.Present(); }
  bool visible() const override { return window_.visible(); }
  platform::render::WindowSize window() const override {
    return {window_.windowWidth(), window_.windowHeight()};
  }
  platform::render::WindowSize output() const override {
    return {window_.outputWidth(), window_.outputHeight()};
  }

 private:
  platform::sdl::SdlWindow& window_;
};

double SecondsNow() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The game's engine as `ludo play` sets it up: the log on standard error, the advertising
// network's settings.
void SetUpEngine(platform::Engine& engine, const PlayArgs& args) {
  engine.log().SetCapture(false);
  engine.log().SetEcho(true);
  engine.adverts().testNetwork().SetTiming(platform::AdvertTiming::Thread);
  engine.adverts().SetSettings(args.adverts);
  engine.adverts().SetEnabled(!args.noAdverts);
  engine.net().SetServer(args.server);
  engine.net().SetInvitedRoom(args.room);
}

// The window, or none with the reason on standard error and `status` set.
std::unique_ptr<platform::sdl::SdlWindow> OpenWindow(platform::Engine& engine,
                                                     const platform::sdl::VideoSession& video,
                                                     int& status) {
  if (!video.ok()) {
    std::cerr << "ludo play: " << video.error()
              << "; run it on a virtual display with 'xvfb-run -a ludo play', or play "
                 "headless with 'ludo script FILE'\n";
    status = kNoDisplay;
    return nullptr;
  }
  std::string error;
  std::unique_ptr<platform::sdl::SdlWindow> window = platform::sdl::SdlWindow::Open({}, &error);
  if (!window) {
    std::cerr << "ludo play: " << error << "\n";
    status = 1;
    return nullptr;
  }
  window->canvas().SetStyle(MatchArtStyle());
  engine.log().Write("Window: " + video.driver() + " video, " + window->rendererName() +
                     " renderer" + (window->canvas().hasFont() ? "" : ", no font found"));
  return window;
}

// The frame loop: each turn rests until its frame is due or an event comes, then runs the
// session's turn with the window's events.
int Loop(Session& session, platform::sdl::SdlWindow& window, platform::sdl::SdlSystem& system) {
  platform::Engine& engine = session.engine();
  while (true) {
    window.WaitForEvent(session.NextTurnIn(SecondsNow()));
    const bool running = session.Turn(SecondsNow(), window.PollEvents());
    if (!session.dumpError().empty()) {
      std::cerr << "ludo play: " << session.dumpError() << "\n";
      return 1;
    }
    if (!running || system.quitRequested()) return 0;
    window.SetKeepAwake(engine.system().keepAwake());
    window.SetTextInput(engine.textEntry().active());
  }
}

int RunPlay(const PlayArgs& args) {
  const std::string prefsDir =
      Globals().prefsDir.empty() ? platform::Preferences::DefaultDirectory() : Globals().prefsDir;
  const uint64_t seed = Globals().seed ? *Globals().seed : SeedFromClock();

  Session session(args.speed, args.dumpLayout);
  platform::Engine& engine = session.engine();
  SetUpEngine(engine, args);
  platform::sdl::VideoSession video(false);
  int status = 0;
  std::unique_ptr<platform::sdl::SdlWindow> window = OpenWindow(engine, video, status);
  if (!window) return status;

  platform::sdl::SdlAudio audio(engine.log());
  platform::sdl::SdlSystem system(engine.log());
  WindowScreen screen(*window);
  session.Attach({&audio, &system, &screen,
                  [&audio](const platform::SceneManager& scenes) { audio.Pump(scenes); }});
  // The scene goes before the back ends it may still call while being taken down.
  struct Detach {
    Session& session;
    ~Detach() { session.Detach(); }
  } detach{session};
  session.Start(
      [&](platform::Engine& e) {
        if (args.type.empty())
          OpenScene(e, "HomeScreen", prefsDir, seed);
        else
          OpenMatch(e, {args.type, prefsDir, seed});
      },
      SecondsNow());

  // The advertising network's thread and the network link's wake the resting loop when they
  // hand work over; both are done before the wake goes.
  engine.mainThread().SetWake(&platform::sdl::SdlWindow::Wake);
  engine.net().SetBackend(std::make_unique<server::BeastNetBackend>(engine.net()));
  struct Unwake {
    platform::Engine& engine;
    ~Unwake() {
      engine.adverts().JoinInitialization();
      engine.net().SetBackend(nullptr);
      engine.mainThread().SetWake(nullptr);
    }
  } unwake{engine};
  return Loop(session, *window, system);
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
    sub.add_option("--server", args->server,
                   std::string("The game server online rooms are played on (default ") +
                       platform::Net::kDefaultServer + ")")
        ->type_name("URL")
        ->check(CLI::Validator(CheckServer, "URL"));
    sub.add_option("--room", args->room,
                   "Open the game to join this online room, as a link with ?room=CODE opens "
                   "the page")
        ->type_name("CODE")
        ->check(CLI::Validator(CheckRoom, "CODE"));
  };
  c.run = [args]() { return RunPlay(*args); };
  return c;
}

}  // namespace app
