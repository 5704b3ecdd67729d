// The browser's WebSocket as the engine's link: addresses the browser would refuse (by throwing,
// which the page cannot survive) are ended here instead, and a socket the engine closes loses
// its callbacks at once.
#include "platform/web/WebNetBackend.h"

namespace platform::web {

namespace {

// The one code below 3000 a page may close with.
constexpr unsigned short kNormalClosure = 1000;
constexpr unsigned short kOpenState = 1;  // WebSocket.OPEN

}  // namespace

void WebNetBackend::Open(const std::string& url) {
  Close();
  const std::optional<NetAddress> address = ParseNetAddress(url);
  if (!address || (securePage_ && !address->secure)) {
    net_.Deliver(
        {NetEvent::Kind::Closed, address ? "a page that came over https cannot open ws:// links"
                                         : "not a ws:// or wss:// address"});
    return;
  }
  EmscriptenWebSocketCreateAttributes attributes;
  emscripten_websocket_init_create_attributes(&attributes);
  attributes.url = url.c_str();
  const EMSCRIPTEN_WEBSOCKET_T socket = emscripten_websocket_new(&attributes);
  if (socket <= 0) {
    net_.Deliver({NetEvent::Kind::Closed, "this browser has no WebSocket"});
    return;
  }
  socket_ = socket;
  emscripten_websocket_set_onopen_callback(socket, this, &WebNetBackend::Opened);
  emscripten_websocket_set_onmessage_callback(socket, this, &WebNetBackend::Message);
  emscripten_websocket_set_onclose_callback(socket, this, &WebNetBackend::Closed);
}

void WebNetBackend::Send(const std::string& text) {
  unsigned short state = 0;
  // A send before the socket is open would throw in the browser.
  if (socket_ > 0 &&
      emscripten_websocket_get_ready_state(socket_, &state) == EMSCRIPTEN_RESULT_SUCCESS &&
      state == kOpenState)
    emscripten_websocket_send_utf8_text(socket_, text.c_str());
}

void WebNetBackend::Close() {
  if (socket_ <= 0) return;
  emscripten_websocket_close(socket_, kNormalClosure, nullptr);
  emscripten_websocket_delete(socket_);
  socket_ = 0;
}

void WebNetBackend::End(std::string why) {
  Close();
  net_.Deliver({NetEvent::Kind::Closed, std::move(why)});
}

EM_BOOL WebNetBackend::Opened(int, const EmscriptenWebSocketOpenEvent* e, void* self) {
  auto& backend = *static_cast<WebNetBackend*>(self);
  if (e->socket == backend.socket_) backend.net_.Deliver({NetEvent::Kind::Opened, {}});
  return EM_TRUE;
}

EM_BOOL WebNetBackend::Message(int, const EmscriptenWebSocketMessageEvent* e, void* self) {
  auto& backend = *static_cast<WebNetBackend*>(self);
  if (e->socket != backend.socket_) return EM_TRUE;
  // Text arrives with its terminating zero counted.
  const uint32_t size = e->isText && e->numBytes > 0 ? e->numBytes - 1 : e->numBytes;
  if (size > Net::kMessageLimit) {
    backend.End("a message over 64 KB from the server");
    return EM_TRUE;
  }
  backend.net_.Deliver(
      {NetEvent::Kind::Message, std::string(reinterpret_cast<const char*>(e->data), size)});
  return EM_TRUE;
}

EM_BOOL WebNetBackend::Closed(int, const EmscriptenWebSocketCloseEvent* e, void* self) {
  auto& backend = *static_cast<WebNetBackend*>(self);
  if (e->socket != backend.socket_) return EM_TRUE;
  emscripten_websocket_delete(backend.socket_);
  backend.socket_ = 0;
  backend.net_.Deliver(
      {NetEvent::Kind::Closed, "the link closed (code " + std::to_string(e->code) + ")"});
  return EM_TRUE;
}

}  // namespace platform::web
