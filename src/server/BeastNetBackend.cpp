// The window's WebSocket client: one link at a time on the back end's own io_context thread. A
// link ended by the engine is marked at once (under the lock its deliveries take), so nothing
// of it reaches the engine afterwards; its close handshake then runs on, bounded, in the thread.
#include "server/BeastNetBackend.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>

namespace server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using platform::NetEvent;

namespace {

// How long finding, reaching and greeting the server may take, and its answer to a close.
constexpr std::chrono::seconds kConnectTimeout{10};
constexpr std::chrono::seconds kCloseTimeout{2};
// A link that hears nothing for this long is pinged halfway, and dropped at the end.
constexpr std::chrono::seconds kIdleTimeout{20};

// The Host header's value: the port only when it is not the scheme's own.
std::string HostHeader(const platform::NetAddress& address) {
  const bool ipv6 = address.host.find(':') != std::string::npos;
  std::string host = ipv6 ? "[" + address.host + "]" : address.host;
  if (address.port != (address.secure ? "443" : "80")) host += ":" + address.port;
  return host;
}

}  // namespace

struct BeastNetBackend::Impl {
  struct Link;

  explicit Impl(platform::Net& n) : net(n), thread([this] { io.run(); }) {}

  // Hands `event` of link `id` to the engine, unless the engine has ended that link.
  void Deliver(uint64_t id, NetEvent event) {
    std::lock_guard lock(mutex);
    if (id == current) net.Deliver(std::move(event));
  }
  // Marks the current link ended and returns the number of the next one.
  uint64_t EndCurrent() {
    std::lock_guard lock(mutex);
    return ++current;
  }

  platform::Net& net;
  asio::io_context io;
  asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
  std::mutex mutex;
  uint64_t current = 0;        // the link whose events are delivered; under `mutex`
  std::shared_ptr<Link> link;  // the link opened last; on the io thread only
  std::thread thread;          // last: it starts once the rest is ready
};

// One connection, on the io thread only; its handlers keep it alive.
struct BeastNetBackend::Impl::Link : std::enable_shared_from_this<Link> {
  Link(Impl& o, uint64_t i) : owner(o), id(i), resolver(o.io), ws(o.io) {}

  void Start(const platform::NetAddress& to) {
    address = to;
    resolver.async_resolve(address.host, address.port,
                           [self = shared_from_this()](beast::error_code e, auto found) {
                             if (e) return self->End("cannot find " + self->Where(), e);
                             self->Connect(found);
                           });
  }

  void Connect(const tcp::resolver::results_type& found) {
    beast::get_lowest_layer(ws).expires_after(kConnectTimeout);
    beast::get_lowest_layer(ws).async_connect(
        found, [self = shared_from_this()](beast::error_code e, const tcp::endpoint&) {
          if (e) return self->End("cannot connect to " + self->Where(), e);
          self->Handshake();
        });
  }

  void Handshake() {
    // From here the WebSocket keeps its own time: the greeting, pings while idle, the close.
    beast::get_lowest_layer(ws).expires_never();
    beast::get_lowest_layer(ws).socket().set_option(tcp::no_delay(true));
    websocket::stream_base::timeout timeout{kConnectTimeout, kIdleTimeout, true};
    ws.set_option(timeout);
    ws.read_message_max(platform::Net::kMessageLimit);
    ws.text(true);
    ws.async_handshake(HostHeader(address), address.target,
                       [self = shared_from_this()](beast::error_code e) {
                         if (e) return self->End("no WebSocket at " + self->Where(), e);
                         self->Opened();
                       });
  }

  void Opened() {
    open = true;
    owner.Deliver(id, {NetEvent::Kind::Opened, {}});
    Read();
    if (!out.empty()) Write();
  }

  void Read() {
    ws.async_read(buffer, [self = shared_from_this()](beast::error_code e, size_t) {
      if (e) return self->End(self->WhyReadFailed(e), e);
      self->owner.Deliver(self->id,
                          {NetEvent::Kind::Message, beast::buffers_to_string(self->buffer.data())});
      self->buffer.consume(self->buffer.size());
      self->Read();
    });
  }

  void Send(std::string text) {
    if (ended || closing) return;
    out.push_back(std::move(text));
    if (open && out.size() == 1) Write();
  }

  void Write() {
    ws.async_write(asio::buffer(out.front()),
                   [self = shared_from_this()](beast::error_code e, size_t) {
                     if (e) return self->End("cannot send to " + self->Where(), e);
                     self->out.pop_front();
                     if (!self->out.empty())
                       self->Write();
                     else if (self->closing)
                       self->CloseHandshake();
                   });
  }

  // The engine is done with the link: what it sent goes out first, then a clean close; a link
  // not open yet is cut at once.
  void Close() {
    if (ended || closing) return;
    closing = true;
    if (!open)
      Cut();
    else if (out.empty())
      CloseHandshake();
  }

  void CloseHandshake() {
    ws.set_option(
        websocket::stream_base::timeout{kCloseTimeout, websocket::stream_base::none(), false});
    ws.async_close(websocket::close_code::normal,
                   [self = shared_from_this()](beast::error_code) { self->ended = true; });
  }

  void Cut() {
    ended = true;
    resolver.cancel();
    beast::get_lowest_layer(ws).close();
  }

  // The link has failed or the server has ended it: Closed, once, with the reason.
  void End(const std::string& why, beast::error_code e) {
    if (ended) return;
    Cut();
    owner.Deliver(id, {NetEvent::Kind::Closed, why + " (" + e.message() + ")"});
  }

  std::string WhyReadFailed(beast::error_code e) const {
    if (e == websocket::error::message_too_big)
      return "a message over " + std::to_string(platform::Net::kMessageLimit / 1024) + " KB from " +
             Where();
    if (e == websocket::error::closed) return Where() + " closed the link";
    return "lost the link to " + Where();
  }

  std::string Where() const { return HostHeader(address); }

  Impl& owner;
  const uint64_t id;
  platform::NetAddress address;
  tcp::resolver resolver;
  websocket::stream<beast::tcp_stream> ws;
  beast::flat_buffer buffer;
  std::deque<std::string> out;  // waiting to be written, the first one being written
  bool open = false;            // the handshake is done
  bool closing = false;         // the engine closed it
  bool ended = false;
};

BeastNetBackend::BeastNetBackend(platform::Net& net) : impl_(std::make_unique<Impl>(net)) {}

BeastNetBackend::~BeastNetBackend() {
  Close();
  impl_->work.reset();
  impl_->thread.join();
}

void BeastNetBackend::Open(const std::string& url) {
  const uint64_t id = impl_->EndCurrent();
  Impl& impl = *impl_;
  asio::post(impl.io, [&impl, id, url] {
    if (impl.link) impl.link->Close();
    impl.link.reset();
    const std::optional<platform::NetAddress> address = platform::ParseNetAddress(url);
    if (!address || address->secure) {
      impl.Deliver(
          id, {NetEvent::Kind::Closed, address ? "the window's link has no TLS for wss:// addresses"
                                               : "not a ws:// address"});
      return;
    }
    impl.link = std::make_shared<Impl::Link>(impl, id);
    impl.link->Start(*address);
  });
}

void BeastNetBackend::Send(const std::string& text) {
  Impl& impl = *impl_;
  asio::post(impl.io, [&impl, text] {
    if (impl.link) impl.link->Send(text);
  });
}

void BeastNetBackend::Close() {
  impl_->EndCurrent();
  Impl& impl = *impl_;
  asio::post(impl.io, [&impl] {
    if (impl.link) impl.link->Close();
    impl.link.reset();
  });
}

}  // namespace server
