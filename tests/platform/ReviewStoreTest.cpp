// The seam between the review facility and the store behind it: with the null store a request
// obtains a flow at once and its launch finishes with no dialog; a flow never obtained cannot
// be launched on either store.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/FrameLoop.h"

namespace {

using platform::ReviewErrorCode;
using platform::ReviewOperation;
using platform_test::EngineTest;

class ReviewStoreTest : public EngineTest {};

TEST_F(ReviewStoreTest, TheNullStoreAnswersAtOnceAndShowsNoDialog) {
  platform::NullReviewStore null;
  engine.storeReview().SetStore(&null);
  const std::shared_ptr<ReviewOperation> request = engine.storeReview().RequestReviewFlow();
  ASSERT_TRUE(request->isDone());
  EXPECT_EQ(request->error(), ReviewErrorCode::NoError);
  const std::shared_ptr<ReviewOperation> launch = engine.storeReview().LaunchReviewFlow(*request);
  ASSERT_TRUE(launch->isDone());
  EXPECT_EQ(launch->error(), ReviewErrorCode::NoError);
  EXPECT_EQ(engine.storeReview().TakeRequestCount(), 1);
  Frames(60);
  EXPECT_TRUE(engine.log().Take().empty()) << "the null store showed a dialog";
  engine.storeReview().SetStore(nullptr);
}

TEST_F(ReviewStoreTest, AFlowNeverObtainedCannotBeLaunched) {
  platform::NullReviewStore null;
  for (platform::ReviewStore* store :
       {static_cast<platform::ReviewStore*>(&null), static_cast<platform::ReviewStore*>(nullptr)}) {
    SCOPED_TRACE(store ? "null store" : "test store");
    engine.storeReview().SetStore(store);
    const ReviewOperation unanswered;
    const std::shared_ptr<ReviewOperation> launch =
        engine.storeReview().LaunchReviewFlow(unanswered);
    ASSERT_TRUE(platform::JumpUntil(engine, [&launch] { return launch->isDone(); }));
    EXPECT_EQ(launch->error(), ReviewErrorCode::InvalidRequest);
    EXPECT_TRUE(engine.log().Take().empty());
  }
}

}  // namespace
