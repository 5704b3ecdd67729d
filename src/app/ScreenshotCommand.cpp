// The screenshot command: the window's scene or match set-up, or a script run, drawn by a
// session on an offscreen image instead of a window.
#include "app/ScreenshotCommand.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/PlayCommand.h"
#include "app/ScriptCommand.h"
#include "match/GameType.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/SdlVideo.h"
#include "session/Arguments.h"
#include "session/AutoPlayer.h"
#include "session/ScriptRunner.h"
#include "session/Session.h"

namespace app {

namespace {

// The scenes a screenshot can start in.
constexpr std::array<const char*, 3> kScenes = {"HomeScreen", "GameSelection", "GamePlay"};

struct Args {
  std::string out;
  std::string script;  // empty: open --scene instead
  std::string scene = "GamePlay";
  std::string type = GameType::Quick(true, 4)->game;
  double seconds = 0;
  std::string size = "540x960";
  bool icon = false;  // the game's icon instead of a scene
};

// The offscreen image as the session's screen, its window points its pixels.
class ImageScreen : public Screen {
 public:
  explicit ImageScreen(platform::sdl::OffscreenTarget& target) : target_(target) {}
  platform::render::Canvas& BeginFrame() override {
    target_.BeginFrame();
    return target_.canvas();
  }
  void EndFrame() override {}
  bool visible() const override { return true; }
  platform::render::WindowSize window() const override { return output(); }
  platform::render::WindowSize output() const override {
    return {target_.width(), target_.height()};
  }

 private:
  platform::sdl::OffscreenTarget& target_;
};

// Draws one frame of what the window would show of `engine` and saves it to `out`.
int SaveFrame(Session& session, platform::Engine& engine, platform::sdl::OffscreenTarget& target,
              const std::string& out) {
  platform::EngineScope scope(engine);
  session.DrawFrame(engine);
  std::string error;
  if (!target.SavePng(out, &error)) {
    std::cerr << "ludo screenshot: " << ShortenQuotedInputs(error, {out}) << "\n";
    return 1;
  }
  return 0;
}

int TakeScreenshot(const Args& args) {
  const std::optional<ImageSize> size = ParseImageSize(args.size);
  platform::sdl::VideoSession video(true);
  if (!video.ok()) {
    std::cerr << "ludo screenshot: cannot start video: " << video.error() << "\n";
    return 1;
  }
  std::string error;
  auto target = platform::sdl::OffscreenTarget::Create(size->width, size->height, &error);
  if (!target) {
    std::cerr << "ludo screenshot: " << error << "\n";
    return 1;
  }
  target->canvas().SetStyle(MatchArtStyle());

  if (args.icon) {
    target->BeginFrame();
    target->canvas().DrawPicture("app_icon", {0, 0, size->width, size->height},
                                 platform::Color{1, 1, 1, 1}, {});
    if (!target->SavePng(args.out, &error)) {
      std::cerr << "ludo screenshot: " << ShortenQuotedInputs(error, {args.out}) << "\n";
      return 1;
    }
    return 0;
  }

  Session session;
  ImageScreen screen(*target);
  session.Attach({nullptr, nullptr, &screen, {}});
  if (!args.script.empty()) {
    // The script runs on a screen of the image's size, so its scenes fit it as they would
    // fit a window of that size; its own game is drawn on the session's screen.
    ScriptHooks hooks;
    hooks.before = [&size](ScriptRunner& runner) {
      platform::EngineScope scope(runner.engine());
      FitScreen(runner.engine(), size->width, size->height);
    };
    hooks.after = [&](ScriptRunner& runner) {
      return SaveFrame(session, runner.engine(), *target, args.out);
    };
    return RunScriptFile(args.script, hooks);
  }

  // A screenshot is a tool run: it keeps its preferences in memory unless given a folder.
  const std::string prefsDir = Globals().prefsDir;
  const uint64_t seed = Globals().seed ? *Globals().seed : SeedFromClock();
  platform::Engine& engine = session.engine();
  engine.log().SetCapture(false);
  engine.audio().recorder().SetRecording(false);
  session.Start(
      [&](platform::Engine& e) {
        if (args.scene == "GamePlay")
          OpenMatch(e, {args.type, prefsDir, seed});
        else
          OpenScene(e, args.scene, prefsDir, seed);
      },
      0);
  platform::RunFor(engine, args.seconds, [&engine] { return AutoPlayer::Act(engine); });
  return SaveFrame(session, engine, *target, args.out);
}

// The image is written to the file --out names, which must not be a folder. "-" would
// usually mean standard output, which a PNG is never written to.
std::string CheckImageFile(const std::string& path) {
  if (path == "-") return "'-' is refused: the image is always written to a named file";
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return "'" + path + "' is a folder";
  return {};
}

std::string CheckScene(const std::string& name) {
  for (const char* scene : kScenes)
    if (name == scene) return {};
  return "'" + name + "' is not a scene: HomeScreen, GameSelection or GamePlay";
}

}  // namespace

std::optional<ImageSize> ParseImageSize(const std::string& text) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  const std::string_view all = text;
  const std::optional<uint64_t> width = ParseWholeNumber(all.substr(0, x));
  const std::optional<uint64_t> height = ParseWholeNumber(all.substr(x + 1));
  auto fits = [](std::optional<uint64_t> side) { return side && *side >= 16 && *side <= 4096; };
  if (!fits(width) || !fits(height)) return std::nullopt;
  return ImageSize{static_cast<int>(*width), static_cast<int>(*height)};
}

Subcommand MakeScreenshotCommand() {
  auto args = std::make_shared<Args>();
  Subcommand c;
  c.name = "screenshot";
  c.description =
      "Open a scene (a match by default) or follow a script headless, and save one frame of "
      "it as a PNG";
  c.configure = [args](CLI::App& sub) {
    sub.add_option("--out", args->out, "The PNG file to write")
        ->required()
        ->type_name("FILE")
        ->check(CLI::Validator(CheckImageFile, "FILE"));
    CLI::Option* script =
        sub.add_option("--script", args->script,
                       "Follow this script (or - for standard input) as `ludo script` does, "
                       "then save the frame it ends on")
            ->type_name("FILE");
    CLI::Option* scene =
        sub.add_option("--scene", args->scene,
                       "The scene to open: HomeScreen, GameSelection or GamePlay (default "
                       "GamePlay)")
            ->type_name("S")
            ->check(CLI::Validator(CheckScene, "S"));
    CLI::Option* type = AddGameTypeOption(sub, args->type);
    type->description(type->get_description() + "; for GamePlay only");
    CLI::Option* seconds =
        AddSecondsOption(sub, "--seconds", args->seconds, 36000,
                         "Seconds of game time to play first, people's turns played "
                         "automatically (default 0)");
    // A script opens its own scenes and keeps its own time.
    for (CLI::Option* other : {scene, type, seconds}) script->excludes(other);
    CLI::Option* icon = sub.add_flag(
        "--icon", args->icon,
        "Draw the game's icon over the whole image instead (the web build's install icons)");
    for (CLI::Option* other : {script, scene, type, seconds}) icon->excludes(other);
    sub.add_option("--size", args->size, "Image size in pixels (default 540x960)")
        ->type_name("WxH")
        ->check(CLI::Validator(
            [](std::string& text) {
              return ParseImageSize(text) ? std::string()
                                          : "'" + text + "' is not WxH with sides from 16 to 4096";
            },
            "WxH"));
  };
  c.run = [args]() { return TakeScreenshot(*args); };
  return c;
}

}  // namespace app
