// Everything that runs on game time: routines, delayed calls, tweens and animators, under
// a paused clock, when their object dies midway, and when the clock jumps from deadline to
// deadline.
#include <gmock/gmock.h>

#include <memory>

#include "EngineFixture.h"
#include "platform/FrameLoop.h"

namespace platform_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;

// The text is taken by value, so it lives in the coroutine across the wait. The vector is held by
// reference and has to outlive the routine.
Routine AfterSeconds(double seconds, std::vector<std::string>& done, std::string what) {
  co_await WaitForSeconds{seconds};
  done.push_back(std::move(what));
}

// Counts game time frame by frame, the way a hand-written animation loop would.
Routine AfterFramesOfGameTime(const Time& time, double total, std::vector<std::string>& done) {
  double elapsed = 0;
  // The epsilon absorbs rounding in the summed frame times, which could otherwise cost one frame
  // too many. The delta is read after the wait, so it belongs to the frame that resumed the
  // routine: a total of two frames takes two resumptions.
  while (elapsed + kTimeEpsilon < total) {
    co_await NextFrame{};
    elapsed += time.deltaTime();
  }
  done.push_back("frames");
}

Routine UntilGameTime(const Time& time, double at, std::vector<std::string>& done) {
  // The condition keeps its own copy of the target time but refers to the clock, so each check
  // sees the current game time. The epsilon lets a frame that lands a hair short still count.
  co_await WaitUntil{[&time, at] { return time.time() + kTimeEpsilon >= at; }};
  done.push_back("until");
}

std::shared_ptr<const AnimatorControllerDef> DiceController() {
  auto def = std::make_shared<AnimatorControllerDef>();
  def->defaultState = "Idle";
  // Each state gives its name, length in seconds, whether it loops, the event called at its end
  // and the state that follows. A roll thus calls Rolled after 0.5 and Landed after 0.75, then
  // stays in Land. Spin loops, so its event and follower do not come into play.
  def->states = {
      {"Idle", 0, false, "", ""},
      {"Spin", 1.0, true, "Probe.Spun", "Idle"},
      {"Roll", 0.5, false, "Probe.Rolled", "Land"},
      {"Land", 0.25, false, "Probe.Landed", ""},
  };
  def->triggers = {{"roll", "Roll"}, {"spin", "Spin"}};
  return def;
}

// Registers Probe.<event> handlers that record "<event>:<object>".
void RecordProbeEvents(Engine& engine, std::vector<std::string>& out,
                       std::initializer_list<const char*> events) {
  // The handler copies the event pointer, which is fine for the string literals passed here, but
  // refers to the output vector, which must live as long as events can fire.
  for (const char* event : events)
    engine.handlers().Register(
        std::string("Probe.") + event, [&out, event](Component* self, const std::string&) {
          out.push_back(std::string(event) + ":" + self->gameObject().name());
        });
}

TEST(EaseTest, KnownValues) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  const Case cases[] = {
      {Ease::Linear, 0, 0},
      {Ease::Linear, 0.5f, 0.5f},
      {Ease::Linear, 1, 1},
      {Ease::SineIn, 0, 0},
      {Ease::SineIn, 0.5f, 0.29289322f},  // 1 - cos(pi / 4)
      {Ease::SineIn, 1, 1},
      {Ease::SineInOut, 0, 0},
      {Ease::SineInOut, 0.5f, 0.5f},
      {Ease::SineInOut, 1, 1},
      // Outside 0..1 the value holds at the ends.
      {Ease::SineIn, -1, 0},
      {Ease::SineInOut, 2, 1},
  };
  // The trace names the ease and the input of a failing case. The comparison allows a small error
  // because the sine curves are computed in floating point.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(c.ease) << " t " << c.t);
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-6f);
  }
}

using TimeScaleTest = EngineTest;

