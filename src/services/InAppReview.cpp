// Single-instance review object and the review routine.
#include "services/InAppReview.h"

#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/ProcessWide.h"

void InAppReview::Awake() { platform::ClaimProcessWide(instance(), *this); }

void InAppReview::OnDestroy() {
  if (instance() == this) instance() = nullptr;
}

platform::Routine InAppReview::RequestInAppReview() {
  using platform::ReviewErrorCode;
  platform::Engine& engine = platform::Engine::Current();
  platform::StoreReview& store = engine.storeReview();

  // Waits frame by frame on each operation, as the store reports completion by polling.
  std::shared_ptr<platform::ReviewOperation> request = store.RequestReviewFlow();
  while (!request->isDone()) co_await platform::NextFrame{};
  if (request->error() != ReviewErrorCode::NoError) co_return;

  std::shared_ptr<platform::ReviewOperation> launch = store.LaunchReviewFlow(*request);
  while (!launch->isDone()) co_await platform::NextFrame{};
  if (launch->error() != ReviewErrorCode::NoError)
    engine.log().Write(std::string(platform::ReviewErrorName(launch->error())));
}
