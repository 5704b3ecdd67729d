// A running game, the same under every front end: the engine with the front end's back ends,
// the scene renderer, keyboard focus, presses, play speed and layout dump, and one turn of
// the frame loop that the window and the page both run.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/InputEvent.h"
#include "platform/KeyboardFocus.h"
#include "platform/render/Canvas.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/WindowSize.h"
#include "session/LayoutDump.h"
#include "session/PlaySpeed.h"
#include "session/Presses.h"

namespace app {

// What a front end draws on: a frame begun on its canvas and shown, its sizes and whether it
// is shown at all.
class Screen {
 public:
  virtual ~Screen() = default;
  // Starts a frame and gives the canvas to draw it on.
  virtual platform::render::Canvas& BeginFrame() = 0;
  // Shows the frame drawn since BeginFrame.
  virtual void EndFrame() = 0;
  virtual bool visible() const = 0;
  // The screen's size in the coordinates a pointer moves in (window points, CSS pixels).
  virtual platform::render::WindowSize window() const = 0;
  virtual platform::render::WindowSize output() const = 0;  // pixels
};

// The front end's back ends; each stays the front end's and outlives the session's use of it.
struct Backends {
  platform::AudioBackend* audio = nullptr;
  platform::SystemBackend* system = nullptr;
  Screen* screen = nullptr;
  // Hands the scenes' sound to the audio back end, once a turn after the events.
  std::function<void(const platform::SceneManager&)> pumpSound;
};

class Session {
 public:
  // The game's clock runs `speed` times as fast as real time; a `dumpLayout` file, when
  // named, is kept up to date with what a press can reach (LayoutDump).
  explicit Session(double speed = 1, std::string dumpLayout = {});
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  platform::Engine& engine() { return engine_; }
  const PlaySpeed& speed() const { return speed_; }

  // Plugs the back ends in; Detach takes them out again after the scenes are gone, which may
  // still call them while being taken down.
  void Attach(Backends backends);
  void Detach();

  // Fits the scenes to the screen, logs scene loads, lets `open` open the first scene and
  // starts the clock at `now` (seconds of real time).
  void Start(const std::function<void(platform::Engine&)>& open, double now);

  // One turn of the loop at `now`: the game's clock brought up to now (timed steps due during
  // the rest happen here), then the events handed over, so that what they start begins at
  // the time they came, sound, a frame drawn while the screen is shown and the layout file
  // rewritten. False when the game should end: closed, quit, or the layout file could not be
  // written (dumpError says why).
  bool Turn(double now, const std::vector<platform::InputEvent>& events);
  // The real seconds after `now` until the next turn is due; none: until an event comes.
  std::optional<double> NextTurnIn(double now) const;
  // Whether the next turn is due at the full frame rate, the display's next frame.
  bool fullRate() const;
  // Whether the screen was shown at the last turn; a front end told so tells it here.
  void SetVisible(bool visible) { visible_ = visible; }

  // Draws a frame of `engine`'s scene on the screen; whether it changes with the clock.
  bool DrawFrame(platform::Engine& engine);
  // What a press can reach in `engine`'s scenes, on the screen, at `now` (real seconds; the
  // last turn's time unless given).
  Layout ReadLayout(platform::Engine& engine, std::optional<double> now = std::nullopt) const;
  const std::string& dumpError() const { return dumpError_; }

 private:
  void Handle(const platform::InputEvent& e);
  // Hands `e` to the line being typed; true when it took it.
  bool Typed(const platform::InputEvent& e);
  // Tells the game which button or piece the keyboard's focus is on.
  void ShareFocus();
  bool UpdateDump();

  platform::Engine engine_;
  platform::EngineScope scope_{engine_};
  platform::render::SceneRenderer renderer_;
  platform::KeyboardFocus focus_;
  Presses presses_{engine_, focus_};
  PlaySpeed speed_;
  std::string dumpPath_;
  std::optional<LayoutDump> dump_;
  std::string dumpError_;
  Backends backends_;
  std::optional<double> wait_ = 0;  // on the engine's clock
  double last_ = 0;                 // real seconds, when the last turn began
  bool visible_ = true;
  bool looping_ = false;
  bool paused_ = false;
};

}  // namespace app
