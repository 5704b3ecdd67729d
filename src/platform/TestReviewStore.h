// The desktop store's review flow: each request and launch finishes after a short wait of game
// time with the outcome it was told to give (success unless told otherwise), and a successful
// launch writes one line to the debug log and shows the card that stands in for the store's
// dialog (through the hook the content sets).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/Log.h"
#include "platform/ReviewStore.h"
#include "platform/Time.h"

namespace platform {

class TestReviewStore : public ReviewStore {
 public:
  static constexpr double kWaitSeconds = 0.5;

  TestReviewStore(Time& time, Log& log) : time_(time), log_(log) {}

  // The outcome of later requests and launches.
  void SetRequestOutcome(ReviewErrorCode code) { requestOutcome_ = code; }
  void SetLaunchOutcome(ReviewErrorCode code) { launchOutcome_ = code; }
  // Called when a launch succeeds, to show the rating card.
  void SetShowDialog(std::function<void()> show) { showDialog_ = std::move(show); }

  void Request(std::shared_ptr<ReviewOperation> op) override;
  void Launch(std::shared_ptr<ReviewOperation> op, bool flowObtained) override;
  void Advance() override {
    if (!pending_.empty()) AdvanceAll();
  }
  void OfferDeadlines(Earliest& e) const override {
    for (const Pending& p : pending_) e.Offer(p.doneAt);
  }

 private:
  struct Pending {
    std::shared_ptr<ReviewOperation> op;
    double doneAt;
    ReviewErrorCode outcome;
    bool isLaunch;
  };
  void AdvanceAll();

  Time& time_;
  Log& log_;
  ReviewErrorCode requestOutcome_ = ReviewErrorCode::NoError;
  ReviewErrorCode launchOutcome_ = ReviewErrorCode::NoError;
  std::vector<Pending> pending_;
  std::function<void()> showDialog_;
};

}  // namespace platform
