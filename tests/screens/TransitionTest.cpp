// Scene changes through the transition overlay: close, load, open in game time; one manager
// for the whole run; requests made while a change is under way; and when arrival opens.
#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "content/Animations.h"
#include "content/TransitionOverlay.h"
#include "screens/TransitionManager.h"
#include "support/MatchFixture.h"

namespace {

using ::testing::ElementsAreArray;

// One entry for each run of a scene's loader, in the order the loaders ran.
struct Load {
  std::string scene;
  double at;  // game seconds after the first request
};

class Transitions : public MatchFixture {
 protected:
  // The loaders run at each load, not here, so they read the value `start` has by then. They
  // capture the fixture, whose `loads` and `start` must outlive the engine's use of them.
  Transitions() {
    // Small scenes that carry the overlay as every scene does, and note when they load.
    for (const char* name : {"First", "Second", "Third"})
      engine.scenes().RegisterScene(name, [this, name](platform::SceneManager& s) {
        loads.push_back({name, engine.time().time() - start});
        s.Create(std::string(name) + "Title");
        content::AddTransitionOverlay(s, {16, 25});
      });
  }
  // A manager left over from an earlier test would be the one kept, and Begin would hand out its
  // old state.
  void SetUp() override { ASSERT_EQ(TransitionManager::instance(), nullptr); }

  // Loads `scene` at once and starts counting loads and fired triggers afresh.
  TransitionManager& Begin(const std::string& scene) {
    // The load comes first because it brings in the manager that Overlay() needs. Its own entry
    // and triggers are then thrown away, and the clock is read last, so the scene a test starts
    // from never shows up in its expectations.
    engine.scenes().LoadScene(scene);
    loads.clear();
    Overlay().TakeFiredTriggers();
    start = engine.time().time();
    return *TransitionManager::instance();
  }
  // Looked up afresh at each call; it needs a scene with the overlay to have been loaded, as there
  // is no manager before that.
  platform::Animator& Overlay() { return *TransitionManager::instance()->animator; }
  // Counts by object name, so a later scene's copy that failed to remove itself would make this 2.
  size_t Overlays() {
    size_t n = 0;
    for (const platform::GameObject* o : engine.scenes().AllObjects())
      n += o->name() == "TransitionOverlay";
    return n;
  }
  void ExpectLoads(const std::vector<Load>& expected) {
    // Stops before the loop could index past the shorter list. It leaves only this helper, and the
    // calling test carries on.
    ASSERT_EQ(loads.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(loads[i].scene, expected[i].scene) << i;
      // A load happens on a frame, so its time may be off by up to one frame.
      EXPECT_NEAR(loads[i].at, expected[i].at, platform::kFrameSeconds) << i;
    }
  }

