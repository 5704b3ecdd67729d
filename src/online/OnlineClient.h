// The client side of online rooms: one room at a time on the game server, reached through the
// engine's network link. It keeps what the screens show (the room, its seats, the link's state,
// the last error, the stand-in notices, the emoji), sends what the screens and the match ask
// for, reconnects by itself, and feeds the server's events to the match copy it runs.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "match/AiLevel.h"
#include "match/MatchEvents.h"
#include "online/MatchFeed.h"

namespace online {

// The link to the server as a person sees it.
enum class Link { Offline, Connecting, Connected, Reconnecting, Gone };

struct SeatView {
  std::string kind;  // "person" or "computer"
  std::string colour;
  bool taken = false;      // a person holds the seat
  bool connected = false;  // that person is online now
  bool ready = false;      // ready in the lobby
  bool away = false;       // the computer stands in for the person
  bool computer = false;   // the computer plays the seat now
  bool rematch = false;    // asked to play again
};

struct RoomView {
  std::string code;   // empty while no room is open
  std::string game;   // the game type
  std::string phase;  // "lobby", "playing", "ended" or "closed"
  int seat = -1;      // ours
  int host = -1;
  int match = 0;  // 0 in the lobby, then 1, 2, ...
  int turnSeconds = 30;
  std::vector<SeatView> seats;

  bool IsHost() const { return seat >= 0 && seat == host; }
};

struct EmojiShown {
  int seat = -1;
  int emoji = 0;    // 0 to 5
  double at = 0.0;  // game time it arrived
};

// What the screens show; `revision` rises with every change.
struct OnlineState {
  Link link = Link::Offline;
  RoomView room;
  std::string error;              // the server's last refusal or error, for a line under the panel
  std::string notice;             // "Red is away: the computer plays for them", or empty
  std::vector<EmojiShown> emoji;  // the recent ones, oldest first
  int awaitedSeat = -1;           // the seat whose action the timer counts down
  double deadline = 0.0;          // real (unscaled) time at which it runs out; 0: no timer
  uint64_t revision = 0;
};

inline constexpr int kEmojiCount = 6;

class OnlineClient {
 public:
  // The client of the current engine's world.
  static OnlineClient& Get();

  const OnlineState& state() const { return state_; }
  // The state as a test sets it up, to show a screen without a server.
  OnlineState& StateForTest() { return state_; }

  OnlineClient() { asks_.client = this; }
  OnlineClient(const OnlineClient&) = delete;
  OnlineClient& operator=(const OnlineClient&) = delete;

  // "Connected", "Reconnecting…", "The server is gone" and the like.
  std::string LinkLine() const;
  // The address that opens this room's join screen (the page's own address with ?room=CODE).
  std::string RoomLink() const;

  // --- what the screens ask for ---
  // Opens a room of `game` with a seat kind ("person" or "computer") per seat in turn order.
  void Create(const std::string& game, const std::vector<std::string>& seats, AiLevel level);
  void Join(const std::string& code);
  void SetReady(bool ready);
  void Start();  // the host only
  void Rematch();
  void SendEmoji(int emoji);
  void Back();       // take the seat back from the stand-in computer
  void LeaveRoom();  // leave the seat to the computer and close the room here

  // --- what the match asks for (the person's own seat only) ---
  void Roll();
  void Move(int piece);

  // Takes what the link brought, reconnects when due, feeds the match; once a frame.
  void Update();
  // Whether there is anything for Update to do: a link, or a match copy to feed.
  bool Driving() const;

  // The preference that keeps our seat ("CODE TOKEN"), so that a page reloaded or a window
  // opened again comes back to it.
  static constexpr const char* kSeatPreference = "OnlineSeat";

  // Comes back to the seat the preferences keep, if any; false when they keep none.
  bool ResumeStored();
  // The match copy's feed, for tests and the log.
  const MatchFeed& feed() const { return feed_; }

 private:
  // What to say once the link opens.
  struct Opening {
    enum class Kind { None, Create, Join, Resume } kind = Kind::None;
    std::string text;  // the message
  };
  // Hears our person's taps in the match copy.
  struct Asks : MatchEvents {
    OnlineClient* client = nullptr;
    void RollAsked() override { client->Roll(); }
    void PieceAsked(const Player& piece) override;
  };

  void Connect(Opening opening);
  void Changed() { ++state_.revision; }
  void Send(const nlohmann::json& message);
  void SendIntent(const char* action, int piece);
  void Arrived(const std::string& text);
  void Opened();
  void Dropped(const std::string& why);
  void Retry(double now);
  void Welcome(const nlohmann::json& m);
  void Seats(const nlohmann::json& m);
  void Event(const nlohmann::json& m);
  void Snapshot(const nlohmann::json& m);
  void Emoji(const nlohmann::json& m);
  void Failed(const nlohmann::json& m);
  void Next(const nlohmann::json& next);
  // The server has answered our seat's intent `seq` (an event it caused, a refusal, a repeat).
  void Answered(int seat, uint64_t seq);
  void StartMatch(const std::vector<std::string>& colours, uint64_t version,
                  std::optional<std::string> position, FedEvent opening = {});
  void CheckFeed();
  // Logs whether the seed shown at a match's end is the one its start committed to.
  void CheckSeed(const std::string& seed);
  void Forget();
  void StoreSeat();
  void StartDriving();

  OnlineState state_;
  Opening opening_;
  std::string token_;
  uint64_t seq_ = 0;      // our seat's last intent
  uint64_t version_ = 0;  // the last event received
  // Our last intent until the server has answered it: sent again after a lost link.
  std::string unanswered_;
  uint64_t unansweredSeq_ = 0;
  std::vector<std::string> colours_;  // the seated colours of the match under way
  std::string commitment_;            // to the dice seed of the match under way
  MatchFeed feed_;
  Asks asks_;
  bool everConnected_ = false;     // a link has opened since the last command
  bool endTold_ = false;           // the log has the end of the match under way
  int failures_ = 0;               // links that failed in a row
  double retryAt_ = 0.0;           // real time of the next try; 0: none planned
  uint32_t jitter_ = 0x9e3779b9u;  // the reconnecting delays' own source, never the match's
};

}  // namespace online
