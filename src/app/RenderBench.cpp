// The drawing benchmark: a QuickAI match played automatically in an offscreen window, each
// frame in which a piece walks timed on the process's processor clock (every thread, a GL
// driver's own included).
#include "app/RenderBench.h"

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/PlayCommand.h"
#include "match/GameType.h"
#include "platform/Engine.h"
#include "platform/NearestRank.h"
#include "platform/render/SceneRenderer.h"
#include "platform/sdl/SdlVideo.h"
#include "platform/sdl/SdlWindow.h"
#include "session/AutoPlayer.h"

namespace app {

namespace {

constexpr uint64_t kSeed = 20261224;
// Frames drawn at the new size before timing starts (no more than are timed): the art is then
// drawn at every size the frames need (the banners' pulse runs through several).
constexpr int kWarmFrames = 120;
// A run gives up when a match has played this many frames without enough walking in them.
constexpr int kMostFrames = 200000;

struct Size {
  int width;
  int height;
  std::string Name() const { return std::to_string(width) + "x" + std::to_string(height); }
};
constexpr Size kOtherSize{540, 960};
constexpr Size kSizes[] = {{1080, 1920}, {2160, 3840}};

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Seconds since the process started, to the kernel's clock tick (10 ms on most machines).
std::optional<double> SecondsSinceProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The command name in parentheses may hold spaces: fields are counted after its end.
  const size_t close = text.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::vector<std::string> fields;
  size_t at = close + 2;
  while (at < text.size()) {
    const size_t end = std::min(text.find(' ', at), text.size());
    fields.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  // Field 22 of the whole line, the start time in clock ticks after boot, is the 20th here.
  if (fields.size() < 20) return std::nullopt;
  const double ticks = std::strtod(fields[19].c_str(), nullptr);
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double boot = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
  return boot - ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double Milliseconds(double seconds) { return std::round(seconds * 1e6) / 1e3; }

// One frame as the window's loop runs it: the game's frame, then the window's events, then
// the drawing, waited for to its end.
void DrawFrame(platform::Engine& engine, platform::sdl::SdlWindow& window,
               const platform::render::SceneRenderer& renderer) {
  engine.Frame(platform::kFrameSeconds);
  for (const platform::InputEvent& e : window.PollEvents())
    if (e.kind == platform::InputEvent::Kind::Resized)
      FitScreen(engine, window.outputWidth(), window.outputHeight());
  window.BeginFrame();
  renderer.Draw(engine, window.canvas());
  window.Finish();
  window.Present();
}

// Plays frames, a person's turns played automatically, until a piece walks; false when the
// match has no more walking in it.
bool UntilAPieceWalks(platform::Engine& engine, int& played) {
  while (engine.tweens().activeCount() == 0) {
    if (++played > kMostFrames) return false;
    AutoPlayer::Act(engine);
    engine.Frame(platform::kFrameSeconds);
  }
  return true;
}

struct Timing {
  std::string error;  // why the renderer could not be timed
  std::string renderer;
  uint64_t frames = 0;
  double medianMs = 0;
  double p99Ms = 0;
};

// Opens a window of `size` with `rendererName` (empty: the game's own choice), resizes it
// away and back, warms the art at that size and times `frames` frames in which a piece walks.
Timing TimeFrames(const std::string& rendererName, Size size, uint64_t frames) {
  Timing t;
  std::string error;
  platform::sdl::WindowOptions options;
  // Opened at the size timed: the offscreen driver's GL surface keeps the size it was made
  // with, so a window opened smaller would draw most of a GL frame nowhere.
  options.width = size.width;
  options.height = size.height;
  options.renderer = rendererName;
  std::unique_ptr<platform::sdl::SdlWindow> window =
      platform::sdl::SdlWindow::Open(options, &error);
  if (!window) {
    t.error = error;
    return t;
  }
  t.renderer = window->rendererName();
  window->canvas().SetStyle(MatchArtStyle());
  const platform::render::SceneRenderer renderer = GameRenderer();

  platform::Engine engine;
  platform::EngineScope scope(engine);
  engine.log().SetCapture(false);
  engine.audio().recorder().SetRecording(false);
  FitScreen(engine, window->outputWidth(), window->outputHeight());
  OpenMatch(engine, {GameType::Quick(true, 4)->game, "", kSeed});
  // A resize away and back, drawn at each size, as a person turning the screen would.
  DrawFrame(engine, *window, renderer);
  window->Resize(kOtherSize.width, kOtherSize.height);
  DrawFrame(engine, *window, renderer);
  window->Resize(size.width, size.height);

  int played = 0;
  const auto warm = std::min<uint64_t>(kWarmFrames, frames);
  for (uint64_t i = 0; i < warm; ++i) {
    if (!UntilAPieceWalks(engine, played)) break;
    DrawFrame(engine, *window, renderer);
  }
  if (window->outputWidth() != size.width || window->outputHeight() != size.height) {
    t.error = "the window did not take the size " + size.Name();
    return t;
  }
  std::vector<double> spent;
  spent.reserve(frames);
  while (spent.size() < frames && UntilAPieceWalks(engine, played)) {
    const double start = ProcessCpuSeconds();
    DrawFrame(engine, *window, renderer);
    spent.push_back(ProcessCpuSeconds() - start);
  }
  engine.scenes().DestroyAll();
  if (spent.empty()) {
    t.error = "no piece walked";
    return t;
  }
  t.frames = spent.size();
  t.medianMs = Milliseconds(platform::NearestRank(spent, 0.5));
  t.p99Ms = Milliseconds(platform::NearestRank(spent, 0.99));
  return t;
}

nlohmann::ordered_json Report(const Timing& t) {
  nlohmann::ordered_json j;
  if (!t.error.empty()) {
    j["available"] = false;
    j["error"] = t.error;
    return j;
  }
  j["frames"] = t.frames;
  j["medianMs"] = t.medianMs;
  j["p99Ms"] = t.p99Ms;
  return j;
}

}  // namespace

int RunRenderBench(uint64_t frames, std::ostream& out, std::ostream& err) {
  // A window drawn nowhere, unless the caller names a driver.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  platform::sdl::VideoSession video(true);
  if (!video.ok()) {
    err << "ludo bench: cannot start video: " << video.error() << "\n";
    return 1;
  }

  // Start-up as the game's window does it: its own size and renderer, the home screen, one
  // frame.
  std::string chosen;
  std::optional<double> firstFrame;
  const platform::sdl::WindowOptions gameWindow;
  {
    std::string error;
    std::unique_ptr<platform::sdl::SdlWindow> window =
        platform::sdl::SdlWindow::Open(gameWindow, &error);
    if (!window) {
      err << "ludo bench: " << error << "\n";
      return 1;
    }
    chosen = window->rendererName();
    window->canvas().SetStyle(MatchArtStyle());
    platform::Engine engine;
    platform::EngineScope scope(engine);
    engine.log().SetCapture(false);
    engine.audio().recorder().SetRecording(false);
    FitScreen(engine, window->outputWidth(), window->outputHeight());
    OpenScene(engine, "HomeScreen", "", kSeed);
    DrawFrame(engine, *window, GameRenderer());
    firstFrame = SecondsSinceProcessStart();
    engine.scenes().DestroyAll();
  }

  nlohmann::ordered_json renderers = nlohmann::ordered_json::object();
  // The game's own choice first, so that the memory it needs is read before the others run.
  const Timing own = TimeFrames("", kSizes[0], frames);
  const double ownPeak = PeakResidentMegabytes();
  nlohmann::ordered_json& ownEntry = renderers[chosen];
  ownEntry[kSizes[0].Name()] = Report(own);
  ownEntry[kSizes[1].Name()] = Report(TimeFrames(chosen, kSizes[1], frames));
  for (const std::string name : {"software", "opengl", "opengles2"}) {
    if (name == chosen) continue;
    nlohmann::ordered_json& entry = renderers[name];
    for (const Size& size : kSizes) {
      const Timing t = TimeFrames(name, size, frames);
      entry[size.Name()] = Report(t);
      // An unavailable renderer is not tried at the other size.
      if (!t.error.empty()) break;
    }
  }

  nlohmann::ordered_json j;
  j["videoDriver"] = video.driver();
  j["chosenRenderer"] = chosen;
  j["firstFrameSize"] = Size{gameWindow.width, gameWindow.height}.Name();
  j["framesPerRun"] = frames;
  if (firstFrame)
    j["firstFrameSeconds"] = std::round(*firstFrame * 1e3) / 1e3;
  else
    j["firstFrameSeconds"] = nullptr;
  j["peakResidentMB"] = std::round(ownPeak * 10) / 10;
  j["peakResidentMBAfterAll"] = std::round(PeakResidentMegabytes() * 10) / 10;
  j["renderers"] = renderers;
  out << j.dump() << "\n";
  return 0;
}

Subcommand WithRenderBench(Subcommand bench) {
  struct Args {
    bool render = false;
    uint64_t frames = kRenderBenchFrames;
  };
  auto args = std::make_shared<Args>();
  bench.configure = [args, configure = std::move(bench.configure)](CLI::App& sub) {
    if (configure) configure(sub);
    sub.add_flag("--render", args->render,
                 "Time drawing instead: processor time per frame while a piece walks, for each "
                 "renderer at 1080x1920 and 2160x3840 off screen, start-up and memory");
    AddWholeNumberOption(sub, "--frames", args->frames, 1, 100000,
                         "Frames timed per renderer and size with --render (default 600)");
  };
  bench.run = [args, run = std::move(bench.run)]() {
    if (args->render) return RunRenderBench(args->frames, std::cout, std::cerr);
    return run();
  };
  return bench;
}

}  // namespace app
