// One room: its code, settings and master seed, its seats and the clients attached to them,
// its phase (the lobby, a match being played, a match ended), the current match and the
// last events that match has produced. Every entry of its log (readiness, the start, intents,
// timeouts, stand-ins, rematch votes) is stored before any client hears of it, and the
// same entries replayed rebuild the room exactly. Time comes from the caller, so that the
// turn timer, the stand-ins and the room's expiry can be driven by tests. Not thread-safe:
// the server calls a room only on its own strand.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/Protocol.h"
#include "server/RoomMatch.h"
#include "server/RoomSettings.h"
#include "server/RoomStore.h"

namespace server {

// A client attached to rooms: where a room sends its messages.
class RoomClient {
 public:
  virtual ~RoomClient() = default;
  // Queues one message for the client; may be called from any thread.
  virtual void Send(std::shared_ptr<const std::string> message) = 0;
};

// Who hears of a room's life besides its clients: the server's log and its figures.
class RoomObserver {
 public:
  virtual ~RoomObserver() = default;
  // One line of note (opened, started, away, back, ended, closed); never a token.
  virtual void Note(const std::string& line) = 0;
  // An event was made.
  virtual void Evented() = 0;
  // The event of an intent went out, `waited` after the intent arrived.
  virtual void Answered(std::chrono::steady_clock::duration waited) = 0;
};

// Where a room's writes go when they are not kept at once: kept in the order given, and the
// room's Kept called once for each, in that order, when it is durable.
class RoomJournal {
 public:
  virtual ~RoomJournal() = default;
  virtual void Write(StoreWrite write) = 0;
};

enum class RoomPhase { Lobby, Playing, Ended };
const char* PhaseName(RoomPhase phase);

struct RoomOptions {
  static constexpr uint64_t kCatchUpEvents = 32;
  std::chrono::seconds idle{3600};  // closed after this long without activity
  // A playing seat with no connection this long is stood in for.
  std::chrono::seconds awayAfter{60};
  RoomObserver* observer = nullptr;
  // None: each write is kept in the store before the call that made it goes on. Else the
  // room goes on at once, and what it says after a write waits until the journal has kept it.
  RoomJournal* journal = nullptr;
  // The last events of the current match kept for clients that catch up: never fewer than
  // a resume may be sent (more for a test that reads back a whole match).
  uint64_t eventsKept = kCatchUpEvents;
};

class Room {
 public:
  using Clock = std::chrono::steady_clock;
  using Time = Clock::time_point;

  // A resume further behind than this many events gets a snapshot instead.
  static constexpr uint64_t kCatchUpLimit = RoomOptions::kCatchUpEvents;
  // Timeouts in a row after which the computer stands in for a seat.
  static constexpr int kTimeoutsForAway = 2;
  static constexpr std::chrono::seconds kEmojiInterval{1};

  // A new room in its lobby: its settings, master seed and first commitment are kept in
  // `store` (nothing when the code is taken).
  static std::unique_ptr<Room> Open(RoomStore& store, const std::string& code,
                                    const RoomSettings& settings, uint64_t seed, Time now,
                                    RoomOptions options = {});
  // A room rebuilt from its log by replaying it, its timers started at `now`; throws
  // RoomMatch::Fault or a reason.
  static std::unique_ptr<Room> Rebuild(RoomStore& store, const StoredRoom& stored, Time now,
                                       RoomOptions options = {});

  // Gives `client` the first free person's seat and its token; only in the lobby.
  void Join(const std::shared_ptr<RoomClient>& client, Time now);
  // Attaches `client` to the seat whose token it shows, then sends what it missed after
  // `version` (the events, or a snapshot when it is far behind), and takes the seat back
  // from a stand-in computer; false when no seat has that token.
  bool Resume(const std::shared_ptr<RoomClient>& client, const std::string& token, uint64_t version,
              Time now);
  void Ready(const std::shared_ptr<RoomClient>& client, bool ready, Time now);
  // The host starts the first match once every seated person is ready.
  void Start(const std::shared_ptr<RoomClient>& client, Time now);
  // An intent of the seat that `client` holds: applied once if it is allowed now, stored,
  // then sent to every client as the next event. `arrived` is when the intent came in.
  void Submit(const std::shared_ptr<RoomClient>& client, Intent intent, Time now,
              std::optional<Time> arrived = std::nullopt);
  // A vote for another match, once the match has ended.
  void Rematch(const std::shared_ptr<RoomClient>& client, Time now);
  void Emoji(const std::shared_ptr<RoomClient>& client, int emoji, Time now);
  void Detach(const RoomClient* client, Time now);
  // The journal has kept the room's oldest write not yet kept: what waited for it goes out.
  void Kept(Time now);

  // Does what is due at `now`: a timeout, a stand-in for an absent seat, or the room's close.
  void Tick(Time now);
  // When Tick next has something to do.
  Time wake() const;

  const std::string& code() const { return code_; }
  RoomPhase phase() const { return phase_; }
  bool closed() const { return closed_; }
  int matchNumber() const { return matchNumber_; }
  uint64_t version() const { return version_; }
  // The first version of the current match whose event is kept (only the last ones of the
  // current match are).
  uint64_t firstVersion() const { return version_ + 1 - events_.size(); }
  // Event `version` of the current match, from firstVersion() on.
  const std::string& event(uint64_t version) const { return *events_[version - firstVersion()]; }
  const RoomMatch* match() const { return match_.get(); }
  size_t clients() const { return clients_.size(); }

