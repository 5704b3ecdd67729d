// The window's network link: a WebSocket client on a thread of its own (Boost.Beast on an
// io_context), which resolves, connects, shakes hands, reads and writes in order, and hands every
// event to the engine through Net::Deliver. Messages over 64 KB from the server end the link.
#pragma once

#include <memory>
#include <string>

#include "platform/NetLink.h"

namespace server {

class BeastNetBackend : public platform::NetBackend {
 public:
  explicit BeastNetBackend(platform::Net& net);
  // Closes the link (waiting a moment for the server's answer) and joins the thread.
  ~BeastNetBackend() override;
  BeastNetBackend(const BeastNetBackend&) = delete;
  BeastNetBackend& operator=(const BeastNetBackend&) = delete;

  void Open(const std::string& url) override;
  void Send(const std::string& text) override;
  void Close() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace server
