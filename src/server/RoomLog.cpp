// A room's log: which entries may be applied, and applying them (live, after storing them,
// or replayed from the store) to the seats and the match, each with its event; its writes,
// and what it says held back until the writes before it are kept.
#include <algorithm>

#include "server/Room.h"
#include "server/Secrets.h"

namespace server {

// Changes nothing and checks the seat's range first, since everything after it indexes by seat.
std::string Room::Refusal(const LogEntry& entry) const {
  const int seat = entry.intent.seat;
  if (seat < 0 || static_cast<size_t>(seat) >= seats_.size()) return "no such seat";
  const Seat& s = seats_[static_cast<size_t>(seat)];
  switch (entry.kind) {
    case LogEntry::Kind::Intent:
      // Numbers must rise but may skip: after 7, another 7 is refused while 8 or 12 passes. An
      // intent numbered 0 is not checked for repeats.
      if (entry.intent.seq > 0 && entry.intent.seq <= s.lastSeq) return "a repeated intent";
      return IntentRefusal(entry.intent);
    case LogEntry::Kind::Start:
      if (phase_ != RoomPhase::Lobby) return "the match has begun";
      return seat == host_ ? std::string() : "only the host starts the match";
    case LogEntry::Kind::Rematch:
      if (phase_ != RoomPhase::Ended) return "the match is not over";
      if (settings_.seats[static_cast<size_t>(seat)] != SeatKind::Person || s.tokenHash.empty())
        return "nobody holds the seat";
      if (s.left) return "you left the match";
      return s.rematch ? "asked already" : "";
    case LogEntry::Kind::Timeout: {
      // The phase is tested first because there is no match in the lobby. A timeout counts only
      // against the seat awaited at this moment, not one that has acted meanwhile.
      const auto awaited = phase_ == RoomPhase::Playing ? match_->awaited() : std::nullopt;
      return awaited && awaited->seat == seat ? "" : "nothing is awaited of the seat";
    }
    case LogEntry::Kind::Away:
      return StandsInWhenAbsent(static_cast<size_t>(seat)) ? "" : "the seat cannot be stood in for";
    case LogEntry::Kind::Ready:
    case LogEntry::Kind::Unready:
      if (phase_ != RoomPhase::Lobby) return "the match has begun";
      return s.tokenHash.empty() ? "nobody holds the seat" : "";
  }
  return "an unknown entry";
}

// Relies on Refusal having checked the seat. Leaving clears `away`, so the test of `left` comes
// first to give a departed seat its proper reason.
std::string Room::IntentRefusal(const Intent& intent) const {
  if (phase_ == RoomPhase::Lobby) return "the match has not begun";
  if (phase_ == RoomPhase::Ended) return "the match is over";
  const Seat& s = seats_[static_cast<size_t>(intent.seat)];
  if (s.left && (intent.action == Action::Leave || intent.action == Action::Back))
    return "you left the match";
  if (intent.action == Action::Back && !s.away) return "the computer is not standing in for you";
  return match_->Refusal(intent);
}

// With a journal, only `written_` rises here and Kept raises `kept_` later. Without one, both rise
// after the store has returned, so a throw leaves them equal and no message is held for a write
// that failed.
void Room::Write(StoreWrite write) {
  if (options_.journal) {
    ++written_;
    return options_.journal->Write(std::move(write));
  }
  store_.Keep({write});
  ++written_;
  ++kept_;
}

void Room::Send(const std::shared_ptr<RoomClient>& client,
                std::shared_ptr<const std::string> message) {
  // Both tests are needed: while Kept is sending, the counts may already match though older
  // messages still queue, and a new one must not overtake them. With 5 written and 3 kept, a
  // message is held until the second Kept from now.
  if (held_.empty() && kept_ == written_) return client->Send(std::move(message));
  held_.push_back({client, std::move(message), written_, std::nullopt});
}

void Room::Tell(const std::shared_ptr<RoomClient>& client, const std::string& text) {
  Send(client, std::make_shared<const std::string>(text));
}

// If the broadcast added to the held messages, the last copy carries the arrival time, so that one
// intent is counted once however many clients hear of it.
void Room::Answer(Time arrived, size_t heldBefore, Time now) {
  if (!options_.observer) return;
  if (held_.size() > heldBefore)
    held_.back().arrived = arrived;
  else
    options_.observer->Answered(now - arrived);
}

void Room::Kept(Time now) {
  ++kept_;
  auto held = held_.begin();
  // `written_` never falls, so the held messages are ordered by `after` and the loop can stop at
  // the first one not due. An answer is counted even if its client has gone.
  for (; held != held_.end() && held->after <= kept_; ++held) {
    if (auto client = held->to.lock()) client->Send(std::move(held->message));
    if (held->arrived && options_.observer) options_.observer->Answered(now - *held->arrived);
  }
  held_.erase(held_.begin(), held);
}

// The entry must have passed Refusal, for nothing is checked again here. The write comes first: if
// it throws, the seats, the match and `entries_` are as they were.
void Room::Commit(const LogEntry& entry, Time now, std::optional<Time> arrived) {
  Write(StoreWrite::Entry(code_, entries_ + 1, entry));
  ++entries_;
  lastActivity_ = now;
  const uint64_t before = version_;
  try {
    Apply(entry, now);
  } catch (const RoomMatch::Fault&) {
    // The entry is already written but may be only half applied, so the room's state can no longer
    // be relied on to match its log.
    failed_ = true;
    throw;
  }
  // Readiness, or a rematch vote that is not the last one needed, makes no event and leaves the
  // version alone; other entries raise it by one, so the newest event is the one to send.
  if (version_ > before) {
    const size_t held = held_.size();
    Broadcast(events_.back());
    if (arrived) Answer(*arrived, held, now);
  }
  TellSeats();
}

void Room::Apply(const LogEntry& entry, Time now) {
  Seat& seat = seats_[static_cast<size_t>(entry.intent.seat)];
  std::vector<MatchStep> steps;
  switch (entry.kind) {
    case LogEntry::Kind::Intent:
      return ApplyIntent(entry, now);
    case LogEntry::Kind::Start:
      return BeginMatch(entry, now);
    case LogEntry::Kind::Rematch:
      seat.rematch = true;
      if (EveryoneVoted()) BeginMatch(entry, now);
      return;
    case LogEntry::Kind::Ready:
    case LogEntry::Kind::Unready:
      seat.ready = entry.kind == LogEntry::Kind::Ready;
      return;
    case LogEntry::Kind::Timeout:
      ++seat.timeouts;
      Note(SeatName(entry.intent.seat) + " ran out of time: the computer played for it");
      match_->PlayForAwaited(steps);
      break;
    case LogEntry::Kind::Away:
      seat.away = true;
      // Otherwise a person who came back would be one step from being stood in for again.
      seat.timeouts = 0;
      Note(SeatName(entry.intent.seat) + " is away: the computer plays it");
      match_->SetComputerPlays(entry.intent.seat, true, steps);
      break;
  }
  AddEvent(entry, steps, now);
}

void Room::ApplyIntent(const LogEntry& entry, Time now) {
  const Intent& intent = entry.intent;
  Seat& seat = seats_[static_cast<size_t>(intent.seat)];
  // An unnumbered intent must not set this to 0, or old numbers would pass again.
  if (intent.seq > 0) seat.lastSeq = intent.seq;
  if (intent.action == Action::Leave) {
    seat.left = true;
    seat.away = false;
    Note(SeatName(intent.seat) + " left: the computer plays it from now on");
  }
  if (intent.action == Action::Back) {
    seat.away = false;
    Note(SeatName(intent.seat) + " is back");
  }
  seat.timeouts = 0;
  std::vector<MatchStep> steps;
  match_->Apply(intent, steps);
  AddEvent(entry, steps, now);
}

// Seats that left or were never taken have no say: with three people, one of them gone, two votes
// suffice. False when nobody remains, so that no match starts without a voter.
bool Room::EveryoneVoted() const {
  bool anyone = false;
  for (size_t i = 0; i < seats_.size(); ++i) {
    const Seat& s = seats_[i];
    if (settings_.seats[i] != SeatKind::Person || s.tokenHash.empty() || s.left) continue;
    if (!s.rematch) return false;
    anyone = true;
  }
  return anyone;
}

void Room::BeginMatch(const LogEntry& cause, Time now) {
  // Raised before the seed is derived from it, so the first match is number 1 and a replay derives
  // the same seeds.
  ++matchNumber_;
  matchSeed_ = MatchSeed(masterSeed_, matchNumber_);
  commitment_ = SeedCommitment(matchSeed_);
  // The computer plays its own seats, the people's seats nobody took and those left.
  std::vector<bool> computer;
  for (size_t i = 0; i < seats_.size(); ++i)
    computer.push_back(settings_.seats[i] == SeatKind::Computer || seats_[i].tokenHash.empty() ||
                       seats_[i].left);
  events_.clear();
  // Versions run on across matches: if the last match ended at 40, this one opens with 41.
  matchVersion_ = version_ + 1;
  match_.reset();
  match_ = std::make_unique<RoomMatch>(settings_, matchSeed_, std::move(computer));
  phase_ = RoomPhase::Playing;
  for (size_t i = 0; i < seats_.size(); ++i) {
    Seat& s = seats_[i];
    s.away = s.rematch = false;
    s.timeouts = 0;
    s.absentSince.reset();
    // Needs the phase set to Playing above, as it would otherwise clear the absence. A seat
    // already without a connection starts its wait from this moment, not from when it was lost.
    MarkAbsence(i, now);
  }
  Note("started match " + std::to_string(matchNumber_));
  AddEvent(cause, match_->TakeOpeningSteps(), now, true);
}

// The view only points at the cause, steps and result, which must live until EventMessage has
// built the text.
void Room::AddEvent(const LogEntry& cause, const std::vector<MatchStep>& steps, Time now,
                    bool first) {
  EventView e;
  e.room = code_;
  e.version = version_ + 1;
  e.match = matchNumber_;
  e.cause = &cause;
  e.steps = &steps;
  e.next.awaited = match_->awaited();
  // Every awaited action is a person's, and its time starts with the event.
  if (e.next.awaited) e.next.deadline = settings_.turnSeconds;
  e.hash = match_->PositionHash();
  if (first) {
    e.colours = &match_->colours();
    e.commitment = commitment_;
  }
  const MatchResult result = match_->result();
  const bool ended = match_->ended();
  if (ended) {
    e.result = &result;
    // The seed goes out only once the match is over, when it can be compared with the commitment
    // in the opening event.
    e.seed = matchSeed_;
  }
  std::string message = EventMessage(e);
  // Kept for a while: without the room it grew with.
  message.shrink_to_fit();
  events_.push_back(std::make_shared<const std::string>(std::move(message)));
  // A smaller setting is raised to 32, so a 33rd event then drops the oldest. One event per
  // version, dropped only from the front, is what lets firstVersion() be worked out from the
  // count.
  if (events_.size() > std::max(options_.eventsKept, kCatchUpLimit)) events_.pop_front();
  version_ = e.version;
  lastActivity_ = now;
  // Each event restarts the turn's time, whichever seat caused it; with nobody awaited there is no
  // deadline.
  deadline_.reset();
  if (e.next.awaited) deadline_ = now + std::chrono::seconds(settings_.turnSeconds);
  if (ended) {
    phase_ = RoomPhase::Ended;
    Note("ended match " + std::to_string(matchNumber_) + ", won by " + result.winner);
  }
  if (options_.observer) options_.observer->Evented();
}

}  // namespace server
