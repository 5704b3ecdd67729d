// The review routine's outcomes, the analytics logger's hand-over to the sink, and the
// single instances of the service objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ServiceObjects.h"
#include "platform/EngineFixture.h"
#include "platform/FrameLoop.h"
#include "services/FirebaseAnalyticsHandler.h"
#include "services/InAppReview.h"

namespace {

using platform::ReviewErrorCode;
using platform_test::EngineTest;

// Runs the service objects in a scene loaded afresh for each test and reads their effects from the
// engine's log and analytics sink. Review routines are started on the scheduler with a screen
// object as their host, then run until none is pending. The simulated store decides how the
// request and the launch end. Log and sink are both emptied when taken, so each check covers only
// the latest actions.
const std::string kDialog = "Store review: rating dialog shown";

class ReviewAndAnalyticsTest : public EngineTest {
 protected:
  void SetUp() override { LoadNew("Services", content::AddServiceObjects); }
  // Each call creates another object to host routines; destroying that object ends the routines
  // started on it.
  platform::GameObject& Screen() { return scenes().Create("Screen"); }
  // Jumps through waiting time until the scheduler has nothing pending. A failed ASSERT here
  // leaves only this helper, and the calling test carries on.
  void RunRoutines() {
    ASSERT_TRUE(
        platform::JumpUntil(engine, [this] { return engine.scheduler().pendingCount() == 0; }));
  }
};

TEST_F(ReviewAndAnalyticsTest, ReviewRoutineLogsOnlyAFailedLaunch) {
  struct Case {
    ReviewErrorCode request;
    ReviewErrorCode launch;
    std::vector<std::string> log;
  };
  // The launch outcome counts only after a successful request. In the last case the launch is set
  // to InternalError, yet nothing is logged because the failed request ends the routine first.
  const Case cases[] = {
      {ReviewErrorCode::NoError, ReviewErrorCode::NoError, {kDialog}},
      {ReviewErrorCode::NoError, ReviewErrorCode::InternalError, {"InternalError"}},
      {ReviewErrorCode::NoError, ReviewErrorCode::StoreNotFound, {"StoreNotFound"}},
      {ReviewErrorCode::StoreNotFound, ReviewErrorCode::NoError, {}},
      {ReviewErrorCode::InvalidRequest, ReviewErrorCode::InternalError, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(platform::ReviewErrorName(c.request)) + "/" +
                 std::string(platform::ReviewErrorName(c.launch)));
    // Both outcomes are set before the routine starts, and they replace those of the previous
    // case.
    engine.storeReview().testStore().SetRequestOutcome(c.request);
    engine.storeReview().testStore().SetLaunchOutcome(c.launch);
    engine.scheduler().Start(Screen(), InAppReview::RequestInAppReview());
    RunRoutines();
    EXPECT_EQ(engine.log().Take(), c.log);
  }
}

TEST_F(ReviewAndAnalyticsTest, TwoPressesRunTwoRoutinesAndAGoneScreenEndsItsOwn) {
  platform::GameObject& screen = Screen();
  engine.scheduler().Start(screen, InAppReview::RequestInAppReview());
  engine.scheduler().Start(screen, InAppReview::RequestInAppReview());
  EXPECT_EQ(engine.scheduler().pendingCount(), 2u);
  RunRoutines();
  EXPECT_EQ(engine.log().Take(), (std::vector<std::string>{kDialog, kDialog}));

  platform::GameObject& leaving = Screen();
  engine.scheduler().Start(leaving, InAppReview::RequestInAppReview());
  // The host goes before any frame has run, so the routine must end without showing its dialog.
  scenes().Destroy(leaving);
  // A fixed run of frames gives a surviving routine time to log something. RunRoutines would
  // return at once with nothing pending and prove less.
  Frames(60);
  EXPECT_EQ(engine.scheduler().pendingCount(), 0u);
  EXPECT_TRUE(engine.log().Take().empty());
}

TEST_F(ReviewAndAnalyticsTest, LoggerHandsEveryEventToTheSinkInOrder) {
  FirebaseAnalyticsHandler::instance()->LogEventWithParameter("GameStarted", "TotalPlayers",
                                                              "3_vsComputer");
  FirebaseAnalyticsHandler::instance()->LogEventWithParameter("GameStarted", "Mode", "vsComputer");
  FirebaseAnalyticsHandler::instance()->LogEventWithoutParameter("Opened");
  // Events sharing a name stay separate entries, and one sent without a parameter arrives with an
  // empty parameter name and value.
  const std::vector<platform::AnalyticsEvent> expected = {
      {"GameStarted", "TotalPlayers", "3_vsComputer"},
      {"GameStarted", "Mode", "vsComputer"},
      {"Opened", "", ""},
  };
  EXPECT_EQ(engine.analytics().Take(), expected);
  EXPECT_TRUE(engine.analytics().events().empty());
}

TEST_F(ReviewAndAnalyticsTest, ServiceObjectsOfALaterSceneDestroyThemselves) {
  // The pointers are kept from the first scene so that the later checks can tell the same objects
  // from equal-looking replacements.
  InAppReview* review = InAppReview::instance();
  FirebaseAnalyticsHandler* analytics = FirebaseAnalyticsHandler::instance();
  ASSERT_NE(review, nullptr);
  ASSERT_NE(analytics, nullptr);
  LoadNew("Again", content::AddServiceObjects);
  Frame();
  EXPECT_EQ(InAppReview::instance(), review);
  EXPECT_EQ(FirebaseAnalyticsHandler::instance(), analytics);
  EXPECT_EQ(scenes().Find("InAppReview"), &review->gameObject());
  // Each kept object is the only one left under its name.
  for (const char* name : {"InAppReview", "AnalyticsHandler"}) {
    SCOPED_TRACE(name);
    // Find returns a single object, so a duplicate shows only after the kept one is destroyed: a
    // second lookup would then still find something.
    platform::GameObject* kept = scenes().Find(name);
    ASSERT_NE(kept, nullptr);
    scenes().Destroy(*kept);
    EXPECT_EQ(scenes().Find(name), nullptr);
  }
  // Destroying the objects also clears their static instances, so no pointer to a destroyed object
  // stays behind.
  EXPECT_EQ(InAppReview::instance(), nullptr);
  EXPECT_EQ(FirebaseAnalyticsHandler::instance(), nullptr);
}

}  // namespace
