// A room's seats and clients: opening and rebuilding, taking and resuming seats, the lobby's
// readiness, intents, votes and emoji as they arrive, and what each client is sent.
#include "server/Room.h"

#include <algorithm>
#include <utility>

#include "server/Secrets.h"

namespace server {

namespace {

// A broadcast hands this one text to each client by pointer, so it is built once; const keeps a
// holder from changing what the others send.
std::shared_ptr<const std::string> Shared(std::string text) {
  return std::make_shared<const std::string>(std::move(text));
}

}  // namespace

const char* PhaseName(RoomPhase phase) {
  switch (phase) {
    case RoomPhase::Lobby:
      return "lobby";
    case RoomPhase::Playing:
      return "playing";
    case RoomPhase::Ended:
      return "ended";
  }
  return "";
}

Room::Room(RoomStore& store, std::string code, const RoomSettings& settings, uint64_t seed,
           Time now, RoomOptions options)
    : store_(store),
      code_(std::move(code)),
      settings_(settings),
      masterSeed_(seed),
      options_(options),
      seats_(settings.seats.size()),
      lastActivity_(now) {
  // The host is the first seat meant for a person: with computer, person, person it is seat 1. The
  // settings must have such a seat, as host_ would otherwise equal the number of seats.
  const auto person = std::find(settings.seats.begin(), settings.seats.end(), SeatKind::Person);
  host_ = static_cast<int>(person - settings.seats.begin());
}

std::unique_ptr<Room> Room::Open(RoomStore& store, const std::string& code,
                                 const RoomSettings& settings, uint64_t seed, Time now,
                                 RoomOptions options) {
  std::unique_ptr<Room> room(new Room(store, code, settings, seed, now, options));
  if (!store.CreateRoom(code, settings.ToText(), seed, SeedCommitment(MatchSeed(seed, 1))))
    return nullptr;
  // Sets the baseline TellSeats compares with, so the first notice goes out only after something
  // has changed.
  room->lastSeats_ = room->View();
  room->Note("opened: " + settings.ToText());
  return room;
}

// Replays the stored entries through Refusal and Apply, so the room reaches its state by the rules
// and not from a saved position. Whatever does not fit throws RoomMatch::Fault, and no room is
// returned.
std::unique_ptr<Room> Room::Rebuild(RoomStore& store, const StoredRoom& stored, Time now,
                                    RoomOptions options) {
  if (!stored.fault.empty()) throw RoomMatch::Fault{stored.fault};
  RoomSettings settings;
  if (const std::string fault = RoomSettings::FromText(stored.settings, settings); !fault.empty())
    throw RoomMatch::Fault{fault};
  // Nothing of the replay is news to the server's log or its figures.
  RoomObserver* observer = std::exchange(options.observer, nullptr);
  std::unique_ptr<Room> room(new Room(store, stored.code, settings, stored.seed, now, options));
  // The stored commitment is to the first match's seed, so a seed that does not belong to it is
  // caught before anything is replayed.
  if (SeedCommitment(MatchSeed(stored.seed, 1)) != stored.commitment)
    throw RoomMatch::Fault{"the seed does not match its commitment"};
  for (const StoredSeat& s : stored.seats) {
    if (s.seat < 0 || static_cast<size_t>(s.seat) >= room->seats_.size())
      throw RoomMatch::Fault{"a stored seat is out of range"};
    room->seats_[static_cast<size_t>(s.seat)].tokenHash = s.tokenHash;
  }
  // Each entry is judged against the state its predecessors left, so Refusal and Apply must
  // alternate. entries_ counts those already accepted, hence the + 1 in the text: a refused first
  // entry is reported as entry 1.
  for (const LogEntry& entry : stored.entries) {
    if (const std::string refusal = room->Refusal(entry); !refusal.empty())
      throw RoomMatch::Fault{"stored entry " + std::to_string(room->entries_ + 1) +
                             " is refused: " + refusal};
    ++room->entries_;
    // The time given is that of the rebuild, not the one at which the entry was first made.
    room->Apply(entry, now);
  }
  room->lastSeats_ = room->View();
  // Put back only now, with the replay over, so that later notes reach the observer again.
  room->options_.observer = observer;
  return room;
}

// Sends the error itself, so a caller only has to return. A room both closed and failed is
// reported as closed.
bool Room::Fails(const std::shared_ptr<RoomClient>& client) {
  if (closed_ || failed_)
    Tell(client, ErrorMessage(closed_ ? "no such room" : "the room has failed"));
  return closed_ || failed_;
}

int Room::SeatOf(const RoomClient* client) const {
  // An entry whose client has gone is another client's, even at the same address.
  for (const Attached& a : clients_)
    if (a.id == client && !a.client.expired()) return a.seat;
  return -1;
}

// Whenever this gives -1 the client has already been told why, so callers return without a message
// of their own.
int Room::Seated(const std::shared_ptr<RoomClient>& client) {
  if (Fails(client)) return -1;
  const int seat = SeatOf(client.get());
  if (seat < 0) Tell(client, ErrorMessage("join or resume a seat first"));
  return seat;
}

// Several clients may hold one seat, as Attach removes only the same client's older entry; one
// that is still alive is enough.
bool Room::Connected(size_t seat) const {
  return std::any_of(clients_.begin(), clients_.end(), [seat](const Attached& a) {
    return a.seat == static_cast<int>(seat) && !a.client.expired();
  });
}

void Room::Note(const std::string& line) const {
  if (options_.observer) options_.observer->Note("room " + code_ + " " + line);
}

const std::string& Room::Colour(size_t seat) const {
  // Before the first match, the colour the type gives the seat when it seats nobody else.
  return match_ ? match_->colours()[seat] : settings_.type->seatings.front()[seat];
}

std::string Room::SeatName(int seat) const {
  return "seat " + std::to_string(seat) + " (" + Colour(static_cast<size_t>(seat)) + ")";
}

RoomView Room::View() const {
  RoomView view{code_, PhaseName(phase_), host_, {}};
  for (size_t i = 0; i < seats_.size(); ++i) {
    const Seat& s = seats_[i];
    SeatView v;
    v.kind = SeatKindName(settings_.seats[i]);
    v.colour = Colour(i);
    v.taken = !s.tokenHash.empty();
    v.connected = Connected(i);
    v.ready = s.ready;
    v.away = s.away;
    // Once there is a match it decides, since the computer may be standing in for a person; before
    // that, only the settings can tell.
    v.computer = match_ ? match_->ComputerPlays(static_cast<int>(i))
                        : settings_.seats[i] == SeatKind::Computer;
    v.rematch = s.rematch;
    view.seats.push_back(std::move(v));
  }
  return view;
}

NextView Room::Next(Time now) const {
  NextView next{match_ ? match_->awaited() : std::nullopt, 0};
  if (next.awaited && deadline_) {
    // Rounded up and kept at 1 or more, because NextJson takes 0 as no deadline: 4.2 seconds left
    // show as 5, and a deadline 0.3 seconds past shows as 1.
    const auto left = std::chrono::ceil<std::chrono::seconds>(*deadline_ - now).count();
    next.deadline = static_cast<int>(std::max<int64_t>(left, 1));
  }
  return next;
}

// Clears out clients that went without a Detach. The lock then keeps each remaining one alive
// while it is sent to.
void Room::Broadcast(const std::shared_ptr<const std::string>& message) {
  std::erase_if(clients_, [](const Attached& a) { return a.client.expired(); });
  for (const Attached& a : clients_)
    if (auto client = a.client.lock()) Send(client, message);
}

// Compares the whole view with the last one sent, so it may be called after anything that might
// have changed a seat; without a difference nothing goes out.
void Room::TellSeats() {
  RoomView seats = View();
  if (seats == lastSeats_) return;
  lastSeats_ = std::move(seats);
  Broadcast(Shared(SeatsMessage(lastSeats_)));
}

// The client is listed before View is taken, so its welcome shows its own seat as connected. The
// welcome goes out ahead of CatchUp, giving the client the room and seat before any event.
void Room::Attach(const std::shared_ptr<RoomClient>& client, int seat, const std::string& token,
                  uint64_t version, Time now) {
  // Drops the client's earlier entry, or one left by a dead client at the same address, so that
  // SeatOf finds a single seat for it.
  std::erase_if(clients_, [&client](const Attached& a) { return a.id == client.get(); });
  clients_.push_back({client, client.get(), seat});
  seats_[static_cast<size_t>(seat)].absentSince.reset();
  WelcomeView w{View(),
                seat,
                token,
                settings_.type->game,
                std::string(ai_level::Name(settings_.level)),
                matchNumber_,
                settings_.turnSeconds,
                version_,
                seats_[static_cast<size_t>(seat)].lastSeq,
                commitment_};
  Tell(client, WelcomeMessage(w));
  CatchUp(client, version, now);
}

void Room::CatchUp(const std::shared_ptr<RoomClient>& client, uint64_t version, Time now) {
  // Before the first match there is nothing to send beyond the welcome.
  if (!match_) return;
  // From the second match on, a version below this match's start gets a snapshot instead of events
  // of a match that is over.
  const bool earlier = matchNumber_ > 1 && version < matchVersion_;
  // A version ahead of the room's must be tested first, as the unsigned subtraction would wrap
  // round. With version_ at 40, a client at 37 is sent events 38, 39 and 40, one at 40 nothing,
  // and one at 41 a snapshot.
  if (version > version_ || earlier || version_ - version > kCatchUpLimit) {
    SnapshotView s{
        code_, version_, matchNumber_, match_->SavedForm(), Next(now), match_->PositionHash()};
    Tell(client, SnapshotMessage(s));
    return;
  }
  // Index 0 of events_ holds firstVersion(), so every event within kCatchUpLimit must still be
  // kept there.
  for (uint64_t v = version + 1; v <= version_; ++v) Send(client, events_[v - firstVersion()]);
}

void Room::Join(const std::shared_ptr<RoomClient>& client, Time now) {
  if (Fails(client)) return;
  if (phase_ != RoomPhase::Lobby) return Tell(client, ErrorMessage("the match has begun"));
  size_t seat = 0;
  // Takes the lowest free seat meant for a person; an empty tokenHash is what marks a seat as
  // free.
  while (seat < seats_.size() &&
         (settings_.seats[seat] != SeatKind::Person || !seats_[seat].tokenHash.empty()))
    ++seat;
  if (seat == seats_.size()) return Tell(client, ErrorMessage("the room is full"));
  // The store and the seat get only the hash; the token itself goes to the client in its welcome,
  // which is its one chance to learn it.
  const std::string token = NewSeatToken();
  const std::string hash = TokenHash(token);
  Write(StoreWrite::Seat(code_, static_cast<int>(seat), hash));
  seats_[seat].tokenHash = hash;
  lastActivity_ = now;
  Note(SeatName(static_cast<int>(seat)) + " taken");
  Attach(client, static_cast<int>(seat), token, 0, now);
  TellSeats();
}

// True means the client has been answered, even if only that the room is closed. False means no
// seat has this token and nothing was sent, so the answer is left to the caller. A failed room
// still welcomes the client.
bool Room::Resume(const std::shared_ptr<RoomClient>& client, const std::string& token,
                  uint64_t version, Time now) {
  if (closed_) {
    Tell(client, ErrorMessage("no such room"));
    return true;
  }
  const std::string hash = TokenHash(token);
  const auto at = std::find_if(seats_.begin(), seats_.end(),
                               [&hash](const Seat& s) { return s.tokenHash == hash; });
  if (at == seats_.end()) return false;
  const int seat = static_cast<int>(at - seats_.begin());
  lastActivity_ = now;
  Attach(client, seat, {}, version, now);
  // Coming back takes the seat back from the computer that stood in for it.
  const LogEntry back{LogEntry::Kind::Intent, {seat, 0, Action::Back}};
  // Committed after Attach, so the returning client is already listed. Its seq is 0, as the room
  // and not the client makes this intent.
  if (!failed_ && at->away && Refusal(back).empty()) Commit(back, now);
  TellSeats();
  return true;
}

void Room::Ready(const std::shared_ptr<RoomClient>& client, bool ready, Time now) {
  const int seat = Seated(client);
  if (seat < 0) return;
  const LogEntry entry{ready ? LogEntry::Kind::Ready : LogEntry::Kind::Unready, {seat}};
  if (const std::string refusal = Refusal(entry); !refusal.empty())
    return Tell(client, ErrorMessage(refusal));
  // A repeated tick still counts as activity, though it adds nothing to the log.
  lastActivity_ = now;
  // Kept in the log, so that a restart keeps the ticks: only a change is written.
  if (seats_[static_cast<size_t>(seat)].ready != ready) Commit(entry, now);
}

void Room::Start(const std::shared_ptr<RoomClient>& client, Time now) {
  const int seat = Seated(client);
  if (seat < 0) return;
  const LogEntry start{LogEntry::Kind::Start, {seat}};
  // Readiness is judged here and not left to Refusal, because it depends on who is connected,
  // which the log replayed by Rebuild does not record. The host is exempt, since starting says as
  // much.
  std::string refusal = Refusal(start);
  // Someone who has gone from the lobby holds nobody up: their seat is stood in for once the
  // match has waited for them as long as for anyone absent.
  for (size_t i = 0; refusal.empty() && i < seats_.size(); ++i)
    if (static_cast<int>(i) != host_ && !seats_[i].tokenHash.empty() && Connected(i) &&
        !seats_[i].ready)
      refusal = "everyone seated must be ready";
  if (!refusal.empty()) return Tell(client, ErrorMessage(refusal));
  Commit(start, now);
}

void Room::Submit(const std::shared_ptr<RoomClient>& client, Intent intent, Time now,
                  std::optional<Time> arrived) {
  // The seat comes from the connection, overwriting whatever the intent carried.
  intent.seat = Seated(client);
  if (intent.seat < 0) return;
  // Comes before the rules, so an accepted intent sent again is answered as a repeat and not
  // refused as out of turn. With lastSeq at 7, numbers 5 and 7 are repeats and 8 goes on to the
  // rules.
  if (intent.seq <= seats_[static_cast<size_t>(intent.seat)].lastSeq)
    return Tell(client, RepeatMessage(intent.seq));
  if (const std::string refusal = IntentRefusal(intent); !refusal.empty())
    return Tell(client, RefusedMessage(intent.seq, refusal));
  Commit({LogEntry::Kind::Intent, intent}, now, arrived);
}

void Room::Rematch(const std::shared_ptr<RoomClient>& client, Time now) {
  const int seat = Seated(client);
  if (seat < 0) return;
  // Asking twice is asking once.
  if (phase_ == RoomPhase::Ended && seats_[static_cast<size_t>(seat)].rematch) return;
  const LogEntry vote{LogEntry::Kind::Rematch, {seat}};
  if (const std::string refusal = Refusal(vote); !refusal.empty())
    return Tell(client, ErrorMessage(refusal));
  Commit(vote, now);
}

void Room::Emoji(const std::shared_ptr<RoomClient>& client, int emoji, Time now) {
  const int seat = Seated(client);
  if (seat < 0) return;
  std::optional<Time>& last = seats_[static_cast<size_t>(seat)].lastEmoji;
  // More than one a second from a seat are dropped without a word.
  if (last && now - *last < kEmojiInterval) return;
  // Only an emoji that goes out moves this mark, so tapping on during the interval does not
  // lengthen the wait.
  last = now;
  lastActivity_ = now;
  // Sent without Commit: an emoji is not logged and has no version, so a client catching up later
  // does not get it.
  Broadcast(Shared(EmojiMessage(code_, seat, emoji)));
}

void Room::Detach(const RoomClient* client, Time now) {
  // Must be asked before the entry is erased and while the client is still alive: an expired entry
  // gives -1, and the absence would go unmarked. MarkAbsence and TellSeats come after the erase,
  // so they see the seat without this client.
  const int seat = SeatOf(client);
  std::erase_if(clients_, [client](const Attached& a) { return a.id == client; });
  if (seat < 0 || closed_) return;
  MarkAbsence(static_cast<size_t>(seat), now);
  TellSeats();
}

}  // namespace server