// Six waits of different kinds all fall due at game time 1, and a tween is under way beside them.
// The clock is stopped at 0.5 and released again: the stop must neither fire anything nor use up
// any of the half second still to wait.
TEST_F(TimeScaleTest, EverythingOnGameTimeStandsStillAtScaleZeroAndResumes) {
  std::vector<std::string> done;
  RecordProbeEvents(engine, done, {"Rolled", "Hit"});
  GameObject& o = scenes().Create("o");
  o.AddComponent<Probe>(calls);
  auto& animator = o.AddComponent<Animator>(DiceController());
  Scheduler& scheduler = engine.scheduler();
  scheduler.Start(o, AfterSeconds(1, done, "seconds"));
  scheduler.Start(o, AfterFramesOfGameTime(engine.time(), 1, done));
  scheduler.Start(o, UntilGameTime(engine.time(), 1, done));
  scheduler.After(o, 1, [&done] { done.push_back("after"); });
  scheduler.Invoke(o, "Probe.Hit", 1);
  // Ten units in two seconds from the origin: x is 2.5 at game time 0.5 and 5 at game time 1. It
  // has no completion callback, so its progress is read from the position.
  TweenParams move;
  move.to = {10, 0};
  move.duration = 2;
  move.space = TweenSpace::Local;
  engine.tweens().Start(o, std::move(move));

  RunFor(engine, 0.5);
  animator.SetTrigger("roll");  // a half-second state: ends at game time 1
  EXPECT_NEAR(o.localPosition().x, 2.5f, 1e-4f);

  // At scale zero five seconds of frames add no game time, and no deadline can ever be reached, so
  // the jump must report false instead of moving the clock.
  engine.time().SetTimeScale(0);
  RunFor(engine, 5);
  EXPECT_FALSE(engine.JumpToNextDeadline());
  EXPECT_THAT(done, IsEmpty());
  EXPECT_NEAR(o.localPosition().x, 2.5f, 1e-4f);
  EXPECT_EQ(animator.currentState(), "Roll");
  EXPECT_NEAR(engine.time().time(), 0.5, 1e-9);

  engine.time().SetTimeScale(1);
  RunFor(engine, 0.5);
  // The six share one deadline, so only their presence is checked, not their order.
  EXPECT_THAT(done,
              UnorderedElementsAre("Rolled:o", "seconds", "frames", "until", "after", "Hit:o"));
  EXPECT_EQ(animator.currentState(), "Land");
  EXPECT_NEAR(o.localPosition().x, 5.0f, 1e-4f);
}

using TweenQueryTest = EngineTest;

// A tween is found by object and key together: the right key on another object, or another key on
// this one, must not match. It counts as running straight after Start, before any frame has
// passed.
TEST_F(TweenQueryTest, ATweenIsRunningOnItsObjectUnderItsKeyUntilItEnds) {
  GameObject& walker = scenes().Create("walker");
  GameObject& other = scenes().Create("other");
  TweenParams walk;
  walk.key = "Walk";
  walk.to = {1, 0};
  walk.duration = 0.2;
  walk.space = TweenSpace::World;
  engine.tweens().Start(walker, std::move(walk));
  EXPECT_TRUE(engine.tweens().Running(walker, "Walk"));
  EXPECT_FALSE(engine.tweens().Running(walker, "Jump"));
  EXPECT_FALSE(engine.tweens().Running(other, "Walk"));
  RunFor(engine, 0.3);
  EXPECT_FALSE(engine.tweens().Running(walker, "Walk"));
}

using DestroyedOwnerTest = EngineTest;

