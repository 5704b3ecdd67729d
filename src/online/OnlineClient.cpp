// The online client's commands and state; until the network link is wired in, every command
// finds the server gone.
#include "online/OnlineClient.h"

#include "platform/Engine.h"

namespace online {

namespace {

void Unreachable(OnlineState& state) {
  state.link = Link::Gone;
  ++state.revision;
}

}  // namespace

OnlineClient& OnlineClient::Get() { return platform::ClassWide<OnlineClient>(); }

std::string OnlineClient::LinkLine() const {
  switch (state_.link) {
    case Link::Offline:
      return "Offline";
    case Link::Connecting:
      return "Connecting…";
    case Link::Connected:
      return "Connected";
    case Link::Reconnecting:
      return "Reconnecting…";
    case Link::Gone:
      break;
  }
  return "The server is gone";
}

std::string OnlineClient::RoomLink() const { return "/?room=" + state_.room.code; }

void OnlineClient::Create(const std::string&, const std::vector<std::string>&, AiLevel) {
  Unreachable(state_);
}
void OnlineClient::Join(const std::string&) { Unreachable(state_); }
void OnlineClient::SetReady(bool) {}
void OnlineClient::Start() {}
void OnlineClient::Rematch() {}
void OnlineClient::SendEmoji(int) {}
void OnlineClient::Back() {}
void OnlineClient::LeaveRoom() {
  state_ = OnlineState{};
  ++state_.revision;
}
void OnlineClient::Roll() {}
void OnlineClient::Move(int) {}
void OnlineClient::Update() {}

}  // namespace online
