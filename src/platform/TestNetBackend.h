// A network back end for tests: it records the addresses opened and the texts sent, and the
// test plays the server's part, accepting or refusing a link, sending messages and dropping
// it, each delivered through Net as a real back end would.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/NetLink.h"

namespace platform {

class TestNetBackend : public NetBackend {
 public:
  // What an Open does by itself: the server answers, is gone, or waits for the test.
  enum class OnOpen { Accept, Refuse, Wait };

  explicit TestNetBackend(Net& net, OnOpen onOpen = OnOpen::Accept) : net_(net), onOpen_(onOpen) {}

  void Open(const std::string& url) override;
  void Send(const std::string& text) override;
  void Close() override;

  void SetOnOpen(OnOpen onOpen) { onOpen_ = onOpen; }
  // The server's side of the connection opened last; each does nothing once it has ended.
  void Accept();
  void Receive(std::string text);
  void Drop(std::string reason = "dropped by the test");

  // A connection is open or being opened, and neither side has ended it.
  bool connected() const { return connected_; }
  const std::vector<std::string>& opened() const { return opened_; }
  // What was sent since the last call.
  std::vector<std::string> TakeSent() { return std::exchange(sent_, {}); }
  // How many times the engine closed a link.
  int closes() const { return closes_; }

 private:
  Net& net_;
  OnOpen onOpen_;
  bool connected_ = false;
  std::vector<std::string> opened_;
  std::vector<std::string> sent_;
  int closes_ = 0;
};

}  // namespace platform
