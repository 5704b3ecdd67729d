// A client's WebSocket: its reads, the room work it hands to room strands and its writes.
#include "server/Connection.h"

#include <boost/asio/post.hpp>

namespace server {

namespace beast = boost::beast;
namespace websocket = beast::websocket;

namespace {

// Beyond this the WebSocket layer itself closes the connection; between the protocol's
// limit and this a message gets an error.
constexpr size_t kFrameLimit = 64 * 1024;

std::shared_ptr<const std::string> Shared(std::string text) {
  return std::make_shared<const std::string>(std::move(text));
}

// The error overload keeps a peer that has already gone from throwing here; such a client gets an
// empty address instead.
std::string AddressOf(const boost::asio::ip::tcp::socket& socket) {
  boost::system::error_code error;
  const auto endpoint = socket.remote_endpoint(error);
  return error ? std::string() : endpoint.address().to_string();
}

}  // namespace

// ws_ is declared before address_ and so is built first, which lets AddressOf read the socket
// after it was moved in. The address is kept because a closed socket can no longer tell it.
Connection::Connection(boost::asio::ip::tcp::socket&& socket, ServerContext& context)
    : ws_(std::move(socket)),
      context_(context),
      metrics_(context.metrics),
      limits_(context.limits),
      address_(AddressOf(beast::get_lowest_layer(ws_).socket())),
      rate_(context.messageRate, LimitClock::now()) {
  ++metrics_.connections;
}

Connection::~Connection() {
  --metrics_.connections;
  // A connection that Connect turned away was never counted, so taking it off here would free a
  // place that another connection still holds.
  if (counted_) limits_.Disconnect(address_, LimitClock::now());
}

void Connection::Start(beast::http::request<beast::http::empty_body> request) {
  // The WebSocket stream runs its own timeouts, set below; a deadline left on the TCP stream would
  // cut into them.
  beast::get_lowest_layer(ws_).expires_never();
  // Events are small and each is awaited: none waits for the next to fill a packet.
  boost::system::error_code ignored;
  beast::get_lowest_layer(ws_).socket().set_option(boost::asio::ip::tcp::no_delay(true), ignored);
  // A client silent for the idle time is pinged, and closed when it does not answer: one
  // waiting quietly for its turn stays.
  auto timeout = websocket::stream_base::timeout::suggested(beast::role_type::server);
  timeout.keep_alive_pings = true;
  ws_.set_option(timeout);
  ws_.read_message_max(kFrameLimit);
  counted_ = limits_.Connect(address_);
  // Each handler holds `self`, so the connection stays alive at least as long as an operation or a
  // piece of room work still refers to it.
  ws_.async_accept(request, [self = shared_from_this()](beast::error_code error) {
    if (error) return;
    if (self->counted_) return self->Read();
    // Told why, then closed.
    self->closing_ = true;
    self->Queue(Shared(ErrorMessage("too many connections from this address")));
  });
}

void Connection::Read() {
  ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code error, size_t) {
    self->OnRead(error);
  });
}

void Connection::OnRead(beast::error_code error) {
  if (error) {
    Close();
    return;
  }
  // Taken before parsing and before any wait for the room's strand, so an intent carries the
  // moment it was received.
  const Room::Time arrived = Room::Clock::now();
  const std::string text = beast::buffers_to_string(buffer_.data());
  // Let go of the buffer between messages: most of the time a connection waits.
  buffer_.clear();
  buffer_.shrink_to_fit();
  // A closing connection goes on reading but drops what it reads: Beast handles pings and close
  // frames inside a read.
  if (!closing_) {
    ClientMessage message;
    if (!rate_.Take(arrived)) {
      Strike("too many messages: at most " + std::to_string(context_.messageRate) + " a second");
    } else if (!ws_.got_text()) {
      Strike("messages are text");
    } else if (const std::string fault = ParseClientMessage(text, message); !fault.empty()) {
      Strike(fault);
    } else {
      Handle(message, arrived);
    }
  }
  Read();
}

template <class Work>
void Connection::OnRoom(const std::shared_ptr<HostedRoom>& hosted, Work work) {
  // The handler keeps both the connection and the room alive until the work has run. It runs on
  // the room's strand, not the connection's executor, so it must leave queue_, strikes_ and room_
  // alone and answer through Send.
  boost::asio::post(hosted->strand, [self = shared_from_this(), hosted, work] {
    Room& room = *hosted->room;
    try {
      work(room, Room::Clock::now());
    } catch (const RoomMatch::Fault& fault) {
      self->context_.log.Line("room " + room.code() + ": " + fault.message);
      self->Send(Shared(ErrorMessage("the room has failed")));
    }
    self->context_.rooms.Schedule(hosted);
  });
}

template <class Work>
void Connection::OnOwnRoom(Work work) {
  if (!room_) {
    Queue(Shared(ErrorMessage("join or resume a seat first")));
    return;
  }
  OnRoom(room_, work);
}

void Connection::Handle(const ClientMessage& m, Room::Time arrived) {
  using Kind = ClientMessage::Kind;
  auto self = shared_from_this();
  switch (m.kind) {
    case Kind::Create:
      return OpenRoom(m);
    case Kind::Join:
    case Kind::Resume:
      return TakeSeat(m);
    case Kind::Intent:
      return SubmitIntent(m.intent, arrived);
    case Kind::Ready:
      return OnOwnRoom(
          [self, ready = m.ready](Room& r, Room::Time now) { r.Ready(self, ready, now); });
    case Kind::Start:
      return OnOwnRoom([self](Room& r, Room::Time now) { r.Start(self, now); });
    case Kind::Rematch:
      return OnOwnRoom([self](Room& r, Room::Time now) { r.Rematch(self, now); });
    case Kind::Emoji:
      return OnOwnRoom(
          [self, emoji = m.emoji](Room& r, Room::Time now) { r.Emoji(self, emoji, now); });
  }
}

