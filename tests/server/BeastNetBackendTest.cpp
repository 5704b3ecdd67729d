// The window's network link against real servers on 127.0.0.1: the game server answers a
// create with a welcome and an unknown message with an error, and its death ends the link; a
// port nobody listens on and addresses the link cannot use end it at once; a server of the
// test's own checks the 64 KB limit on what arrives, the order of what is sent and a clean close.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>

#include "platform/Engine.h"
#include "server/BeastNetBackend.h"
#include "support/LudoProcess.h"
#include "support/ServerProcess.h"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using platform::NetEvent;
using Kind = platform::NetEvent::Kind;

// A bound on every wait, so that a link that never answers fails the test instead of hanging it.
constexpr auto kWait = std::chrono::seconds(30);

std::string Url(uint16_t port) { return "ws://127.0.0.1:" + std::to_string(port) + "/ws"; }

// An engine with the Beast back end, and the events of its link as the engine's frames hand
// them over, waiting for the back end's posts in between.
class BeastNetBackendTest : public ::testing::Test {
 protected:
  BeastNetBackendTest() {
    engine.mainThread().SetWake([this] {
      std::lock_guard lock(mutex);
      posted = true;
      woken.notify_all();
    });
    engine.net().SetBackend(std::make_unique<server::BeastNetBackend>(engine.net()));
  }
  ~BeastNetBackendTest() override {
    engine.net().SetBackend(nullptr);  // joins its thread: nothing posts after this
    engine.mainThread().SetWake(nullptr);
  }

  // The link's next event; throws when none comes in time.
  NetEvent Next() {
    while (events.empty()) {
      {
        std::unique_lock lock(mutex);
        if (!woken.wait_for(lock, kWait, [this] { return posted; }))
          throw std::runtime_error("the link brought nothing");
        posted = false;
      }
      engine.Frame(platform::kFrameSeconds);
      for (NetEvent& e : engine.net().Take()) events.push_back(std::move(e));
    }
    NetEvent e = std::move(events.front());
    events.pop_front();
    return e;
  }
  // The next message of type `type`, passing over other messages; throws when the link ends.
  nlohmann::json NextOfType(const std::string& type) {
    for (;;) {
      const NetEvent e = Next();
      if (e.kind != Kind::Message) throw std::runtime_error("the link ended: " + e.text);
      const nlohmann::json message = nlohmann::json::parse(e.text, nullptr, false);
      if (message.value("type", "") == type) return message;
    }
  }

  std::mutex mutex;
  std::condition_variable woken;
  bool posted = false;
  std::deque<NetEvent> events;
  platform::Engine engine;
  platform::EngineScope scope{engine};
};

TEST_F(BeastNetBackendTest, TalksToTheGameServerUntilItIsKilled) {
  test_support::TempFolder data;
  test_support::ServerProcess server(data.path());
  engine.net().Open(Url(server.port()));
  ASSERT_EQ(Next().kind, Kind::Opened);
  EXPECT_TRUE(engine.net().open());

  engine.net().Send(
      R"({"type":"create","game":"Quick4","seats":["person","person","person","person"]})");
  const nlohmann::json welcome = NextOfType("welcome");
  EXPECT_EQ(welcome["game"], "Quick4");
  EXPECT_EQ(welcome["seat"], 0);
  EXPECT_TRUE(platform::IsRoomCode(welcome["room"].get<std::string>())) << welcome.dump();
  engine.net().Send(R"({"type":"no such thing"})");
  NextOfType("error");

  server.Stop(SIGKILL);
  const NetEvent end = Next();
  EXPECT_EQ(end.kind, Kind::Closed);
  EXPECT_FALSE(engine.net().open());
}

