// The turn of the frame loop every front end runs: events to the game, the clock brought up
// to now at the play speed, sound, drawing, the layout file, and the rest until the next turn.
#include "session/Session.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/FrameRest.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "session/Arguments.h"
#include "session/GameSetup.h"

namespace app {

using platform::FrameRest;

Session::Session(double speed, std::string dumpLayout)
    : renderer_(GameRenderer()), speed_(speed), dumpPath_(std::move(dumpLayout)) {
  renderer_.SetKeyboardFocus(&focus_);
  if (!dumpPath_.empty()) dump_.emplace(dumpPath_);
}

Session::~Session() { Detach(); }

void Session::Attach(Backends backends) {
  backends_ = std::move(backends);
  engine_.audio().SetBackend(backends_.audio);
  engine_.system().SetBackend(backends_.system);
}

void Session::Detach() {
  engine_.scenes().DestroyAll();
  engine_.audio().SetBackend(nullptr);
  engine_.system().SetBackend(nullptr);
  backends_ = {};
}

void Session::Start(const std::function<void(platform::Engine&)>& open, double now) {
  const platform::render::WindowSize output = backends_.screen->output();
  FitScreen(engine_, output.width, output.height);
  LogSceneLoads(engine_);
  open(engine_);
  if (speed_.speed() != 1) {
    char line[64];
    std::snprintf(line, sizeof line, "Game clock: %g times real time", speed_.speed());
    engine_.log().Write(line);
  }
  last_ = now;
}

bool Session::Turn(double now, const std::vector<platform::InputEvent>& events) {
  speed_.Advance(engine_, FrameRest::FrameSeconds(now - last_, speed_.RealWait(wait_)), wait_,
                 visible_, looping_);
  last_ = now;
  bool running = true;
  for (const platform::InputEvent& e : events) {
    if (e.kind == platform::InputEvent::Kind::Close) running = false;
    Handle(e);
  }
  ShareFocus();
  if (backends_.pumpSound) backends_.pumpSound(engine_.scenes());
  if (engine_.system().quitRequested()) return false;

  LogClockPause(engine_, paused_);

  // A hidden screen draws nothing; the sound plays on.
  visible_ = backends_.screen->visible();
  looping_ = visible_ && DrawFrame(engine_);
  if (dump_ && !UpdateDump()) return false;
  wait_ = FrameRest::Of(engine_, visible_, looping_, !events.empty()).NextFrameAfter();
  return running;
}

// While a line is being typed, the keys edit it: Enter and the back key end it, and the other
// keys of keyboard play (Space, the digits) arrive as typed text instead. A tap ends it too,
// and then goes where it was aimed.
bool Session::Typed(const platform::InputEvent& e) {
  platform::TextEntry& entry = engine_.textEntry();
  using Kind = platform::InputEvent::Kind;
  using Edit = platform::InputEvent::Edit;
  if (e.kind == Kind::Text) {
    if (e.edit == Edit::Type) entry.Type(e.text);
    if (e.edit == Edit::Erase) entry.Erase();
    if (e.edit == Edit::Set) entry.Set(e.text);
    if (e.edit == Edit::Finish) entry.Finish();
    return true;
  }
  if (!entry.active()) return false;
  if (e.kind == Kind::Back || (e.kind == Kind::Key && e.key == platform::Key::Enter)) {
    entry.Finish();
    return true;
  }
  if (e.kind == Kind::Key) return true;
  if (e.kind == Kind::Tap) entry.Finish();
  return false;
}

void Session::ShareFocus() {
  const platform::Tappable* focused = focus_.shown() ? focus_.Focused(engine_.scenes()) : nullptr;
  const std::optional<uint64_t> now =
      focused ? std::optional<uint64_t>(focused->gameObject().serial()) : std::nullopt;
  if (now == engine_.input().highlighted()) return;
  engine_.input().SetHighlighted(now);
  engine_.handlers().CallInScene(engine_.scenes(), "LandingMark.Follow");
}

void Session::Handle(const platform::InputEvent& e) {
  if (Typed(e)) return;
  switch (e.kind) {
    case platform::InputEvent::Kind::Tap:
      presses_.Tap(e.point, backends_.screen->output(), last_);
      break;
    case platform::InputEvent::Kind::Back:
      presses_.Back();
      break;
    case platform::InputEvent::Kind::Key:
      presses_.Key(e.key);
      break;
    case platform::InputEvent::Kind::Resized: {
      const platform::render::WindowSize output = backends_.screen->output();
      FitScreen(engine_, output.width, output.height);
      break;
    }
    case platform::InputEvent::Kind::Regained:
      // A link the server dropped while the player was away may try again now.
      engine_.net().NoteVisible();
      break;
    case platform::InputEvent::Kind::Close:
    case platform::InputEvent::Kind::Text:
      break;
  }
}

std::optional<double> Session::NextTurnIn(double now) const {
  std::optional<double> turn;
  if (const std::optional<double> realWait = speed_.RealWait(wait_))
    turn = std::max(0.0, *realWait - (now - last_));
  // A turn when taps are let through again, so that the layout file says so.
  if (presses_.holding(now)) turn = std::min(turn.value_or(1e9), presses_.holdUntil() - now);
  return turn;
}

bool Session::fullRate() const {
  const std::optional<double> realWait = speed_.RealWait(wait_);
  return realWait && *realWait <= FrameRest::kFullRatePeriod;
}

bool Session::DrawFrame(platform::Engine& engine) {
  platform::render::Canvas& canvas = backends_.screen->BeginFrame();
  const bool live = renderer_.Draw(engine, canvas);
  backends_.screen->EndFrame();
  return live;
}

Layout Session::ReadLayout(platform::Engine& engine, std::optional<double> now) const {
  Layout layout =
      app::ReadLayout(engine.scenes(), engine.adverts(), engine.system().orthographicSize(),
                      backends_.screen->window(), backends_.screen->output(), presses_.count(),
                      engine.system().cameraCentre());
  // While taps are held off after a close, nothing can be pressed by a tap.
  if (presses_.holding(now.value_or(last_))) layout.items.clear();
  return layout;
}

bool Session::UpdateDump() {
  std::string error;
  if (dump_->Update(ReadLayout(engine_), &error)) return true;
  dumpError_ = ShortenQuotedInputs(error, {dumpPath_});
  return false;
}

}  // namespace app
