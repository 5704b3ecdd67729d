// Plays a server's events into the match copy that follows it. Each roll and choice the server
// reports is played in when the match waits for it; the moves, captures and pieces home that
// follow are checked as the match makes them; and once an event's steps are all played and the
// match waits again (or has ended), its position hash is compared with the server's.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "match/MatchEvents.h"

namespace online {

// One thing the server's match did, as its event reports it.
struct FedStep {
  enum class Kind { Roll, NothingToMove, Move, Capture, Home };
  Kind kind = Kind::Roll;
  std::string colour;
  int value = 0, sixes = 0, run = 0;  // Roll
  int piece = -1;                     // Move, Capture, Home
  int from = 0, to = 0;               // Move
};

struct FedEvent {
  uint64_t version = 0;
  std::vector<FedStep> steps;
  std::string hash;  // of the position the server reached
};

class MatchFeed : public MatchEvents {
 public:
  // Follows the match that starts now, its position that of `version`. The steps of `opening`,
  // if any, are what the server made beyond the position the match opens on: they are played
  // in first and checked against its hash.
  void Begin(uint64_t version, FedEvent opening = {});
  void End();
  bool active() const { return active_; }

  void Add(FedEvent event);
  // Plays in the roll or choice the match waits for, and checks a finished event's hash.
  // Called once a frame; does nothing while the match is busy.
  void Pump();

  // The last event played in whole and checked.
  uint64_t version() const { return version_; }
  // Events received and not yet played in whole.
  size_t pending() const { return events_.size(); }
  // The match has ended and every event is played in and checked.
  bool finished() const { return active_ && ended_ && events_.empty() && fault_.empty(); }
  // How the copy first parted from the server's match; empty while it follows.
  const std::string& fault() const { return fault_; }

 private:
  void Rolled(int value) override;
  void NothingToMove() override;
  void MoveStarted(const Player& piece, int from, int to) override;
  void Captured(const Player& attacker, const Player& captured) override;
  void PieceHome(const Player& piece) override;
  void Ended() override { ended_ = true; }

  // The step the match should make next; null when the front event's steps are all made.
  const FedStep* Next() const;
  // The match made `step`: it must be the next one.
  void Made(const FedStep& step);
  void Fail(std::string why);
  bool PlayNext(const FedStep& step);
  void CheckFinished();

  bool active_ = false;
  bool ended_ = false;
  std::deque<FedEvent> events_;
  size_t cursor_ = 0;  // steps of the front event already made
  uint64_t version_ = 0;
  std::string fault_;
};

const char* FedStepName(FedStep::Kind kind);

}  // namespace online
