// Playing a server's rolls and choices into the match, and checking what follows them.
#include "online/MatchFeed.h"

#include <algorithm>

#include "dice/DiceController.h"
#include "match/GameVariables.h"
#include "match/MatchSnapshot.h"
#include "match/Player.h"
#include "match/RemoteSeats.h"
#include "motion/PlayerScript.h"
#include "turn/GameController.h"

namespace online {

namespace {

// Keeps the server's events in a queue and moves a cursor through the front event's steps as the
// match makes them. Pump plays in rolls and chosen moves, while the match's callbacks turn what it
// did into steps and hand them to Made, which either advances the cursor or records a fault. Once
// the front event is used up and the match waits or has ended, its hash is checked and it leaves
// the queue. A fault stops play until Begin starts afresh.
std::string Describe(const FedStep& s) {
  std::string text = FedStepName(s.kind);
  text.append(" ").append(s.colour);
  if (s.kind == FedStep::Kind::Roll) text.append(" ").append(std::to_string(s.value));
  if (s.piece >= 0) text.append(" piece ").append(std::to_string(s.piece));
  if (s.kind == FedStep::Kind::Move)
    text.append(" from ")
        .append(std::to_string(s.from))
        .append(" to ")
        .append(std::to_string(s.to));
  return text;
}

// Only the fields a kind uses are compared. The sixes and run of a roll are left out, since the
// match's report of a roll carries just its value.
bool Same(const FedStep& a, const FedStep& b) {
  return a.kind == b.kind && a.colour == b.colour && a.piece == b.piece &&
         (a.kind != FedStep::Kind::Roll || a.value == b.value) &&
         (a.kind != FedStep::Kind::Move || (a.from == b.from && a.to == b.to));
}

}  // namespace

const char* FedStepName(FedStep::Kind kind) {
  switch (kind) {
    case FedStep::Kind::Roll:
      return "roll";
    case FedStep::Kind::NothingToMove:
      return "nothing";
    case FedStep::Kind::Move:
      return "move";
    case FedStep::Kind::Capture:
      return "capture";
    case FedStep::Kind::Home:
      return "home";
  }
  return "?";
}

// Ending first drops an earlier queue and registration, so Begin may be called while already
// active.
void MatchFeed::Begin(uint64_t version, FedEvent opening) {
  End();
  MatchEvents::Listen<&MatchEvents::Rolled, &MatchEvents::NothingToMove, &MatchEvents::MoveStarted,
                      &MatchEvents::Captured, &MatchEvents::PieceHome, &MatchEvents::Ended>(*this);
  active_ = true;
  ended_ = false;
  version_ = version;
  fault_.clear();
  if (opening.steps.empty()) return;
  // The opening takes the starting version and is queued directly, because Add turns away any
  // version not above the current one.
  opening.version = version;
  events_.push_back(std::move(opening));
}

// The version and fault are kept, so they can still be read afterwards.
void MatchFeed::End() {
  if (active_) MatchEvents::StopListening(*this);
  active_ = false;
  events_.clear();
  cursor_ = 0;
}

// Takes only versions above both the last one played and the last one queued. With 5 played and 7
// queued, 6 and 7 are dropped and 8 is taken; gaps are not checked.
void MatchFeed::Add(FedEvent event) {
  if (!active_ || event.version <= version_ ||
      (!events_.empty() && event.version <= events_.back().version))
    return;
  events_.push_back(std::move(event));
}

const FedStep* MatchFeed::Next() const {
  if (events_.empty() || cursor_ >= events_.front().steps.size()) return nullptr;
  return &events_.front().steps[cursor_];
}

// Later faults are ignored, so the text tells where the two matches first parted.
void MatchFeed::Fail(std::string why) {
  if (fault_.empty()) fault_ = std::move(why);
}

// The cursor advances here alone, when the match reports a step, and not when Pump plays one in.
void MatchFeed::Made(const FedStep& made) {
  if (!active_ || !fault_.empty()) return;
  const FedStep* next = Next();
  if (!next) {
    Fail("the match made " + Describe(made) + " where the server made nothing");
  } else if (!Same(*next, made)) {
    Fail("the match made " + Describe(made) + " where the server made " + Describe(*next));
  } else {
    ++cursor_;
  }
}

void MatchFeed::Rolled(int value) {
  FedStep s;
  // The event names no colour, so the roll is credited to the team whose turn it is.
  s.colour = GameController::currentTeam();
  s.value = value;
  Made(s);
}

void MatchFeed::NothingToMove() {
  FedStep s;
  s.kind = FedStep::Kind::NothingToMove;
  s.colour = GameController::currentTeam();
  Made(s);
}

void MatchFeed::MoveStarted(const Player& piece, int from, int to) {
  FedStep s;
  s.kind = FedStep::Kind::Move;
  s.colour = piece.GetTeamName();
  s.piece = GameVariables::PieceIndex(piece);
  s.from = from;
  s.to = to;
  Made(s);
}

// The step names the captured piece; the attacker is not compared.
void MatchFeed::Captured(const Player&, const Player& captured) {
  FedStep s;
  s.kind = FedStep::Kind::Capture;
  s.colour = captured.GetTeamName();
  s.piece = GameVariables::PieceIndex(captured);
  Made(s);
}

void MatchFeed::PieceHome(const Player& piece) {
  FedStep s;
  s.kind = FedStep::Kind::Home;
  s.colour = piece.GetTeamName();
  s.piece = GameVariables::PieceIndex(piece);
  Made(s);
}

// False without a fault means the step cannot be played in now: the match is busy, another colour
// is to play, or the step is a result the match must produce itself.
bool MatchFeed::PlayNext(const FedStep& step) {
  const RemoteSeats::Wait wait = RemoteSeats::waiting();
  if (step.colour != GameController::currentTeam()) return false;
  if (step.kind == FedStep::Kind::Roll && wait == RemoteSeats::Wait::Roll) {
    DiceController::RollGiven(step.value, step.sixes, step.run);
    return true;
  }
  if (step.kind != FedStep::Kind::Move || wait != RemoteSeats::Wait::Choice) return false;
  const auto pieces = GameVariables::PlayersOfColour(step.colour);
  const auto& offered = *GameController::eligiblePlayersList();
  Player* piece = step.piece >= 0 && static_cast<size_t>(step.piece) < pieces->size()
                      ? (*pieces)[static_cast<size_t>(step.piece)]
                      : nullptr;
  // The index may be valid and the piece still not among those offered for this roll, which means
  // the copy has parted from the server.
  if (!piece || std::find(offered.begin(), offered.end(), piece) == offered.end()) {
    Fail("the server moved " + Describe(step) + ", which the match does not offer");
    return false;
  }
  PlayerScript::ChooseGiven(*piece);
  return true;
}

void MatchFeed::CheckFinished() {
  if (events_.empty() || cursor_ < events_.front().steps.size()) return;
  // The server stops where a person must act or the match has ended: so must the copy.
  if (!ended_ && RemoteSeats::waiting() == RemoteSeats::Wait::Nothing) return;
  const FedEvent& done = events_.front();
  const std::string hash = MatchSnapshot::Take().PositionHash();
  if (hash != done.hash)
    Fail("the position after event " + std::to_string(done.version) + " is " + hash +
         " where the server's is " + done.hash);
  // The event is dropped even when the hashes differ; the recorded fault then stops Pump and keeps
  // finished() false.
  version_ = done.version;
  events_.pop_front();
  cursor_ = 0;
}

void MatchFeed::Pump() {
  if (!active_) return;
  // One roll or choice at a time: the match makes it over the frames that follow.
  for (int guard = 0; guard < 64 && fault_.empty(); ++guard) {
    // Checking first lets a finished event make way for the next one, whose first step can be
    // played in the same pass.
    CheckFinished();
    const FedStep* next = Next();
    if (!next || !PlayNext(*next)) return;
  }
}

}  // namespace online
