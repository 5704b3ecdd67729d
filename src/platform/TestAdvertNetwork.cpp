// The desktop network's waits: initialisation on its timer or thread, loads a fixed wait after
// their request, completed in the frame they fall due.
#include "platform/TestAdvertNetwork.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "platform/Adverts.h"

namespace platform {

namespace {

// How long a threaded initialisation takes, as a real network's handshake might.
constexpr std::chrono::milliseconds kThreadInitWait{200};

}  // namespace

// In game time the end is only noted here and AdvanceAll makes the call. Otherwise `done` runs on
// the new thread, not on the caller's.
void TestAdvertNetwork::Initialize(std::function<void(InitializationStatus)> done) {
  if (timing_ == AdvertTiming::GameTime) {
    initAt_ = Now() + kInitSeconds;
    done_ = std::move(done);
    return;
  }
  initThread_ = std::thread([done = std::move(done)] {
    std::this_thread::sleep_for(kThreadInitWait);
    if (done) done(InitializationStatus{});
  });
}

// Does nothing when no thread was started or it was joined already, so the destructor can call it
// again.
void TestAdvertNetwork::JoinInitialization() {
  if (initThread_.joinable()) initThread_.join();
}

void TestAdvertNetwork::LoadBanner(BannerView& banner) { Begin(banner, false); }

void TestAdvertNetwork::LoadInterstitial(InterstitialAd& ad) { Begin(ad, true); }

void TestAdvertNetwork::Begin(Advert& ad, bool interstitial) {
  // A repeated request restarts the wait: asked at 10.0 and again at 10.5, the advert is due once,
  // at 11.5.
  Forget(ad);
  loads_.push_back({&ad, interstitial, Now() + kLoadSeconds});
}

void TestAdvertNetwork::Forget(const Advert& ad) {
  loads_.erase(std::remove_if(loads_.begin(), loads_.end(),
                              [&ad](const Load& load) { return load.ad == &ad; }),
               loads_.end());
}

void TestAdvertNetwork::AdvanceAll() {
  if (initAt_ && Due(*initAt_)) {
    initAt_.reset();
    // Taken out and cleared before the call, so a callback that initialises again does not have
    // its new state wiped.
    std::function<void(InitializationStatus)> done = std::move(done_);
    done_ = nullptr;
    if (done) done(InitializationStatus{});
  }
  std::vector<Load> waiting;
  for (const Load& load : loads_) {
    if (!Due(load.at)) {
      waiting.push_back(load);
      continue;
    }
    Loaded(*load.ad, !(load.interstitial && interstitialLoadsFail_));
  }
  loads_ = std::move(waiting);
}

void TestAdvertNetwork::OfferEach(Earliest& e) const {
  if (initAt_) e.Offer(*initAt_);
  for (const Load& load : loads_) e.Offer(load.at);
}

// Reports deadlines only in Thread timing, where they are in unscaled time; game-time ones go
// through OfferDeadlines instead.
std::optional<double> TestAdvertNetwork::NextUnscaledDeadline() const {
  Earliest e;
  if (timing_ == AdvertTiming::Thread) OfferEach(e);
  return e.value();
}

// Deadlines are set and tested on this one clock, so changing the timing with loads waiting would
// compare times of different clocks.
double TestAdvertNetwork::Now() const {
  return timing_ == AdvertTiming::GameTime ? time_.time() : time_.unscaledTime();
}

}  // namespace platform
