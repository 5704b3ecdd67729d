// The review operations handed to the store, and the analytics sink.
#include "platform/StoreReview.h"

#include <utility>

namespace platform {

// Each review call makes a fresh shared operation, hands it to the current store to finish and
// returns it at once, so callers watch the operation for the outcome. Requests are also counted.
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
  auto op = std::make_shared<ReviewOperation>();
  store_->Request(op);
  return op;
}

std::shared_ptr<ReviewOperation> StoreReview::LaunchReviewFlow(const ReviewOperation& request) {
  auto op = std::make_shared<ReviewOperation>();
  // A request that is unfinished or failed still yields an operation; the store is told through
  // the false flag.
  store_->Launch(op, request.isDone() && request.error() == ReviewErrorCode::NoError);
  return op;
}

std::vector<AnalyticsEvent> Analytics::Take() { return std::exchange(events_, {}); }

}  // namespace platform