// Work of each kind is spread over an object and its child, and the parent is destroyed at 0.25,
// before the roll ends at 0.5 and the rest at 1. Running on to 2.25 passes all those times, so
// anything still held would have fired.
TEST_F(DestroyedOwnerTest, NothingFiresForAnObjectDestroyedMidway) {
  std::vector<std::string> done;
  RecordProbeEvents(engine, done, {"Rolled", "Hit"});
  GameObject& o = scenes().Create("o");
  o.AddComponent<Probe>(calls);
  o.AddComponent<Animator>(DiceController()).SetTrigger("roll");
  // The child goes with its parent.
  GameObject& child = scenes().Create("child", {}, &o);
  Scheduler& scheduler = engine.scheduler();
  scheduler.Start(o, AfterSeconds(1, done, "routine"));
  scheduler.After(child, 1, [&done] { done.push_back("after"); });
  scheduler.Invoke(o, "Probe.Hit", 1);
  int updates = 0;
  TweenParams move;
  move.to = {1, 1};
  move.duration = 1;
  move.onUpdate = [&updates](Vec2) { ++updates; };
  move.onComplete = [&done] { done.push_back("tween"); };
  engine.tweens().Start(child, std::move(move));

  RunFor(engine, 0.25);
  // The count must be above zero first, or the later check that it stands still would prove
  // nothing.
  const int updatesBefore = updates;
  EXPECT_GT(updatesBefore, 0);
  scenes().Destroy(o);
  RunFor(engine, 2);

  EXPECT_THAT(done, IsEmpty());
  EXPECT_EQ(updates, updatesBefore);
  // The dropped work must also be gone from the books, or the engine would go on counting itself
  // busy.
  EXPECT_EQ(engine.scheduler().pendingCount(), 0u);
  EXPECT_EQ(engine.tweens().activeCount(), 0u);
  EXPECT_TRUE(engine.Idle());
}

// Destroying its own object does not stop the routine at once: it runs on to the next wait and
// should be left there. The counter belongs to the caller, so it can be read after the object is
// gone.
Routine DestroySelfThenWait(GameObject& self, int& resumedAfter) {
  co_await NextFrame{};
  self.scenes().Destroy(self);
  co_await NextFrame{};
  ++resumedAfter;
}

TEST_F(DestroyedOwnerTest, RoutineThatDestroysItsOwnObjectIsNotResumed) {
  GameObject& o = scenes().Create("o");
  int resumedAfter = 0;
  engine.scheduler().Start(o, DestroySelfThenWait(o, resumedAfter));
  // Two frames would be enough to reach the counter if the routine were resumed; four leave room
  // to spare.
  Frames(4);
  EXPECT_EQ(resumedAfter, 0);
  EXPECT_EQ(engine.scheduler().pendingCount(), 0u);
}

TEST_F(DestroyedOwnerTest, TweenWhoseLastUpdateDestroysItsObjectDoesNotComplete) {
  GameObject& o = scenes().Create("o");
  bool completed = false;
  TweenParams move;
  move.to = {1, 0};
  move.duration = 0.1;
  // The exact comparison relies on the last update delivering the target itself, not a value close
  // to it. If that failed the object would survive, and the lookup after the run would show it.
  move.onUpdate = [this, &o](Vec2 v) {
    if (v.x == 1) scenes().Destroy(o);
  };
  move.onComplete = [&completed] { completed = true; };
  engine.tweens().Start(o, std::move(move));
  RunFor(engine, 0.5);
  EXPECT_EQ(scenes().Find("o"), nullptr);
  EXPECT_FALSE(completed);
}

// The killer's call and everything on the victim fall due at 0.5. A single jump goes straight
// there, so the victim's tween has no earlier frame in which to record an update, and the killer's
// call must cancel the rest of that frame's work for it.
TEST_F(DestroyedOwnerTest, CallbacksDueInTheSameFrameSkipAnObjectDestroyedEarlierInIt) {
  GameObject& killer = scenes().Create("killer");
  GameObject& victim = scenes().Create("victim");
  std::vector<std::string> done;
  engine.scheduler().After(killer, 0.5, [this, &victim] { scenes().Destroy(victim); });
  engine.scheduler().After(victim, 0.5, [&done] { done.push_back("after"); });
  TweenParams move;
  move.duration = 0.5;
  move.onUpdate = [&done](Vec2) { done.push_back("update"); };
  move.onComplete = [&done] { done.push_back("tween"); };
  engine.tweens().Start(victim, std::move(move));
  ASSERT_TRUE(engine.JumpToNextDeadline());
  EXPECT_THAT(done, IsEmpty());
}

using AnimatorTest = EngineTest;

