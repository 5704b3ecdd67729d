// The engine: every facility of this layer for one game instance, and the frame loop that
// drives them. Game code reaches the engine of its thread through Engine::Current(); a
// headless run drives it with a virtual clock, frame by frame or straight to the next
// deadline.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/Adverts.h"
#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/HandlerRegistry.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/MainThreadQueue.h"
#include "platform/NetLink.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Routine.h"
#include "platform/SaveSlot.h"
#include "platform/SceneManager.h"
#include "platform/SpriteKinds.h"
#include "platform/StoreReview.h"
#include "platform/System.h"
#include "platform/TextEntry.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "platform/World.h"

namespace platform {

inline constexpr double kFrameSeconds = 1.0 / 60.0;

class Engine;
// The engine installed on this thread (see EngineScope); read inline by Engine::Current.
extern constinit thread_local Engine* currentEngine;

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine installed on this thread (see EngineScope).
  static Engine& Current() {
    if (!currentEngine) NoEngine();
    return *currentEngine;
  }
  static bool HasCurrent() { return currentEngine != nullptr; }

  Time& time() { return time_; }
  SceneManager& scenes() { return scenes_; }
  HandlerRegistry& handlers() { return handlers_; }
  Scheduler& scheduler() { return scheduler_; }
  Tweens& tweens() { return tweens_; }
  Animators& animators() { return animators_; }
  Audio& audio() { return audio_; }
  Preferences& prefs() { return prefs_; }
  // Where the match in progress is kept; nowhere unless a run says otherwise.
  SaveSlot& saveSlot() { return saveSlot_; }
  Input& input() { return input_; }
  // The line a person is typing, when the game has asked for one.
  TextEntry& textEntry() { return textEntry_; }
  Log& log() { return log_; }
  Random& random() { return random_; }
  System& system() { return system_; }
  MainThreadQueue& mainThread() { return mainThread_; }
  // The link to the game server.
  Net& net() { return net_; }
  Adverts& adverts() { return adverts_; }
  StoreReview& storeReview() { return storeReview_; }
  Analytics& analytics() { return analytics_; }
  // The class-wide state of the match this engine runs.
  World& world() { return world_; }
  // How the renderer draws each sprite of the content's scenes.
  SpriteKinds& sprites() { return sprites_; }

  // One frame that lasted `realSeconds`: start pass, updates, the back key, routines and
  // delayed calls, animations, tweens, the advertising and store operations due, the
  // main-thread queue, then destroyed objects are freed.
  void Frame(double realSeconds);
  // Earliest game time at which a tween, routine, delayed call, animation, or advertising
  // or store operation ends.
  std::optional<double> NextDeadline() const {
    Earliest e;
    scheduler_.OfferDeadlines(e);
    tweens_.OfferDeadlines(e);
    animators_.OfferDeadlines(e);
    adverts_.OfferDeadlines(e);
    storeReview_.OfferDeadlines(e);
    return e.value();
  }
  // Runs one frame that ends exactly at the next deadline (or one 1/60 s frame when a
  // routine waits for frames, or when only a shown object's start is pending). False when nothing
  // is pending or time stands still.
  bool JumpToNextDeadline();
  // Plays on from deadline to deadline until `until` holds, nothing is pending, time stands
  // still or `limitSeconds` of game time have passed: a stretch of game played at once, which
  // no front end draws (they draw between frames) and nobody hears (its one-shot clips are
  // dropped). Asked during a frame, it runs as soon as that frame has ended.
  void RunAhead(std::function<bool()> until, double limitSeconds);
  // True when nothing pending would end by itself (looping animations do not count) and no
  // shown object waits for its start.
  bool Idle() const;
  // True when a window's next frame is wanted whenever it comes, whatever the clock says: a
  // routine waits for frames, a shown object waits for its start, work was posted to the main
  // thread, or a component updates every frame.
  bool WantsFrames() const;
  // True when something changes from frame to frame: a tween runs or an animator plays a
  // state that ends by itself (a delayed call only changes things when it is due).
  bool Moving() const;

 private:
  [[noreturn]] static void NoEngine();
  // One frame; `gameEnd`, when given, is the exact game time at which the frame ends.
  void RunFrame(double realSeconds, std::optional<double> gameEnd);
  // Runs the stretch RunAhead asked for, if any.
  void RunAheadAsked();
  struct RunAheadRequest {
    std::function<bool()> until;
    double limitSeconds;
  };
  std::optional<RunAheadRequest> runAhead_;
  bool runningAhead_ = false;

  // First, so that it outlives the scene objects whose destruction hooks reach it.
  World world_;
  // Before the scenes too: an owner going away drops its entry.
  TextEntry textEntry_;
  Time time_;
  SceneManager scenes_;
  HandlerRegistry handlers_;
  Scheduler scheduler_;
  Tweens tweens_;
  Animators animators_;
  Audio audio_;
  Preferences prefs_;
  SaveSlot saveSlot_;
  Input input_;
  Log log_;
  Random random_;
  System system_;
  MainThreadQueue mainThread_;
  // After the queue, so that it (and its back end's thread) goes first.
  Net net_{mainThread_};
  // After the queue, so that a network thread still posting finds it; adverts default to
  // game-time completion, as headless runs need.
  Adverts adverts_{time_, mainThread_};
  StoreReview storeReview_{time_, log_};
  Analytics analytics_;
  SpriteKinds sprites_;
};

// Installs an engine as the current one of this thread for the scope's lifetime.
class EngineScope {
 public:
  explicit EngineScope(Engine& engine);
  ~EngineScope();
  EngineScope(const EngineScope&) = delete;
  EngineScope& operator=(const EngineScope&) = delete;

 private:
  Engine* previous_;
};

// The current engine's record of type `Store` in its match world: how a class reaches its
// class-wide state.
template <class Store>
Store& ClassWide() {
  return Engine::Current().world().Get<Store>();
}

}  // namespace platform
