// The test client on Boost.Beast, every operation run on its own io_context for a bounded
// time.
#include "support/RoomClient.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <stdexcept>

namespace test_support {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;

namespace {

// The bound holds for each wait separately, not for a whole method: the TestRoomClient constructor
// has two waits, so it can take up to 40 s before it throws.
constexpr auto kWait = std::chrono::seconds(20);

// Runs the io_context until `done` or the wait is over.
void RunUntil(asio::io_context& io, const bool& done, const char* what) {
  // A context that ran out of work in the previous wait stays stopped, and run_one_until would
  // then return at once without running anything.
  io.restart();
  // The loop is needed because one operation may take several handlers. `done` needs no lock,
  // since the handler that sets it runs on this thread, inside run_one_until.
  const auto deadline = std::chrono::steady_clock::now() + kWait;
  while (!done && std::chrono::steady_clock::now() < deadline) io.run_one_until(deadline);
  if (!done) throw std::runtime_error(std::string("the server did not answer: ") + what);
}

}  // namespace

struct TestRoomClient::Impl {
  // Declared before `ws`, which is built on it and must be destroyed first.
  asio::io_context io;
  websocket::stream<beast::tcp_stream> ws{io};
  beast::flat_buffer buffer;
};

TestRoomClient::TestRoomClient(uint16_t port) : impl_(new Impl) {
  const tcp::endpoint server(asio::ip::make_address("127.0.0.1"), port);
  bool done = false;
  beast::error_code error;
  beast::get_lowest_layer(impl_->ws).async_connect(server, [&](beast::error_code e) {
    error = e;
    done = true;
  });
  RunUntil(impl_->io, done, "connect");
  if (error) throw std::runtime_error("cannot connect: " + error.message());
  // With Nagle's algorithm off, a small message goes out at once even while an earlier one is
  // unacknowledged.
  beast::get_lowest_layer(impl_->ws).socket().set_option(tcp::no_delay(true));
  done = false;
  impl_->ws.async_handshake("127.0.0.1", "/ws", [&](beast::error_code e) {
    error = e;
    done = true;
  });
  RunUntil(impl_->io, done, "handshake");
  if (error) throw std::runtime_error("no WebSocket handshake: " + error.message());
}

// Defined here because unique_ptr can delete Impl only where its type is complete.
TestRoomClient::~TestRoomClient() = default;

void TestRoomClient::SendText(const std::string& text) {
  // The text or binary mode stays set on the stream, so both senders choose theirs before each
  // write.
  impl_->ws.text(true);
  bool done = false;
  // Only completion is noted, not the error: a write that fails ends the wait as well.
  impl_->ws.async_write(asio::buffer(text), [&](beast::error_code, size_t) { done = true; });
  RunUntil(impl_->io, done, "write");
}

void TestRoomClient::SendBinary(const std::string& bytes) {
  impl_->ws.binary(true);
  bool done = false;
  impl_->ws.async_write(asio::buffer(bytes), [&](beast::error_code, size_t) { done = true; });
  RunUntil(impl_->io, done, "write");
}

std::optional<nlohmann::json> TestRoomClient::Receive() {
  bool done = false;
  beast::error_code error;
  impl_->ws.async_read(impl_->buffer, [&](beast::error_code e, size_t) {
    error = e;
    done = true;
  });
  RunUntil(impl_->io, done, "read");
  // Any read error ends up here, not only an orderly close.
  if (error) return std::nullopt;
  const std::string text = beast::buffers_to_string(impl_->buffer.data());
  // async_read appends to the buffer, so a message left in it would be parsed together with the
  // next one.
  impl_->buffer.consume(impl_->buffer.size());
  nlohmann::json message = nlohmann::json::parse(text);
  // The text is kept as received because a dump of the parsed object would sort its keys. The
  // default "" lets an object without a "type" pass.
  if (message.value("type", "") == "event") events_.push_back(text);
  return message;
}

nlohmann::json TestRoomClient::Expect(const std::string& type) {
  // Goes through Receive, so events met on the way are recorded too. The type is compared before
  // "seats" is passed over, so Expect("seats") returns the first such notice. Each message passed
  // over starts a new 20 s wait.
  for (;;) {
    const std::optional<nlohmann::json> message = Receive();
    if (!message) throw std::runtime_error("closed while waiting for " + type);
    const std::string got = message->value("type", "");
    if (got == type) return *message;
    if (got != "seats") throw std::runtime_error("expected " + type + ", got " + message->dump());
  }
}

std::pair<int, std::string> HttpGet(uint16_t port, const std::string& target) {
  asio::io_context io;
  beast::tcp_stream stream(io);
  bool done = false;
  beast::error_code error;
  stream.async_connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port),
                       [&](beast::error_code e) {
                         error = e;
                         done = true;
                       });
  RunUntil(io, done, "connect");
  if (error) throw std::runtime_error("cannot connect: " + error.message());
  // 11 is Beast's form of HTTP/1.1, a version that requires the Host header set below.
  http::request<http::empty_body> request{http::verb::get, target, 11};
  request.set(http::field::host, "127.0.0.1");
  done = false;
  http::async_write(stream, request, [&](beast::error_code, size_t) { done = true; });
  RunUntil(io, done, "request");
  beast::flat_buffer buffer;
  http::response<http::string_body> response;
  done = false;
  http::async_read(stream, buffer, response, [&](beast::error_code e, size_t) {
    error = e;
    done = true;
  });
  RunUntil(io, done, "response");
  if (error) throw std::runtime_error("no response: " + error.message());
  // Any status counts as an answer: a 404 is returned as 404 with its body, and only a failed
  // exchange throws.
  return {response.result_int(), response.body()};
}

}  // namespace test_support