// Two animators share one definition but keep their own state and time. The first rolls from 0, so
// it calls Rolled at 0.5 and Landed at 0.75. The second rolls at 0.25 and again at 0.5, so its
// events come at 1.0 and 1.25.
TEST_F(AnimatorTest, EndedStateCallsItsEventOnTheSameObjectAndMovesOn) {
  std::vector<std::string> events;
  RecordProbeEvents(engine, events, {"Rolled", "Landed"});
  auto def = DiceController();
  GameObject& first = scenes().Create("first");
  first.AddComponent<Probe>(calls);
  auto& a = first.AddComponent<Animator>(def);
  GameObject& second = scenes().Create("second");
  second.AddComponent<Probe>(calls);
  auto& b = second.AddComponent<Animator>(def);
  EXPECT_EQ(a.currentState(), "Idle");

  a.SetTrigger("roll");
  // A name the definition lacks must leave the state just entered alone.
  a.SetTrigger("no-such-trigger");
  EXPECT_EQ(a.currentState(), "Roll");
  RunFor(engine, 0.25);
  b.SetTrigger("roll");
  EXPECT_THAT(events, IsEmpty());

  RunFor(engine, 0.25);  // game time 0.5: the first roll ends
  EXPECT_THAT(events, ElementsAre("Rolled:first"));
  EXPECT_EQ(a.currentState(), "Land");
  EXPECT_EQ(b.currentState(), "Roll");

  // Firing a trigger again restarts its state: the second roll now ends at 1.0, not 0.75.
  b.SetTrigger("roll");
  RunFor(engine, 0.25);
  EXPECT_THAT(events, ElementsAre("Rolled:first", "Landed:first"));
  RunFor(engine, 0.25);
  EXPECT_THAT(events, ElementsAre("Rolled:first", "Landed:first", "Rolled:second"));

  // A state without a follower stays on its last pose and fires once.
  RunFor(engine, 5);
  EXPECT_THAT(events,
              ElementsAre("Rolled:first", "Landed:first", "Rolled:second", "Landed:second"));
  EXPECT_EQ(a.currentState(), "Land");
  EXPECT_TRUE(engine.Idle());
}

// The spin lasts one second and repeats, so 10.25 seconds make ten full turns and a quarter, and
// the normalized time reads 0.25. No turn may call the end event.
TEST_F(AnimatorTest, LoopingStateNeverEnds) {
  std::vector<std::string> events;
  RecordProbeEvents(engine, events, {"Spun"});
  GameObject& o = scenes().Create("o");
  o.AddComponent<Probe>(calls);
  auto& animator = o.AddComponent<Animator>(DiceController());
  // A new object waits for its start, which keeps the engine busy for one frame.
  EXPECT_FALSE(engine.Idle());
  Frame();
  animator.SetTrigger("spin");
  // A looping state has no end to wait for, so it does not count as pending work.
  EXPECT_TRUE(engine.Idle());
  RunFor(engine, 10.25);
  EXPECT_THAT(events, IsEmpty());
  EXPECT_EQ(animator.currentState(), "Spin");
  EXPECT_NEAR(animator.normalizedTime(), 0.25, 1e-6);
}

TEST_F(AnimatorTest, EventThatDestroysItsObjectDoesNotDelayOthersEndingTogether) {
  std::vector<std::string> events;
  // The name is taken before the object is destroyed. The destruction happens while the animators
  // that end in this frame are still being handled.
  engine.handlers().Register("Probe.Rolled", [this, &events](Component* self, const std::string&) {
    events.push_back(self->gameObject().name());
    scenes().Destroy(self->gameObject());
  });
  std::vector<Animator*> animators;
  for (const char* name : {"a", "b", "c"}) {
    GameObject& o = scenes().Create(name);
    o.AddComponent<Probe>(calls);
    animators.push_back(&o.AddComponent<Animator>(DiceController()));
  }
  // Gets the starts out of the way, so the three rolls begin at one moment and share one deadline.
  Frame();
  for (Animator* a : animators) a->SetTrigger("roll");
  // One jump only: an animator skipped because the one before it vanished would be missing from
  // the list, not merely late.
  ASSERT_TRUE(engine.JumpToNextDeadline());
  EXPECT_THAT(events, ElementsAre("a", "b", "c"));
}

// Deadlines are checked at several time scales: the jump divides the game time left by
// the scale, so the clock must still land on each deadline.
class DeadlineJumpTest : public EngineTest, public ::testing::WithParamInterface<double> {};

