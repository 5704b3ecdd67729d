// Storage the engine layer reuses between calls: tween slots handed out again while a frame's
// pass runs, the ring of fired animator triggers, and the remembered answers of Find and of
// GetComponent.
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/Graphics.h"

namespace platform_test {
namespace {

using ::testing::ElementsAre;

using ReuseTest = EngineTest;

// One long tween on the mover starts 24 short ones from inside its own update, and one more starts
// later in freed storage. Each of the 26 must complete exactly once and leave its own object at
// its own target, so a callback or target mixed up between slots shows as a wrong count or
// position.
TEST_F(ReuseTest, TweensStartedFromAnUpdateNeitherDisturbItNorOneAnother) {
  GameObject& mover = scenes().Create("mover");
  std::vector<GameObject*> others;
  for (int i = 0; i < 24; ++i) others.push_back(&scenes().Create("other" + std::to_string(i)));
  std::vector<int> done;
  bool started = false;
  TweenParams first;
  first.to = {5, 0};
  first.duration = 0.5;
  first.space = TweenSpace::World;
  // Its first update starts many tweens: the storage grows while this callback runs.
  first.onUpdate = [&](Vec2) {
    // std::exchange returns the old flag while setting it, so the batch starts on the first update
    // only and later updates return here.
    if (std::exchange(started, true)) return;
    for (int i = 0; i < 24; ++i) {
      TweenParams p;
      p.to = {static_cast<float>(i), 1};
      // Gives 0.1, 0.2 or 0.3 seconds, eight tweens each (i = 4 gives 0.2), so the slots come free
      // in batches rather than all at once.
      p.duration = 0.1 * (i % 3 + 1);
      p.space = TweenSpace::World;
      p.onComplete = [&done, i] { done.push_back(i); };
      engine.tweens().Start(*others[i], std::move(p));
    }
  };
  first.onComplete = [&done] { done.push_back(-1); };
  engine.tweens().Start(mover, std::move(first));
  // Slots freed by the first tweens to end are handed out again while the rest still run.
  bool again = false;
  // The jump returns false once no deadline is left; the cap of 40 only keeps a broken engine from
  // looping forever. The mover adds a single entry to done, so a second entry means that one of
  // the 24 has ended and its slot is free.
  for (int i = 0; i < 40 && engine.JumpToNextDeadline(); ++i)
    if (done.size() > 1 && !std::exchange(again, true)) {
      TweenParams p;
      p.to = {9, 9};
      p.duration = 0.05;
      p.space = TweenSpace::World;
      p.onComplete = [&done] { done.push_back(100); };
      engine.tweens().Start(*others[0], std::move(p));
    }
  // 24 from the batch, one from the mover (-1) and one started late (100).
  EXPECT_EQ(done.size(), 26u);
  EXPECT_EQ(std::count(done.begin(), done.end(), -1), 1);
  EXPECT_EQ(std::count(done.begin(), done.end(), 100), 1);
  // Starts at 1 because the late tween moved others[0] on to (9, 9), which is checked below. Its
  // first completion is still covered by the total: 26 less 23, 1 and 1 leaves one entry, which
  // can only be 0.
  for (int i = 1; i < 24; ++i) {
    EXPECT_EQ(std::count(done.begin(), done.end(), i), 1) << i;
    EXPECT_EQ(others[i]->position(), (Vec3{static_cast<float>(i), 1, 0})) << i;
  }
  EXPECT_EQ(others[0]->position(), (Vec3{9, 9, 0}));
  EXPECT_EQ(mover.position(), (Vec3{5, 0, 0}));
  EXPECT_EQ(engine.tweens().activeCount(), 0u);
}

// The old tween would end at 1 second. At 0.2 another object's completion starts a tween with the
// same key on the same object, which must take the old one's place while the pass is still
// running, then end at 0.5.
TEST_F(ReuseTest, KeyedTweenReplacedDuringAPassNeverCompletes) {
  GameObject& o = scenes().Create("o");
  GameObject& other = scenes().Create("other");
  std::vector<std::string> done;
  TweenParams old;
  old.key = "k";
  old.to = {1, 0};
  old.duration = 1;
  old.space = TweenSpace::World;
  old.onComplete = [&done] { done.push_back("old"); };
  engine.tweens().Start(o, std::move(old));
  TweenParams trigger;
  trigger.duration = 0.2;
  trigger.onComplete = [&] {
    TweenParams replacement;
    replacement.key = "k";
    // Starts from wherever the old tween had brought the object, so the replacement carries on
    // without a jump.
    replacement.from = o.position().xy();
    replacement.to = {0, 3};
    replacement.duration = 0.3;
    replacement.space = TweenSpace::World;
    replacement.onComplete = [&done] { done.push_back("new"); };
    engine.tweens().Start(o, std::move(replacement));
  };
  engine.tweens().Start(other, std::move(trigger));
  for (int i = 0; i < 10 && engine.JumpToNextDeadline(); ++i) {
  }
  // Neither the replacement nor the end of the run may call the old completion: replaced is not
  // the same as finished.
  EXPECT_THAT(done, ElementsAre("new"));
  EXPECT_EQ(o.position(), (Vec3{0, 3, 0}));
}

TEST_F(ReuseTest, FiredTriggersKeepTheLatestInOrder) {
  auto def = std::make_shared<AnimatorControllerDef>();
  def->defaultState = "Idle";
  def->states = {{"Idle", 0, false, "", ""}, {"Go", 0, false, "", ""}};
  def->triggers = {{"go", "Go"}};
  auto& animator = scenes().Create("a").AddComponent<Animator>(def);
  std::vector<std::string> expected;
  const int fired = static_cast<int>(Animator::kFiredKept) + 6;
  for (int i = 0; i < fired; ++i) {
    const std::string name = i % 2 ? "go" : "unknown" + std::to_string(i);
    animator.SetTrigger(name);
    if (i >= 6) expected.push_back(name);
  }
  EXPECT_EQ(animator.TakeFiredTriggers(), expected);
  animator.SetTrigger("go");
  EXPECT_THAT(animator.TakeFiredTriggers(), ElementsAre("go"));
  EXPECT_EQ(animator.currentState(), "Go");
  // An engine that keeps none still plays them.
  engine.animators().SetKeepFired(false);
  animator.Play("Idle");
  animator.SetTrigger("go");
  EXPECT_THAT(animator.TakeFiredTriggers(), ElementsAre());
  EXPECT_EQ(animator.currentState(), "Go");
}

TEST_F(ReuseTest, FindFollowsCreationDestructionAndRenaming) {
  GameObject& older = scenes().Create("older");
  // Asked before any such object exists, so that a remembered miss has to give way when one is
  // created.
  EXPECT_EQ(scenes().Find("a"), nullptr);
  GameObject& x = scenes().Create("a");
  EXPECT_EQ(scenes().Find("a"), &x);
  GameObject& y = scenes().Create("a");
  // With two objects of one name the earlier keeps answering, until its destruction hands the name
  // to the next.
  EXPECT_EQ(scenes().Find("a"), &x);
  scenes().Destroy(x);
  EXPECT_EQ(scenes().Find("a"), &y);
  // Renaming has to refresh the answers for both names, the one given up and the one taken.
  y.SetName("b");
  EXPECT_EQ(scenes().Find("a"), nullptr);
  EXPECT_EQ(scenes().Find("b"), &y);
  GameObject& z = scenes().Create("a");
  EXPECT_EQ(scenes().Find("a"), &z);
  // An object made earlier that takes the name comes first.
  older.SetName("a");
  EXPECT_EQ(scenes().Find("a"), &older);
  EXPECT_EQ(scenes().Find("older"), nullptr);
  // More names than there are remembered answers: those that share one keep their own.
  std::vector<GameObject*> many;
  for (int i = 0; i < 40; ++i) many.push_back(&scenes().Create("name" + std::to_string(i)));
  // By the second round every name has been asked once, so an answer pushed out by another name
  // must be looked up afresh, not mistaken for it.
  for (int round = 0; round < 2; ++round)
    for (int i = 0; i < 40; ++i) EXPECT_EQ(scenes().Find("name" + std::to_string(i)), many[i]) << i;
  scenes().DestroyAll();
  EXPECT_EQ(scenes().Find("a"), nullptr);
  EXPECT_EQ(scenes().Find("name7"), nullptr);
}

// Asks twice: the second answer is the remembered one, and must be the same.
template <class T>
T* Asked(const GameObject& o) {
  T* first = o.GetComponent<T>();
  EXPECT_EQ(o.GetComponent<T>(), first);
  return first;
}

// Each class is asked for before one is added where that matters, so a remembered null must be
// dropped by the addition. Adding a component may change the answer for its base class too, not
// just for its own.
TEST_F(ReuseTest, ComponentLookupsFollowEveryAddition) {
  GameObject& o = scenes().Create("o");
  EXPECT_EQ(Asked<Tappable>(o), nullptr);
  Button& button = o.AddComponent<Button>("Probe.A", Vec2{1, 1});
  EXPECT_EQ(Asked<Tappable>(o), &button);
  EXPECT_EQ(Asked<TapArea>(o), nullptr);
  TapArea& tap = o.AddComponent<TapArea>("Probe.B", Vec2{1, 1});
  EXPECT_EQ(Asked<TapArea>(o), &tap);
  EXPECT_EQ(Asked<Tappable>(o), &button);  // the first that is one
  // One of exactly the class asked for comes before those derived from it.
  Tappable& plain = o.AddComponent<Tappable>("Probe.C", "", Vec2{1, 1}, 0);
  // The plain Tappable was added last yet wins over the button found until now, while the answer
  // for Button stays as it was.
  EXPECT_EQ(Asked<Tappable>(o), &plain);
  EXPECT_EQ(Asked<Button>(o), &button);
  EXPECT_EQ(Asked<Image>(o), nullptr);
  Image& image = o.AddComponent<Image>("dot", Vec2{1, 1});
  EXPECT_EQ(Asked<Image>(o), &image);
  // Another object's answers are its own.
  GameObject& other = scenes().Create("other");
  EXPECT_EQ(Asked<Image>(other), nullptr);
  EXPECT_EQ(Asked<Image>(o), &image);
  EXPECT_EQ(Asked<TapArea>(o), &tap);
}

TEST_F(ReuseTest, ParametersPassedByNameAreCopiedAndStayForTheNextStart) {
  GameObject& a = scenes().Create("a");
  GameObject& b = scenes().Create("b");
  std::vector<std::string> done;
  TweenParams move;
  move.key = "move";
  move.to = {4, 2};
  move.duration = 0.5;
  move.space = TweenSpace::World;
  move.onComplete = [&done] { done.push_back("done"); };
  // Passed without std::move, so Start works on a copy and the same parameters serve twice. The
  // shared key does not make the second tween replace the first, because keys count per object.
  engine.tweens().Start(a, move);
  engine.tweens().Start(b, move);
  EXPECT_EQ(move.key, "move");
  EXPECT_TRUE(move.onComplete);
  while (engine.JumpToNextDeadline()) {
  }
  EXPECT_EQ(a.position(), (Vec3{4, 2, 0}));
  EXPECT_EQ(b.position(), (Vec3{4, 2, 0}));
  EXPECT_THAT(done, ElementsAre("done", "done"));
}

}  // namespace
}  // namespace platform_test
