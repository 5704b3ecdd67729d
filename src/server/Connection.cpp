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

}  // namespace

Connection::Connection(boost::asio::ip::tcp::socket&& socket, ServerContext& context)
    : ws_(std::move(socket)), context_(context), metrics_(context.metrics) {
  ++metrics_.connections;
}

Connection::~Connection() { --metrics_.connections; }

void Connection::Start(beast::http::request<beast::http::empty_body> request) {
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
  ws_.async_accept(request, [self = shared_from_this()](beast::error_code error) {
    if (!error) self->Read();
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
  const std::string text = beast::buffers_to_string(buffer_.data());
  buffer_.consume(buffer_.size());
  if (!closing_) {
    ClientMessage message;
    if (!ws_.got_text()) {
      Strike("messages are text");
    } else if (const std::string fault = ParseClientMessage(text, message); !fault.empty()) {
      Strike(fault);
    } else {
      Handle(message);
    }
  }
  Read();
}

template <class Work>
void Connection::OnRoom(const std::shared_ptr<HostedRoom>& hosted, Work work) {
  boost::asio::post(hosted->strand, [self = shared_from_this(), hosted, work] {
    Room& room = *hosted->room;
    try {
      work(room);
    } catch (const StoreFailure& failure) {
      self->context_.log.Line(failure.what());
      self->Send(Shared(ErrorMessage("the room could not keep that; send it again")));
    } catch (const RoomMatch::Fault& fault) {
      self->context_.log.Line("room " + room.code() + ": " + fault.message);
      self->Send(Shared(ErrorMessage("the room has failed")));
    }
  });
}

void Connection::Handle(const ClientMessage& m) {
  if (m.kind == ClientMessage::Kind::Create)
    OpenRoom(m);
  else if (m.kind == ClientMessage::Kind::Intent)
    SubmitIntent(m.intent);
  else
    TakeSeat(m);
}

void Connection::SubmitIntent(const Intent& intent) {
  if (!room_) {
    Queue(Shared(ErrorMessage("join or resume a seat first")));
    return;
  }
  OnRoom(room_, [self = shared_from_this(), intent](Room& room) {
    const bool ended = room.match().ended();
    const uint64_t version = room.version();
    room.Submit(self, intent);
    if (room.version() > version) ++self->metrics_.intents;
    if (!ended && room.match().ended())
      self->context_.log.Line("room " + room.code() + " ended at version " +
                              std::to_string(room.version()));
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
  AttachTo(hosted);
  auto self = shared_from_this();
  if (!resume) {
    OnRoom(hosted, [self, version = m.version](Room& room) { room.Join(self, version); });
    return;
  }
  OnRoom(hosted, [self, token = m.token, version = m.version](Room& room) {
    if (!room.Resume(self, token, version))
      boost::asio::post(self->ws_.get_executor(), [self] { self->Strike("unknown seat token"); });
  });
}

void Connection::OpenRoom(const ClientMessage& m) {
  RoomSettings settings;
  if (const std::string fault = RoomSettings::Check(m.game, m.seats, settings); !fault.empty()) {
    Queue(Shared(ErrorMessage(fault)));
    return;
  }
  std::shared_ptr<HostedRoom> hosted;
  try {
    hosted = context_.rooms.Open(settings);
  } catch (const StoreFailure& failure) {
    context_.log.Line(failure.what());
  } catch (const RoomMatch::Fault& fault) {
    context_.log.Line("a new room failed: " + fault.message);
  }
  if (!hosted) {
    Queue(Shared(ErrorMessage("the room could not be opened")));
    return;
  }
  context_.log.Line("room " + hosted->room->code() + " opened: " + settings.ToText());
  AttachTo(hosted);
  OnRoom(hosted, [self = shared_from_this()](Room& room) { room.Join(self, 0); });
}

void Connection::AttachTo(std::shared_ptr<HostedRoom> hosted) {
  if (room_ && room_ != hosted)
    OnRoom(room_, [self = shared_from_this()](Room& room) { room.Detach(self.get()); });
  room_ = std::move(hosted);
}

void Connection::Strike(const std::string& reason) {
  ++metrics_.bad;
  Queue(Shared(ErrorMessage(reason)));
  if (++strikes_ >= kStrikeLimit) closing_ = true;
}

void Connection::Send(std::shared_ptr<const std::string> message) {
  boost::asio::post(ws_.get_executor(), [self = shared_from_this(), message = std::move(message)] {
    self->Queue(message);
  });
}

void Connection::Queue(std::shared_ptr<const std::string> message) {
  if (queue_.size() >= kQueueLimit) {
    // A client that reads nothing is not waited for.
    beast::get_lowest_layer(ws_).close();
    return;
  }
  queue_.push_back(std::move(message));
  if (!writing_) Write();
}

void Connection::Write() {
  if (queue_.empty()) {
    writing_ = false;
    if (closing_)
      ws_.async_close(websocket::close_code::policy_error, [self = shared_from_this()](auto) {});
    return;
  }
  writing_ = true;
  ws_.text(true);
  ws_.async_write(boost::asio::buffer(*queue_.front()),
                  [self = shared_from_this()](beast::error_code error, size_t) {
                    if (error) return;
                    self->queue_.pop_front();
                    self->Write();
                  });
}

void Connection::Close() {
  if (room_) OnRoom(room_, [self = shared_from_this()](Room& room) { room.Detach(self.get()); });
  room_.reset();
}

}  // namespace server