// Work is added out of order and must fire by time: the call due at 1.3 is set before the tween
// due at 0.1. Each entry stores the game time at which it fired.
TEST_P(DeadlineJumpTest, FiresInTimeOrderWithTheClockOnEachDeadline) {
  engine.time().SetTimeScale(GetParam());
  std::vector<std::pair<std::string, double>> fired;
  // Handlers and callbacks each copy this recorder, but all copies write to the one list and read
  // the one clock.
  auto record = [this, &fired](std::string what) {
    fired.emplace_back(std::move(what), engine.time().time());
  };
  for (const char* event : {"Rolled", "Landed", "Hit"})
    engine.handlers().Register(std::string("Probe.") + event,
                               [record, event](Component*, const std::string&) { record(event); });
  GameObject& o = scenes().Create("o");
  o.AddComponent<Probe>(calls);
  o.AddComponent<Animator>(DiceController()).SetTrigger("roll");  // 0.5, then lands at 0.75
  GameObject& spinner = scenes().Create("spinner");
  spinner.AddComponent<Animator>(DiceController()).SetTrigger("spin");  // loops: no deadline
  engine.scheduler().Invoke(o, "Probe.Hit", 1.3);
  engine.scheduler().After(o, 0.3, [record] { record("after"); });
  std::vector<std::string> routineDone;
  engine.scheduler().Start(o, AfterSeconds(0.7, routineDone, "routine"));
  TweenParams move;
  move.duration = 0.1;
  move.onComplete = [record] { record("tween"); };
  engine.tweens().Start(o, std::move(move));

  // The routine only leaves a note, so the loop records it after the jump, while the clock still
  // stands on that deadline. The exchange empties the note so that it is recorded once.
  for (int i = 0; i < 50 && engine.JumpToNextDeadline(); ++i)
    if (!routineDone.empty()) record(std::exchange(routineDone, {}).front());

  // The times are compared exactly. At scale 3 the first deadline is 0.1 / 3 seconds away, and
  // multiplying back could miss it by a rounding error, yet the clock has to read 0.1 itself.
  EXPECT_THAT(fired, ElementsAre(Pair("tween", 0.1), Pair("after", 0.3), Pair("Rolled", 0.5),
                                 Pair("routine", 0.7), Pair("Landed", 0.75), Pair("Hit", 1.3)));
  // The spinner is still turning, but with nothing due there is nowhere to jump.
  EXPECT_TRUE(engine.Idle());
  EXPECT_FALSE(engine.JumpToNextDeadline());
}

// At scale 0.5 the deadline at 0.3 is 0.6 real seconds away, at scale 3 it is 0.1; the game times
// fired at must not differ.
INSTANTIATE_TEST_SUITE_P(Scales, DeadlineJumpTest, ::testing::Values(1.0, 0.5, 3.0));

using FrameJumpTest = EngineTest;

// A routine that counts frames must see each one, so the jump may not go straight to the call due
// at 1. The first two jumps move one frame each and finish the routine; the third is then free to
// go all the way to 1.
TEST_F(FrameJumpTest, RoutineWaitingForFramesMakesTheJumpOneFrame) {
  GameObject& o = scenes().Create("o");
  std::vector<std::string> done;
  engine.scheduler().Start(o, AfterFramesOfGameTime(engine.time(), 2 * kFrameSeconds, done));
  // Does nothing when called: it only provides a far deadline for the jump to be held back from.
  engine.scheduler().After(o, 1, [] {});
  EXPECT_FALSE(engine.Idle());
  ASSERT_TRUE(engine.JumpToNextDeadline());
  EXPECT_DOUBLE_EQ(engine.time().time(), kFrameSeconds);
  ASSERT_TRUE(engine.JumpToNextDeadline());
  EXPECT_THAT(done, ElementsAre("frames"));
  ASSERT_TRUE(engine.JumpToNextDeadline());
  EXPECT_DOUBLE_EQ(engine.time().time(), 1.0);
  EXPECT_TRUE(engine.Idle());
}

}  // namespace
}  // namespace platform_test
