// The store's in-app review facility (a review-flow request, then its launch, each finishing
// after a short wait of game time) and the analytics sink, which keeps the events handed to
// it for headless runs to report and sends nothing anywhere.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/Time.h"

namespace platform {

enum class ReviewErrorCode { NoError, StoreNotFound, InvalidRequest, InternalError };

// The code's name as the store reports it ("NoError", "InternalError"...).
std::string_view ReviewErrorName(ReviewErrorCode code);

// One pending store operation; the routine that asked polls `isDone`.
class ReviewOperation {
 public:
  bool isDone() const { return done_; }
  ReviewErrorCode error() const { return error_; }

 private:
  friend class StoreReview;
  double doneAt_ = 0;
  ReviewErrorCode outcome_ = ReviewErrorCode::NoError;
  bool done_ = false;
  ReviewErrorCode error_ = ReviewErrorCode::NoError;
  bool isLaunch_ = false;
};

class StoreReview {
 public:
  static constexpr double kWaitSeconds = 0.5;

  StoreReview(Time& time, Log& log) : time_(time), log_(log) {}

  // The outcome of later requests and launches; the test store succeeds unless told not to.
  void SetRequestOutcome(ReviewErrorCode code) { requestOutcome_ = code; }
  void SetLaunchOutcome(ReviewErrorCode code) { launchOutcome_ = code; }

  // Asks for the information needed to show the rating dialog.
  std::shared_ptr<ReviewOperation> RequestReviewFlow();
  // How many review flows were asked for since the last call.
  int TakeRequestCount() { return std::exchange(requests_, 0); }
  // Shows the rating dialog described by a finished, successful request.
  std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewOperation& request);

  // Finishes the operations that are due; once per frame. A successful launch writes one
  // line to the debug log, standing in for the store's dialog.
  void Advance() {
    if (!pending_.empty()) AdvanceAll();
  }
  void OfferDeadlines(Earliest& e) const {
    for (const auto& op : pending_) e.Offer(op->doneAt_);
  }

 private:
  void AdvanceAll();
  std::shared_ptr<ReviewOperation> Begin(ReviewErrorCode outcome, bool isLaunch);

  Time& time_;
  Log& log_;
  ReviewErrorCode requestOutcome_ = ReviewErrorCode::NoError;
  ReviewErrorCode launchOutcome_ = ReviewErrorCode::NoError;
  std::vector<std::shared_ptr<ReviewOperation>> pending_;
  int requests_ = 0;
};

// One analytics call: an event, and its parameter and value when it has one.
struct AnalyticsEvent {
  std::string name;
  std::string parameter;
  std::string value;
  bool operator==(const AnalyticsEvent&) const = default;
};

class Analytics {
 public:
  void Record(AnalyticsEvent event) { events_.push_back(std::move(event)); }
  // The events recorded since the last call, in order.
  std::vector<AnalyticsEvent> Take();
  const std::vector<AnalyticsEvent>& events() const { return events_; }

 private:
  std::vector<AnalyticsEvent> events_;
};

}  // namespace platform
