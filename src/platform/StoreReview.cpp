// The test store's review operations and the analytics sink.
#include "platform/StoreReview.h"

#include <utility>

namespace platform {

// Plays the part of a store whose review operations finish after a wait of game time. Requests and
// launches both go through Begin, which queues an operation with its outcome already fixed;
// AdvanceAll later publishes that outcome on the object shared with the caller. Analytics hands
// over its recorded events and starts again empty.
std::string_view ReviewErrorName(ReviewErrorCode code) {
  switch (code) {
    case ReviewErrorCode::NoError:
      return "NoError";
    case ReviewErrorCode::StoreNotFound:
      return "StoreNotFound";
    case ReviewErrorCode::InvalidRequest:
      return "InvalidRequest";
    case ReviewErrorCode::InternalError:
      return "InternalError";
  }
  return "Unknown";
}

std::shared_ptr<ReviewOperation> StoreReview::RequestReviewFlow() {
  ++requests_;
  return Begin(requestOutcome_, false);
}

std::shared_ptr<ReviewOperation> StoreReview::LaunchReviewFlow(const ReviewOperation& request) {
  // A flow that was never obtained cannot be launched.
  const bool usable = request.isDone() && request.error() == ReviewErrorCode::NoError;
  return Begin(usable ? launchOutcome_ : ReviewErrorCode::InvalidRequest, true);
}

std::shared_ptr<ReviewOperation> StoreReview::Begin(ReviewErrorCode outcome, bool isLaunch) {
  auto op = std::make_shared<ReviewOperation>();
  // Begun at game time 10, the operation is due at 10.5. Until then error() still reads NoError,
  // so callers must check isDone() first.
  op->doneAt_ = time_.time() + kWaitSeconds;
  op->outcome_ = outcome;
  op->isLaunch_ = isLaunch;
  pending_.push_back(op);
  return op;
}

void StoreReview::AdvanceAll() {
  std::vector<std::shared_ptr<ReviewOperation>> waiting;
  for (auto& op : pending_) {
    if (time_.time() < op->doneAt_ - kTimeEpsilon) {
      waiting.push_back(std::move(op));
      continue;
    }
    op->done_ = true;
    op->error_ = op->outcome_;
    if (op->isLaunch_ && op->error_ == ReviewErrorCode::NoError)
      log_.Write("Store review: rating dialog shown");
  }
  pending_ = std::move(waiting);
}

std::vector<AnalyticsEvent> Analytics::Take() { return std::exchange(events_, {}); }

}  // namespace platform
