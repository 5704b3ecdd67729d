// A room's clock: the awaited person's time running out (the computer plays that action),
// the computer standing in for a seat after two timeouts in a row or the room's wait (a minute
// by default) without a connection, and the room closing after its idle time.
#include <algorithm>

#include "server/Room.h"

namespace server {

bool Room::StandsInWhenAbsent(size_t seat) const {
  const Seat& s = seats_[seat];
  return phase_ == RoomPhase::Playing && settings_.seats[seat] == SeatKind::Person &&
         !s.tokenHash.empty() && !s.left && !s.away;
}

void Room::MarkAbsence(size_t seat, Time now) {
  std::optional<Time>& since = seats_[seat].absentSince;
  if (phase_ != RoomPhase::Playing || Connected(seat))
    since.reset();
  else if (!since)
    since = now;
}

void Room::StandInWhereDue(Time now) {
  for (size_t i = 0; i < seats_.size(); ++i) {
    const Seat& s = seats_[i];
    const bool absent = s.absentSince && now - *s.absentSince >= options_.awayAfter;
    if (StandsInWhenAbsent(i) && (s.timeouts >= kTimeoutsForAway || absent))
      Commit({LogEntry::Kind::Away, {static_cast<int>(i)}}, now);
  }
}

void Room::Tick(Time now) {
  if (closed_) return;
  if (now - lastActivity_ >= options_.idle) return Close();
  if (failed_ || phase_ != RoomPhase::Playing) return;
  if (deadline_ && now >= *deadline_) {
    const std::optional<Awaited> awaited = match_->awaited();
    if (awaited) Commit({LogEntry::Kind::Timeout, {awaited->seat}}, now);
  }
  StandInWhereDue(now);
}

Room::Time Room::wake() const {
  Time at = lastActivity_ + options_.idle;
  if (closed_ || failed_ || phase_ != RoomPhase::Playing) return at;
  if (deadline_) at = std::min(at, *deadline_);
  for (size_t i = 0; i < seats_.size(); ++i) {
    const Seat& s = seats_[i];
    if (!StandsInWhenAbsent(i)) continue;
    // A stand-in left undone (the server stopped between its two entries) is due at once.
    if (s.timeouts >= kTimeoutsForAway) at = std::min(at, lastActivity_);
    if (s.absentSince) at = std::min(at, *s.absentSince + options_.awayAfter);
  }
  return at;
}

void Room::Close() {
  closed_ = true;
  Broadcast(std::make_shared<const std::string>(ClosedMessage(code_)));
  clients_.clear();
  match_.reset();
  events_.clear();
  deadline_.reset();
  Note("closed after " + std::to_string(options_.idle.count()) + " s without activity");
  Write(StoreWrite::Remove(code_));
}

}  // namespace server
