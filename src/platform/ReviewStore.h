// The store's in-app review flow behind StoreReview, the seam a build slots its store into:
// it obtains a review flow, launches the rating dialog of an obtained one and finishes each
// operation when the store has answered. The null store answers at once and shows nothing.
#pragma once

#include <memory>
#include <string_view>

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
  friend class ReviewStore;
  bool done_ = false;
  ReviewErrorCode error_ = ReviewErrorCode::NoError;
};

class ReviewStore {
 public:
  virtual ~ReviewStore() = default;
  // Starts obtaining the information needed to show the rating dialog; finishes `op`.
  virtual void Request(std::shared_ptr<ReviewOperation> op) = 0;
  // Starts showing the rating dialog of a flow, obtained or not (a flow that was never
  // obtained cannot be launched); finishes `op`.
  virtual void Launch(std::shared_ptr<ReviewOperation> op, bool flowObtained) = 0;
  // Once a frame: finishes the operations the store has answered.
  virtual void Advance() {}
  // The game time at which the next operation finishes, for a store that finishes on it.
  virtual void OfferDeadlines(Earliest& /*e*/) const {}

 protected:
  static void Finish(ReviewOperation& op, ReviewErrorCode error) {
    op.done_ = true;
    op.error_ = error;
  }
};

// Every request obtains a flow at once, and every launch of an obtained one finishes at once
// with no dialog, as a store does once a person has been asked often enough.
class NullReviewStore : public ReviewStore {
 public:
  void Request(std::shared_ptr<ReviewOperation> op) override {
    Finish(*op, ReviewErrorCode::NoError);
  }
  void Launch(std::shared_ptr<ReviewOperation> op, bool flowObtained) override {
    Finish(*op, flowObtained ? ReviewErrorCode::NoError : ReviewErrorCode::InvalidRequest);
  }
};

}  // namespace platform
