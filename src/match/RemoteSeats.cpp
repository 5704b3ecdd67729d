// Who plays where in a match that follows a server.
#include "match/RemoteSeats.h"

#include <algorithm>

void RemoteSeats::Follow(std::string own, std::vector<std::string> computer) {
  // Replaces the whole record, so the away flag and the wait of an earlier match cannot carry over
  // into this one.
  State() = Record{true, std::move(own), std::move(computer), false, Wait::Nothing};
}

void RemoteSeats::Stop() { State() = Record{}; }

bool RemoteSeats::PlaysHere(std::string_view colour) {
  const Record& r = State();
  // An empty own colour plays nothing here, even if `colour` is empty too.
  return !r.following || (!r.away && !r.own.empty() && r.own == colour);
}

bool RemoteSeats::IsComputer(std::string_view colour) {
  const auto& c = State().computer;
  return std::find(c.begin(), c.end(), colour) != c.end();
}
