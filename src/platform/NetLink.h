// The engine's network link: one WebSocket to the game server at a time, carried by the front
// end's back end (Boost.Beast in the window, the browser's WebSocket on the page). What arrives
// is handed over on the engine's thread, in order; the default server, the page's own address
// and the room a link invited the player to are kept here for the game to read.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/MainThreadQueue.h"

namespace platform {

struct NetEvent {
  enum class Kind { Opened, Message, Closed };
  Kind kind;
  // A message's text; for Closed, why the link ended (for the log, never shown as it is).
  std::string text;
};

// Carries one connection at a time for the engine. Every event goes through Net::Deliver, from
// any thread; once Close (or the next Open) has returned, nothing more of the connection it
// ended is delivered.
class NetBackend {
 public:
  virtual ~NetBackend() = default;
  virtual void Open(const std::string& url) = 0;  // ws://host:port/ws or wss://
  virtual void Send(const std::string& text) = 0;
  virtual void Close() = 0;
};

// A server's address as a link reaches it: ws[s]://HOST[:PORT][/PATH][?QUERY].
struct NetAddress {
  bool secure = false;  // wss://
  std::string host;     // a name, an IPv4 address, or an IPv6 one without its brackets
  std::string port;     // 80 or 443 unless given
  std::string target;   // the path and query, "/" when none is given
};

// The address `url` names, or none when it is not a plain ws:// or wss:// address (user names,
// fragments, spaces and control characters are refused).
std::optional<NetAddress> ParseNetAddress(std::string_view url);

// The server a page at `pageAddress` plays on: its own origin's /ws, over wss:// when the page
// came over https; empty for a page that came from anywhere else (a file).
std::string ServerOfPage(std::string_view pageAddress);

// Whether `code` is a room code as the server makes them: six of 23456789ABCDEFGHJKMNPQRSTUVWXYZ.
bool IsRoomCode(std::string_view code);

class Net {
 public:
  static constexpr const char* kDefaultServer = "ws://127.0.0.1:8091/ws";
  // The largest message a back end takes from the server; a longer one ends the link.
  static constexpr size_t kMessageLimit = 64 * 1024;

  explicit Net(MainThreadQueue& mainThread) : mainThread_(mainThread) {}
  ~Net();
  Net(const Net&) = delete;
  Net& operator=(const Net&) = delete;

  // The front end's back end; none: every Open finds the server gone.
  void SetBackend(std::unique_ptr<NetBackend> backend);
  // Whether this build has a link at all (without one the server is always gone).
  bool hasBackend() const { return backend_ != nullptr; }

  // The server the game opens its link to unless told otherwise.
  void SetServer(std::string url) { server_ = std::move(url); }
  const std::string& server() const { return server_; }
  // The page's own address (empty in the window), from which a room's link is made.
  void SetPageAddress(std::string url) { pageAddress_ = std::move(url); }
  const std::string& pageAddress() const { return pageAddress_; }
  // The room the game was opened to join (?room=CODE, `play --room CODE`); a code that is not
  // a room code is ignored. Empty when none.
  void SetInvitedRoom(std::string_view code);
  const std::string& invitedRoom() const { return invitedRoom_; }
  void ClearInvitedRoom() { invitedRoom_.clear(); }

  // Opens a link to `url`, ending the one open before (whose events are dropped from then on).
  // Opened or Closed follows; without a back end, Closed at once.
  void Open(const std::string& url);
  // Sends `text` over the open link; nothing while none is open.
  void Send(const std::string& text);
  // Ends the link; nothing more of it arrives, not even Closed.
  void Close();
  // Opened has arrived and Closed has not since, nor has Close or Open been called.
  bool open() const { return open_; }

  // What arrived since the last call, in order, on the engine's thread.
  std::vector<NetEvent> Take();
  // Back ends call this from any thread: the event is handed over in the engine's next frame
  // (through its main-thread queue, which wakes a resting window).
  void Deliver(NetEvent event);
  // Sees every event as it is handed over, before Take (the page's test build logs them).
  void SetWatch(std::function<void(const NetEvent&)> watch) { watch_ = std::move(watch); }

  // The page became visible again, or the window regained focus: a dropped link may retry now.
  void NoteVisible() { visible_ = true; }
  // Whether that happened since the last call.
  bool TakeVisible() { return std::exchange(visible_, false); }

 private:
  // Ends the back end's connection and drops whatever of it is still on its way.
  void EndLink();

  MainThreadQueue& mainThread_;
  std::unique_ptr<NetBackend> backend_;
  std::string server_ = kDefaultServer;
  std::string pageAddress_;
  std::string invitedRoom_;
  // Rises whenever a link ends here; events delivered under an older one are dropped. Read by
  // back-end threads as they deliver, so it is atomic.
  std::atomic<uint64_t> link_{0};
  bool open_ = false;
  bool visible_ = false;
  std::vector<NetEvent> arrived_;
  std::function<void(const NetEvent&)> watch_;
};

}  // namespace platform