TEST_F(BeastNetBackendTest, AddressesItCannotReachEndTheLinkAtOnce) {
  // A port bound but not listening refuses every connection.
  const int quiet = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in local{};
  local.sin_family = AF_INET;
  local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof local;
  ASSERT_EQ(::bind(quiet, reinterpret_cast<sockaddr*>(&local), sizeof local), 0);
  ASSERT_EQ(::getsockname(quiet, reinterpret_cast<sockaddr*>(&local), &size), 0);
  const struct {
    std::string url;
    std::string why;
  } cases[] = {
      {Url(ntohs(local.sin_port)), "cannot connect to 127.0.0.1:"},
      {"wss://127.0.0.1:1/ws", "no TLS"},
      {"http://127.0.0.1/", "not a ws:// address"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    engine.net().Open(c.url);
    const NetEvent e = Next();
    EXPECT_EQ(e.kind, Kind::Closed);
    EXPECT_NE(e.text.find(c.why), std::string::npos) << e.text;
  }
  ::close(quiet);
}

// A WebSocket server for one connection, on a thread of its own: it sends `greeting` once the
// handshake is done, then keeps what it hears until the client ends the connection (or the
// wait is over, so that a client that never comes fails the test instead of hanging it).
class OneConnectionServer {
 public:
  explicit OneConnectionServer(std::string greeting)
      : greeting_(std::move(greeting)),
        acceptor_(io_, {asio::ip::make_address("127.0.0.1"), 0}),
        thread_([this] { Serve(); }) {}
  ~OneConnectionServer() { WaitForTheEnd(); }

  uint16_t port() const { return acceptor_.local_endpoint().port(); }
  // Waits until the client has ended the connection.
  void WaitForTheEnd() {
    if (thread_.joinable()) thread_.join();
  }
  // Once it has: what the client sent, and how it ended.
  std::vector<std::string> heard;
  bool closedCleanly = false;
  websocket::close_code closeCode{};

 private:
  void Serve() {
    acceptor_.async_accept(ws_.next_layer(), [this](beast::error_code e) {
      if (e) return;
      ws_.async_accept([this](beast::error_code a) {
        if (a) return;
        ws_.text(true);
        ws_.async_write(asio::buffer(greeting_), [this](beast::error_code w, size_t) {
          if (!w) Read();
        });
      });
    });
    io_.run_for(kWait);
  }
  void Read() {
    ws_.async_read(buffer_, [this](beast::error_code e, size_t) {
      if (e) {
        closedCleanly = e == websocket::error::closed;
        closeCode = static_cast<websocket::close_code>(ws_.reason().code);
        return;
      }
      heard.push_back(beast::buffers_to_string(buffer_.data()));
      buffer_.consume(buffer_.size());
      Read();
    });
  }

  const std::string greeting_;
  asio::io_context io_;
  tcp::acceptor acceptor_;
  websocket::stream<tcp::socket> ws_{io_};
  beast::flat_buffer buffer_;
  std::thread thread_;
};

TEST_F(BeastNetBackendTest, MessagesOverTheLimitFromTheServerEndTheLink) {
  const struct {
    size_t size;
    bool arrives;
  } cases[] = {{platform::Net::kMessageLimit, true}, {platform::Net::kMessageLimit + 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    const std::string big(c.size, 'x');
    {
      OneConnectionServer server(big);
      engine.net().Open(Url(server.port()));
      ASSERT_EQ(Next().kind, Kind::Opened);
      const NetEvent e = Next();
      if (c.arrives) {
        EXPECT_EQ(e.kind, Kind::Message);
        EXPECT_EQ(e.text, big);
      } else {
        EXPECT_EQ(e.kind, Kind::Closed);
        EXPECT_NE(e.text.find("over 64 KB"), std::string::npos) << e.text;
      }
      engine.net().Close();
    }
  }
}

TEST_F(BeastNetBackendTest, WhatIsSentGoesOutInOrderBeforeACleanClose) {
  OneConnectionServer server("hello");
  engine.net().Open(Url(server.port()));
  ASSERT_EQ(Next().kind, Kind::Opened);
  std::vector<std::string> sent;
  for (int i = 0; i < 50; ++i) {
    sent.push_back("message " + std::to_string(i));
    engine.net().Send(sent.back());
  }
  engine.net().Close();
  EXPECT_FALSE(engine.net().open());
  server.WaitForTheEnd();
  EXPECT_EQ(server.heard, sent);
  EXPECT_TRUE(server.closedCleanly);
  EXPECT_EQ(server.closeCode, websocket::close_code::normal);
  engine.Frame(platform::kFrameSeconds);
  EXPECT_TRUE(engine.net().Take().empty()) << "nothing of a link the engine closed";
}

}  // namespace
