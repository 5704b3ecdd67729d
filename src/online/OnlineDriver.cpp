// The online client's frame routine.
#include "online/OnlineDriver.h"

#include "online/OnlineClient.h"
#include "platform/Engine.h"
#include "platform/ProcessWide.h"

namespace online {

namespace {

struct Instance {
  OnlineDriver* driver = nullptr;
};

}  // namespace

OnlineDriver*& OnlineDriver::instance() { return platform::ClassWide<Instance>().driver; }

void OnlineDriver::Awake() { platform::ClaimProcessWide(instance(), *this); }

void OnlineDriver::Start() {
  // A page reloaded, or a window opened again, comes back to the seat it had.
  if (instance() == this) OnlineClient::Get().ResumeStored();
}

void OnlineDriver::OnDestroy() {
  if (instance() == this) instance() = nullptr;
}

void OnlineDriver::Drive() {
  if (driving_) return;
  driving_ = true;
  platform::Engine::Current().scheduler().Start(gameObject(), Loop());
}

platform::Routine OnlineDriver::Loop() {
  OnlineClient& client = OnlineClient::Get();
  while (client.Driving()) {
    client.Update();
    co_await platform::NextFrame{};
  }
  driving_ = false;
}

}  // namespace online
