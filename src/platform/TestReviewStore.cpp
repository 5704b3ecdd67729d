// The desktop store's waits and its stand-in for the rating dialog.
#include "platform/TestReviewStore.h"

#include <utility>

namespace platform {

void TestReviewStore::Request(std::shared_ptr<ReviewOperation> op) {
  // The outcome is copied now, so a later SetRequestOutcome leaves waiting requests unchanged.
  pending_.push_back({std::move(op), time_.time() + kWaitSeconds, requestOutcome_, false});
}

void TestReviewStore::Launch(std::shared_ptr<ReviewOperation> op, bool flowObtained) {
  // Without a flow the launch still waits, then ends with InvalidRequest whatever outcome was set,
  // and no dialog shows.
  const ReviewErrorCode outcome = flowObtained ? launchOutcome_ : ReviewErrorCode::InvalidRequest;
  pending_.push_back({std::move(op), time_.time() + kWaitSeconds, outcome, true});
}

void TestReviewStore::AdvanceAll() {
  std::vector<Pending> waiting;
  for (Pending& p : pending_) {
    // Asked for at game time 2.0, an entry is due at 2.5; the margin stops a rounding error
    // costing it another frame.
    if (time_.time() < p.doneAt - kTimeEpsilon) {
      waiting.push_back(std::move(p));
      continue;
    }
    Finish(*p.op, p.outcome);
    if (p.isLaunch && p.outcome == ReviewErrorCode::NoError) {
      log_.Write("Store review: rating dialog shown");
      if (showDialog_) showDialog_();
    }
  }
  pending_ = std::move(waiting);
}

}  // namespace platform
