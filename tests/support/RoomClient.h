// A test's client of the game server: one WebSocket connection to 127.0.0.1, messages sent
// as text (or bytes) and received as JSON, every wait bounded so that a server that stops
// answering fails the test instead of hanging it. Also one plain HTTP GET.
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace test_support {

class TestRoomClient {
 public:
  explicit TestRoomClient(uint16_t port);
  ~TestRoomClient();
  TestRoomClient(const TestRoomClient&) = delete;
  TestRoomClient& operator=(const TestRoomClient&) = delete;

  void Send(const nlohmann::json& message) { SendText(message.dump()); }
  void SendText(const std::string& text);
  void SendBinary(const std::string& bytes);
  // The next message; none when the server closed the connection. Throws when nothing comes
  // within 20 s.
  std::optional<nlohmann::json> Receive();
  // The next message of type `type`, passing over "seats" notices; throws on anything else.
  nlohmann::json Expect(const std::string& type);

  // The room's events this client has received, in order, as the server wrote them.
  const std::vector<std::string>& events() const { return events_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::vector<std::string> events_;
};

// The status and body of GET `target` from the server.
std::pair<int, std::string> HttpGet(uint16_t port, const std::string& target);

}  // namespace test_support
