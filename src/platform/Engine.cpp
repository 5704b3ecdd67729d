// The frame loop and the virtual clock.
#include "platform/Engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace platform {

// Runs an engine's frames and moves its virtual clock. Frame gives RunFrame a length, while
// JumpToNextDeadline also gives it an exact end time; either way the facilities are stepped in one
// fixed order with this engine installed as the thread's current one. RunAhead repeats such jumps
// between frames, so a request made during a frame waits in runAhead_ until RunFrame ends.
constinit thread_local Engine* currentEngine = nullptr;

Engine::Engine()
    : scheduler_(time_, scenes_, handlers_),
      tweens_(time_, scenes_),
      animators_(time_),
      system_(log_) {}

Engine::~Engine() {
  // Scene objects go first, while the facilities their destruction hooks use still exist.
  EngineScope scope(*this);
  scenes_.DestroyAll();
}

void Engine::NoEngine() {
  std::fputs("fatal: no engine is installed on this thread\n", stderr);
  std::abort();
}

void Engine::Frame(double realSeconds) { RunFrame(realSeconds, std::nullopt); }

void Engine::RunFrame(double realSeconds, std::optional<double> gameEnd) {
  EngineScope scope(*this);
  scenes_.SetInFrame(true);
  if (gameEnd)
    time_.BeginFrameEndingAt(realSeconds, *gameEnd);
  else
    time_.BeginFrame(realSeconds);
  audio_.SetNow(time_.unscaledTime());
  input_.BeginFrame();
  scenes_.StartPending();
  scenes_.UpdateAll();
  if (input_.BackPressed()) scenes_.BackKeyAll();
  scheduler_.Tick();
  animators_.Advance(handlers_);
  tweens_.Advance();
  adverts_.Advance();
  storeReview_.Advance();
  mainThread_.Drain();
  scenes_.SetInFrame(false);
  scenes_.CollectDestroyed();
  RunAheadAsked();
}

void Engine::RunAhead(std::function<bool()> until, double limitSeconds) {
  runAhead_ = RunAheadRequest{std::move(until), limitSeconds};
  if (!scenes_.inFrame()) RunAheadAsked();
}

void Engine::RunAheadAsked() {
  // Frames run by the loop below end in this method too; runningAhead_ keeps them from starting a
  // stretch inside the stretch.
  if (!runAhead_ || runningAhead_) return;
  const RunAheadRequest asked = std::move(*runAhead_);
  runAhead_.reset();
  EngineScope scope(*this);
  runningAhead_ = true;
  audio_.SetSilent(true);
  const double start = time_.time();
  // The limit is tested before a jump, not after: with a limit of 5 and 4.9 seconds gone, a
  // deadline 3 seconds on is still played.
  while (!asked.until() && time_.time() - start < asked.limitSeconds && JumpToNextDeadline()) {
  }
  audio_.SetSilent(false);
  runningAhead_ = false;
}

bool Engine::JumpToNextDeadline() {
  if (time_.timeScale() <= 0) return false;
  if (scheduler_.WantsFrames()) {
    Frame(kFrameSeconds);
    return true;
  }
  const std::optional<double> deadline = NextDeadline();
  if (!deadline) {
    // Nothing else is due: one frame starts the objects that wait for it.
    if (!scenes_.startPending()) return false;
    Frame(kFrameSeconds);
    return true;
  }
  // An overdue deadline gives a frame of no length rather than a step back. At time 10 with a
  // deadline of 10.5 and a time scale of 2, the frame covers 0.25 real seconds; passing the end
  // itself keeps rounding from stopping the clock just short of it.
  const double end = std::max(time_.time(), *deadline);
  RunFrame((end - time_.time()) / time_.timeScale(), end);
  return true;
}

bool Engine::Idle() const {
  return !NextDeadline() && !scheduler_.WantsFrames() && !scenes_.startPending() &&
         mainThread_.empty();
}

bool Engine::WantsFrames() const {
  return scheduler_.WantsFrames() || scenes_.startPending() || !mainThread_.empty() ||
         scenes_.hasUpdaters();
}

bool Engine::Moving() const {
  if (tweens_.activeCount() > 0) return true;
  Earliest e;
  animators_.OfferDeadlines(e);
  return e.any;
}

// Keeping the previous engine lets scopes nest, as when RunAheadAsked runs frames that open their
// own.
EngineScope::EngineScope(Engine& engine) : previous_(currentEngine) { currentEngine = &engine; }

EngineScope::~EngineScope() { currentEngine = previous_; }

}  // namespace platform
