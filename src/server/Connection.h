// One client's WebSocket: reads its messages one at a time (each checked for rate, size and
// shape), hands room work to the room's strand, and writes what the rooms send in order.
// A connection that keeps sending bad messages, or too many, is told so and closed; an
// address with too many connections open is told so at once.
#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <memory>
#include <string>
#include <vector>

#include "server/Limits.h"
#include "server/Protocol.h"
#include "server/Room.h"
#include "server/ServerContext.h"

namespace server {

class Connection : public RoomClient, public std::enable_shared_from_this<Connection> {
 public:
  // The third bad message closes the connection.
  static constexpr int kStrikeLimit = 3;
  // A client that lets this many messages pile up unread is closed.
  static constexpr size_t kQueueLimit = 4096;

  Connection(boost::asio::ip::tcp::socket&& socket, ServerContext& context);
  ~Connection() override;
  // Completes the WebSocket handshake that `request` asked for, then reads.
  void Start(boost::beast::http::request<boost::beast::http::empty_body> request);
  void Send(std::shared_ptr<const std::string> message) override;

 private:
  void Read();
  void OnRead(boost::beast::error_code error);
  void Handle(const ClientMessage& message, Room::Time arrived);
  void OpenRoom(const ClientMessage& message);
  void SubmitIntent(const Intent& intent, Room::Time arrived);
  // Join or resume: a seat of the room the message names.
  void TakeSeat(const ClientMessage& message);
  // Runs `work(room, now)` with the room on its strand, turning a match's fault into an
  // error message, then sets the room's timer.
  template <class Work>
  void OnRoom(const std::shared_ptr<HostedRoom>& hosted, Work work);
  // The same with the room whose seat the connection holds, or an error when it has none.
  template <class Work>
  void OnOwnRoom(Work work);
  void AttachTo(std::shared_ptr<HostedRoom> hosted);
  // A bad message: an error, and the connection closed at the limit.
  void Strike(const std::string& reason);
  void Queue(std::shared_ptr<const std::string> message);
  void Write();
  void Close();

  boost::beast::websocket::stream<boost::beast::tcp_stream> ws_;
  boost::beast::flat_buffer buffer_;
  ServerContext& context_;
  // Both outlive the connections that the server drops at its stop.
  ServerMetrics& metrics_;
  AddressLimits& limits_;
  std::string address_;   // the client's IP address
  bool counted_ = false;  // among its address's connections
  MessageRate rate_;
  // What is to be written, from `written_` on (a deque would cost half a kilobyte even when
  // empty, and thousands of connections are open at once).
  std::vector<std::shared_ptr<const std::string>> queue_;
  size_t written_ = 0;
  bool writing_ = false;
  bool closing_ = false;
  int strikes_ = 0;
  std::shared_ptr<HostedRoom> room_;  // the room whose seat it holds or asked for
};

}  // namespace server
