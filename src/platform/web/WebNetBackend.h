// The page's network link: the browser's WebSocket through emscripten's websocket API. Its
// callbacks run on the browser's main thread, between the page's turns, and hand every event
// to the engine through Net::Deliver. Messages over 64 KB from the server end the link.
#pragma once

#include <emscripten/websocket.h>

#include <string>

#include "platform/NetLink.h"

namespace platform::web {

class WebNetBackend : public NetBackend {
 public:
  // `secure`: the page came over https, from where a browser refuses plain ws:// links.
  WebNetBackend(Net& net, bool securePage) : net_(net), securePage_(securePage) {}
  ~WebNetBackend() override { Close(); }
  WebNetBackend(const WebNetBackend&) = delete;
  WebNetBackend& operator=(const WebNetBackend&) = delete;

  void Open(const std::string& url) override;
  void Send(const std::string& text) override;
  // Ends the browser's socket; none of its callbacks run after this.
  void Close() override;

 private:
  static EM_BOOL Opened(int, const EmscriptenWebSocketOpenEvent* e, void* self);
  static EM_BOOL Message(int, const EmscriptenWebSocketMessageEvent* e, void* self);
  static EM_BOOL Closed(int, const EmscriptenWebSocketCloseEvent* e, void* self);
  // Ends the link from this side, with `why` delivered as its Closed.
  void End(std::string why);

  Net& net_;
  const bool securePage_;
  EMSCRIPTEN_WEBSOCKET_T socket_ = 0;  // 0: none
};

}  // namespace platform::web