void Connection::SubmitIntent(const Intent& intent, Room::Time arrived) {
  OnOwnRoom([self = shared_from_this(), intent, arrived](Room& room, Room::Time now) {
    const uint64_t version = room.version();
    room.Submit(self, intent, now, arrived);
    if (room.version() != version) ++self->metrics_.intents;
  });
}

void Connection::TakeSeat(const ClientMessage& m) {
  const bool resume = m.kind == ClientMessage::Kind::Resume;
  std::shared_ptr<HostedRoom> hosted = context_.rooms.Find(m.room);
  if (!hosted) {
    // Asking for a seat of a room that does not exist, with a token, is a bad message.
    if (resume)
      Strike("no such room");
    else
      Queue(Shared(ErrorMessage("no such room")));
    return;
  }
  // room_ is set before the join or resume is posted, so a message the client sends right after it
  // already goes to this room, and the strand runs it after the seat request.
  AttachTo(hosted);
  auto self = shared_from_this();
  if (!resume) {
    OnRoom(hosted, [self](Room& room, Room::Time now) { room.Join(self, now); });
    return;
  }
  OnRoom(hosted, [self, token = m.token, version = m.version](Room& room, Room::Time now) {
    // The token is judged on the room's strand, but strikes_, closing_ and the queue belong to the
    // connection's executor, so the strike is posted back there.
    if (!room.Resume(self, token, version, now))
      boost::asio::post(self->ws_.get_executor(), [self] { self->Strike("unknown seat token"); });
  });
}

void Connection::OpenRoom(const ClientMessage& m) {
  RoomSettings settings;
  // Settings are checked before the address's share of rooms is drawn on, so a request that fails
  // the check uses none of it up.
  if (const std::string fault = RoomSettings::Check(m.game, m.seats, settings); !fault.empty()) {
    Queue(Shared(ErrorMessage(fault)));
    return;
  }
  settings.level = m.level;
  settings.turnSeconds = m.turnSeconds;
  if (!limits_.OpenRoom(address_, LimitClock::now())) {
    Queue(Shared(ErrorMessage("too many rooms opened from this address; try again later")));
    return;
  }
  std::shared_ptr<HostedRoom> hosted;
  try {
    hosted = context_.rooms.Open(settings);
  } catch (const StoreFailure& failure) {
    context_.log.Line(failure.what());
    Queue(Shared(ErrorMessage("the room could not be opened")));
    return;
  }
  AttachTo(hosted);
  OnRoom(hosted, [self = shared_from_this()](Room& room, Room::Time now) { room.Join(self, now); });
}

void Connection::AttachTo(std::shared_ptr<HostedRoom> hosted) {
  // Moving to another room detaches from the old one; asking again for the same room does not. The
  // posted work has its own copy of the pointer, so room_ can be replaced straight after.
  if (room_ && room_ != hosted)
    OnRoom(room_, [self = shared_from_this()](Room& room, Room::Time now) {
      room.Detach(self.get(), now);
    });
  room_ = std::move(hosted);
}

void Connection::Strike(const std::string& reason) {
  ++metrics_.bad;
  Queue(Shared(ErrorMessage(reason)));
  // closing_ is acted on only when Write finds the queue drained, so the client still gets the
  // reason. At the third bad message strikes_ goes from 2 to 3, the error is written, and then the
  // close follows.
  if (++strikes_ >= kStrikeLimit) closing_ = true;
}

void Connection::Send(std::shared_ptr<const std::string> message) {
  // May be called from a room's strand; posting moves the message to the connection's executor,
  // where the queue is touched.
  boost::asio::post(ws_.get_executor(), [self = shared_from_this(), message = std::move(message)] {
    self->Queue(message);
  });
}

void Connection::Queue(std::shared_ptr<const std::string> message) {
  if (queue_.size() - written_ >= kQueueLimit) {
    // A client that reads nothing is not waited for.
    beast::get_lowest_layer(ws_).close();
    return;
  }
  queue_.push_back(std::move(message));
  if (!writing_) Write();
}

void Connection::Write() {
  if (written_ == queue_.size()) {
    queue_.clear();
    written_ = 0;
    writing_ = false;
    if (closing_)
      ws_.async_close(websocket::close_code::policy_error, [self = shared_from_this()](auto) {});
    return;
  }
  writing_ = true;
  ws_.text(true);
  // The buffer points into the string itself, which the queue entry keeps alive. Queue may grow
  // the vector meanwhile: that moves the pointers, not the strings.
  ws_.async_write(boost::asio::buffer(*queue_[written_]),
                  [self = shared_from_this()](beast::error_code error, size_t) {
                    if (error) return;
                    self->queue_[self->written_++].reset();
                    self->Write();
                  });
}

void Connection::Close() {
  if (room_)
    OnRoom(room_, [self = shared_from_this()](Room& room, Room::Time now) {
      room.Detach(self.get(), now);
    });
  room_.reset();
}

}  // namespace server