  std::vector<Load> loads;
  double start = 0;
};

TEST_F(Transitions, OverlayClosesThenLoadsTheSceneThenOpens) {
  TransitionManager& manager = Begin("First");
  manager.showTransition = true;
  manager.LoadNextScene("Second");
  // Checked before any frame has run: the request itself must start the closing.
  EXPECT_EQ(Overlay().currentState(), "Closing");
  EXPECT_TRUE(manager.transitionActive);

  // The two waits bracket the load: two frames before the closing time the old scene is still
  // active, two frames after it the new one has loaded.
  Wait(content::kTransitionSeconds - 2 * platform::kFrameSeconds);
  EXPECT_EQ(engine.scenes().activeScene(), "First");
  Wait(4 * platform::kFrameSeconds);
  ExpectLoads({{"Second", content::kTransitionSeconds}});
  EXPECT_EQ(Overlay().currentState(), "Opening");
  EXPECT_FALSE(manager.transitionActive);

  Wait(content::kTransitionSeconds);
  EXPECT_EQ(Overlay().currentState(), "Open");
  EXPECT_THAT(Overlay().TakeFiredTriggers(),
              ElementsAreArray({"Transition_Close", "Transition_Open"}));
  // Loaded once only.
  ExpectLoads({{"Second", content::kTransitionSeconds}});
}

TEST_F(Transitions, FirstManagerIsKeptAndLaterCopiesRemoveThemselves) {
  TransitionManager& first = Begin("First");
  first.showTransition = true;
  // "Third" is never visited below, so a later copy that took over or reset the fields would show.
  first.sceneName = "Third";
  for (const char* next : {"Second", "GamePlay", "First"}) {
    if (std::string(next) == "GamePlay")
      Open("Quick2", false);
    else
      engine.scenes().LoadScene(next);
    Wait(1);
    EXPECT_EQ(TransitionManager::instance(), &first) << next;
    EXPECT_EQ(Overlays(), 1u) << next;
    EXPECT_EQ(first.sceneName, "Third") << next;
    EXPECT_TRUE(first.showTransition) << next;
  }
}

TEST_F(Transitions, MatchReloadedThroughTheOverlayStartsAfresh) {
  Open("2Player", false);
  Force(6);
  ASSERT_TRUE(Roll());
  Settle();
  ASSERT_TRUE(Tap("Blue", 0));
  Settle();
  // The 6 brought the piece out to step 1, which gives the reload something to undo.
  ASSERT_EQ(Step("Blue", 0), 1);

  TransitionManager::instance()->LoadNextScene("GamePlay");
  Wait(1);
  EXPECT_EQ(Overlay().currentState(), "Open");
  EXPECT_EQ(Step("Blue", 0), 0);
  EXPECT_TRUE(DiceEnabled());
  EXPECT_EQ(Overlays(), 1u);
}

// From "First", a request through the overlay for `first`, then, `after` seconds later,
// an optional second change: through the overlay again or at once.
struct UnderWayCase {
  const char* name;
  const char* first;
  // Ignored when `second` is null.
  double after;
  const char* second;  // nullptr: none
  bool secondAtOnce;
  std::vector<Load> loads;
};

// GoogleTest finds this by its name and argument types and prints the case's name in place of its
// raw bytes.
void PrintTo(const UnderWayCase& c, std::ostream* os) { *os << c.name; }

class ChangeUnderWay : public Transitions, public ::testing::WithParamInterface<UnderWayCase> {};

TEST_P(ChangeUnderWay, LoadsEachRequestedSceneOnceAndEndsUncovered) {
  const UnderWayCase& c = GetParam();
  TransitionManager& manager = Begin("First");
  manager.LoadNextScene(c.first);
  if (c.second) {
    Wait(c.after);
    if (c.secondAtOnce)
      engine.scenes().LoadScene(c.second);
    else
      manager.LoadNextScene(c.second);
  }
  // Must outlast the longest case, whose last load comes at 2 * kT + 0.15 and still has to open
  // afterwards.
  Wait(2);
  ExpectLoads(c.loads);
  EXPECT_EQ(Overlay().currentState(), "Open");
  EXPECT_FALSE(manager.transitionActive);
  EXPECT_EQ(Overlays(), 1u);
}

constexpr double kT = content::kTransitionSeconds;

// Times count from the first request. A second request at 0.1 does not restart the closing, so
// "Third" loads at kT, not kT + 0.1. A direct load at 0.1 cancels the pending "Second". A request
// at kT + 0.15, during the opening, needs a whole new closing: kT + 0.15 + kT. An unknown scene
// loads nothing, yet the overlay must still open again.
INSTANTIATE_TEST_SUITE_P(
    Transitions, ChangeUnderWay,
    ::testing::Values(UnderWayCase{"SecondRequestWhileClosingOnlyReplacesTheScene",
                                   "Second",
                                   0.1,
                                   "Third",
                                   false,
                                   {{"Third", kT}}},
                      UnderWayCase{"LoadAtOnceWhileClosingTakesThePlaceOfTheRequest",
                                   "Second",
                                   0.1,
                                   "Third",
                                   true,
                                   {{"Third", 0.1}}},
                      UnderWayCase{"RequestWhileOpeningClosesAgain",
                                   "Second",
                                   kT + 0.15,
                                   "Third",
                                   false,
                                   {{"Second", kT}, {"Third", 2 * kT + 0.15}}},
                      UnderWayCase{
                          "UnknownSceneLeavesTheCurrentOne", "Nowhere", 0, nullptr, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ArrivalCase {
  const char* name;
  bool showTransition;
  bool throughOverlay;
  std::vector<std::string> triggers;
};

void PrintTo(const ArrivalCase& c, std::ostream* os) { *os << c.name; }

class Arrival : public Transitions, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(Arrival, OpensWhenShownOrWhenTheOverlayCoveredTheScreen) {
  const ArrivalCase& c = GetParam();
  TransitionManager& manager = Begin("First");
  // Set after "First" has arrived, so it can affect only the arrival in "Second".
  manager.showTransition = c.showTransition;
  if (c.throughOverlay)
    manager.LoadNextScene("Second");
  else
    engine.scenes().LoadScene("Second");
  Wait(1);
  EXPECT_EQ(engine.scenes().activeScene(), "Second");
  EXPECT_EQ(Overlay().currentState(), "Open");
  // The whole list is compared in order, so an empty one demands that no trigger fired, even
  // though the overlay ends "Open" either way.
  EXPECT_THAT(Overlay().TakeFiredTriggers(), ElementsAreArray(c.triggers));
}

// All four combinations: the flag makes a difference only for a direct load, since a closed
// overlay has to open whatever the flag says.
INSTANTIATE_TEST_SUITE_P(
    Transitions, Arrival,
    ::testing::Values(
        ArrivalCase{"AtOnceNotShown", false, false, {}},
        ArrivalCase{"AtOnceShown", true, false, {"Transition_Open"}},
        ArrivalCase{"OverlayNotShown", false, true, {"Transition_Close", "Transition_Open"}},
        ArrivalCase{"OverlayShown", true, true, {"Transition_Close", "Transition_Open"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