 private:
  struct Seat {
    std::string tokenHash;  // empty while free
    uint64_t lastSeq = 0;
    bool ready = false;
    bool left = false;                // left a match: the computer plays it in every match after
    bool away = false;                // the computer stands in until the person is back
    bool rematch = false;             // asked for another match
    int timeouts = 0;                 // in a row
    std::optional<Time> absentSince;  // no client holds it while a match is played
    std::optional<Time> lastEmoji;
  };
  struct Attached {
    std::weak_ptr<RoomClient> client;
    const RoomClient* id = nullptr;
    int seat = -1;
  };
  // A message that waits for the room's writes made before it to be kept.
  struct Held {
    std::weak_ptr<RoomClient> to;
    std::shared_ptr<const std::string> message;
    uint64_t after = 0;           // writes kept before it goes
    std::optional<Time> arrived;  // of the intent whose event this is, on its last copy
  };

  Room(RoomStore& store, std::string code, const RoomSettings& settings, uint64_t seed, Time now,
       RoomOptions options);

  // --- the log (RoomLog.cpp) ---
  // Why `entry` cannot be applied now; empty when it can.
  std::string Refusal(const LogEntry& entry) const;
  std::string IntentRefusal(const Intent& intent) const;
  // Stores an entry that Refusal accepted, applies it and tells the clients.
  void Commit(const LogEntry& entry, Time now, std::optional<Time> arrived = std::nullopt);
  // Applies an entry: to the seats and the match, with its event if it makes one.
  void Apply(const LogEntry& entry, Time now);
  void ApplyIntent(const LogEntry& entry, Time now);
  void BeginMatch(const LogEntry& cause, Time now);
  void AddEvent(const LogEntry& cause, const std::vector<MatchStep>& steps, Time now,
                bool first = false);
  bool EveryoneVoted() const;

  // --- the clock (RoomClock.cpp) ---
  // Stands in for seats due to: two timeouts in a row, or absent too long.
  void StandInWhereDue(Time now);
  // Whether the computer would stand in for `seat` if its person were gone: a person's seat
  // taken, not left and not stood in for already, in a match being played.
  bool StandsInWhenAbsent(size_t seat) const;
  // Starts or stops counting the time `seat` has been without a connection.
  void MarkAbsence(size_t seat, Time now);
  void Close();

  // --- writes and what waits for them (RoomLog.cpp) ---
  // Keeps `write` in the store, or hands it to the journal.
  void Write(StoreWrite write);
  // Sends `message` to `client` now, or after the writes made so far are kept.
  void Send(const std::shared_ptr<RoomClient>& client, std::shared_ptr<const std::string> message);
  // The event just broadcast answers an intent that arrived then: counted once it is out.
  void Answer(Time arrived, size_t heldBefore, Time now);
  void Tell(const std::shared_ptr<RoomClient>& client, const std::string& text);

  // --- seats and clients (Room.cpp) ---
  // Attaches `client` to `seat`, welcomes it and sends what it missed after `version`.
  void Attach(const std::shared_ptr<RoomClient>& client, int seat, const std::string& token,
              uint64_t version, Time now);
  void CatchUp(const std::shared_ptr<RoomClient>& client, uint64_t version, Time now);
  void Broadcast(const std::shared_ptr<const std::string>& message);
  // Sends "seats" to every client when a seat view or the phase has changed.
  void TellSeats();
  RoomView View() const;
  NextView Next(Time now) const;
  int SeatOf(const RoomClient* client) const;
  // The seat of `client`, or -1 after telling it why it has none here (the room closed or
  // failed, or no seat taken).
  int Seated(const std::shared_ptr<RoomClient>& client);
  bool Connected(size_t seat) const;
  // Whether the room is closed or has failed, after telling `client` so.
  bool Fails(const std::shared_ptr<RoomClient>& client);
  void Note(const std::string& line) const;
  // The seat's colour: the one its match seated, or in the lobby the type's.
  const std::string& Colour(size_t seat) const;
  // "seat 2 (Red)" for the log.
  std::string SeatName(int seat) const;

  RoomStore& store_;
  std::string code_;
  RoomSettings settings_;
  uint64_t masterSeed_ = 0;
  RoomOptions options_;
  RoomPhase phase_ = RoomPhase::Lobby;
  int host_ = 0;
  int matchNumber_ = 0;
  uint64_t matchSeed_ = 0;
  std::string commitment_;  // of the current match's seed; empty in the lobby
  std::unique_ptr<RoomMatch> match_;
  std::vector<Seat> seats_;
  std::vector<Attached> clients_;
  uint64_t entries_ = 0;                                   // in the log
  uint64_t version_ = 0;                                   // of the last event
  uint64_t matchVersion_ = 0;                              // the current match's first event
  std::deque<std::shared_ptr<const std::string>> events_;  // the current match's last ones
  uint64_t written_ = 0, kept_ = 0;                        // writes made and kept, this run
  std::vector<Held> held_;                                 // in the order they were sent
  std::optional<Time> deadline_;                           // of the awaited person's action
  Time lastActivity_;
  RoomView lastSeats_;  // what the "seats" message last sent showed
  // The match stopped with a fault after an entry was kept: the room takes no more.
  bool failed_ = false;
  bool closed_ = false;
};

}  // namespace server
