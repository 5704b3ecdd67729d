// The test back end's connections: opened, accepted or refused as set, and ended by either side.
#include "platform/TestNetBackend.h"

namespace platform {

void TestNetBackend::Open(const std::string& url) {
  opened_.push_back(url);
  connected_ = true;
  if (onOpen_ == OnOpen::Accept) Accept();
  if (onOpen_ == OnOpen::Refuse) Drop("refused by the test");
}

void TestNetBackend::Send(const std::string& text) {
  if (connected_) sent_.push_back(text);
}

void TestNetBackend::Close() {
  if (connected_) ++closes_;
  connected_ = false;
}

void TestNetBackend::Accept() {
  if (connected_) net_.Deliver({NetEvent::Kind::Opened, {}});
}

void TestNetBackend::Receive(std::string text) {
  if (connected_) net_.Deliver({NetEvent::Kind::Message, std::move(text)});
}

void TestNetBackend::Drop(std::string reason) {
  if (!connected_) return;
  connected_ = false;
  net_.Deliver({NetEvent::Kind::Closed, std::move(reason)});
}

}  // namespace platform
