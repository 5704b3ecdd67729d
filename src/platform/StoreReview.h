// The store's in-app review facility (a review-flow request, then its launch), served by a
// ReviewStore: the desktop test store unless a build sets its own; and the analytics sink,
// which keeps the events handed to it for headless runs to report and sends nothing anywhere.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/ReviewStore.h"
#include "platform/TestReviewStore.h"
#include "platform/Time.h"

namespace platform {

class StoreReview {
 public:
  StoreReview(Time& time, Log& log) : test_(time, log) {}
  StoreReview(const StoreReview&) = delete;
  StoreReview& operator=(const StoreReview&) = delete;

  // The store the reviews go to (nullptr: the test store).
  void SetStore(ReviewStore* store) { store_ = store ? store : &test_; }
  // The desktop test store, which serves unless another is set.
  TestReviewStore& testStore() { return test_; }

  // Asks for the information needed to show the rating dialog.
  std::shared_ptr<ReviewOperation> RequestReviewFlow();
  // How many review flows were asked for since the last call.
  int TakeRequestCount() { return std::exchange(requests_, 0); }
  // Shows the rating dialog described by a finished, successful request.
  std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewOperation& request);

  // Finishes the operations that are due; once per frame.
  void Advance() { store_->Advance(); }
  void OfferDeadlines(Earliest& e) const { store_->OfferDeadlines(e); }

 private:
  TestReviewStore test_;
  ReviewStore* store_ = &test_;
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
