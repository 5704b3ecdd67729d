// A room's headless match: opened as the simulator opens one, played on from one person's
// action to the next, the computer's seats played by the game's own computer player.
#include "server/RoomMatch.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "dice/DiceController.h"
#include "match/Colours.h"
#include "match/GameSelection.h"
#include "match/GameVariables.h"
#include "match/MatchEvents.h"
#include "match/MatchSnapshot.h"
#include "match/Player.h"
#include "match/SavedMatch.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/Input.h"
#include "session/AutoPlayer.h"
#include "turn/GameController.h"

namespace server {

namespace {

// Far beyond any real match (a simulated one ends within a few hundred rolls).
constexpr uint64_t kRollLimit = 100000;

// Passes a null object through as a null tap area, which Awaits and Apply both test for.
platform::TapArea* TapOf(const platform::GameObject* object) {
  return object ? object->GetComponent<platform::TapArea>() : nullptr;
}

// A piece can be chosen only while its tap area is enabled and its whole chain of parents is
// active, so an enabled area on a hidden object does not count.
bool Awaits(const platform::TapArea* tap) {
  return tap && tap->enabled() && tap->gameObject().activeInHierarchy();
}

// The rolls without a six that `team` has had while a piece waited in its yard (the quick
// game's counter, kept by its place among the colours in turn).
int SixCounterOf(const std::string& team) {
  // A team that is not in turn, or whose place lies past the end of the counters, reads as 0: with
  // two counters, the third team gets 0 instead of a read out of bounds.
  const auto& teams = *GameVariables::teams();
  const auto at = std::find(teams.begin(), teams.end(), team);
  const auto& counters = *GameVariables::sixCounter();
  const auto k = static_cast<size_t>(at - teams.begin());
  return at == teams.end() || k >= counters.size() ? 0 : counters[k];
}

}  // namespace

// Listens to the game's events and turns them into steps, while PlayOn drives the engine between
// persons' actions. Its methods use the game's static accessors, so RoomMatch enters an
// EngineScope for this engine before calling them.
struct RoomMatch::Impl : MatchEvents {
  platform::Engine engine;
  RoomSettings settings;
  // Indexed by seat like `colours` and of the same length, which Open checks. SetComputerPlays
  // changes it during the match.
  std::vector<bool> computerPlays;
  std::vector<std::string> colours;
  std::vector<MatchStep> opening;
  // Points into a vector the caller owns, so PlayOn clears it before returning; events raised
  // while it is null are dropped by Record.
  std::vector<MatchStep>* steps = nullptr;  // where the steps of the play under way go
  uint64_t rolls = 0;

  void Record(MatchStep step) {
    if (steps) steps->push_back(std::move(step));
  }
  void Rolled(int value) override {
    // Counts the rolls of the whole match, whoever made them; PlayOn compares the total with
    // kRollLimit.
    ++rolls;
    // Raised as the roll goes out, with the dice's counters already updated by it.
    MatchStep roll{MatchStep::Kind::Roll, GameController::currentTeam(), value};
    roll.sixes = SixCounterOf(roll.colour);
    roll.run = DiceController::maximumSixCounter();
    Record(std::move(roll));
  }
  void NothingToMove() override {
    Record({MatchStep::Kind::NothingToMove, GameController::currentTeam()});
  }
  void MoveStarted(const Player& piece, int from, int to) override {
    Record({MatchStep::Kind::Move, piece.GetTeamName(), 0, GameVariables::PieceIndex(piece), from,
            to});
  }
  void Captured(const Player&, const Player& captured) override {
    // The step names the piece that was taken, not the one that took it; the Move step carries the
    // mover.
    Record(
        {MatchStep::Kind::Capture, captured.GetTeamName(), 0, GameVariables::PieceIndex(captured)});
  }
  void PieceHome(const Player& piece) override {
    Record({MatchStep::Kind::Home, piece.GetTeamName(), 0, GameVariables::PieceIndex(piece)});
  }

  bool Ended() const {
    // Without a GameVariables instance or a victory screen the match counts as not ended, so this
    // can be asked at any stage.
    const GameVariables* gv = GameVariables::Instance();
    return gv && gv->victoryScreen && gv->victoryScreen->activeInHierarchy();
  }
  int CurrentSeat() const {
    const auto at = std::find(colours.begin(), colours.end(), GameController::currentTeam());
    // With -1 neither ComputerAwaited nor PersonAwaited holds, so a current team that has no seat
    // is never taken for either kind of player.
    return at == colours.end() ? -1 : static_cast<int>(at - colours.begin());
  }
  bool InputAwaited() {
    return app::AutoPlayer::DiceAwaited(engine) || app::AutoPlayer::ChoiceAwaited();
  }
  bool ComputerAwaited() {
    // The seat is tested before it indexes computerPlays. For the same seat this and PersonAwaited
    // exclude each other, so an awaited input belongs to exactly one of them.
    const int seat = CurrentSeat();
    return seat >= 0 && computerPlays[static_cast<size_t>(seat)] && InputAwaited();
  }
  bool PersonAwaited() {
    const int seat = CurrentSeat();
    return seat >= 0 && !computerPlays[static_cast<size_t>(seat)] && InputAwaited();
  }

  // Plays on until a person must act or the match has ended.
  void PlayOn(std::vector<MatchStep>& into) {
    // Steps are appended, so those Apply or PlayForAwaited recorded just before stay in front.
    steps = &into;
    const bool stopped = platform::JumpUntil(
        engine, [this] { return Ended() || PersonAwaited(); },
        [this] {
          // The limit turns a match that never ends into a Fault instead of an endless loop. The
          // comparison is strict: roll 100000 is still accepted and roll 100001 is not.
          if (rolls > kRollLimit)
            throw Fault{"no end after " + std::to_string(kRollLimit) + " rolls"};
          // Acts only on a seat marked for the computer; a person's seat is left to the stop
          // condition above.
          return ComputerAwaited() && app::AutoPlayer::Act(engine);
        });
    steps = nullptr;
    // Neither the end nor a person's turn was reached, so no later intent could carry the match
    // on.
    if (!stopped) throw Fault{"the match stopped with nothing to wait for"};
  }

  void Open(uint64_t seed, std::vector<bool> computerSeats) {
    // Subscribed before the scene loads. Nothing is recorded until PlayOn sets `steps`, so the
    // opening holds only what is played from there.
    MatchEvents::Listen<&MatchEvents::Rolled, &MatchEvents::NothingToMove,
                        &MatchEvents::MoveStarted, &MatchEvents::Captured, &MatchEvents::PieceHome>(
        *this);
    engine.log().SetCapture(false);
    engine.audio().recorder().SetRecording(false);
    engine.animators().SetKeepFired(false);
    engine.adverts().SetEnabled(false);
    content::RegisterContent(engine);
    GameSelection::SelectGameType(*settings.type);
    // The level matters only where the computer plays: its own seats and the stand-ins.
    for (std::string_view colour : colours::kDefaultOrder)
      GameSelection::SetLevelOf(colour, settings.level);
    // Seats and colours correspond through the type's first seating: with seats person, computer,
    // the colour at index 1 of that seating goes to the computer.
    if (settings.ChoosesComputerColours()) {
      std::vector<std::string> computer;
      for (size_t i = 0; i < settings.seats.size(); ++i)
        if (settings.seats[i] == SeatKind::Computer)
          computer.push_back(settings.type->seatings.front()[i]);
      GameSelection::SetAiColor(computer);
    }
    // The selection and the seed are both in place before the scene loads, so whatever the loading
    // draws already comes from this seed and a rebuilt match starts alike.
    engine.random().Seed(seed);
    engine.scenes().LoadScene("GamePlay");
    // Taken once after loading, this copy fixes which colour each seat plays for the rest of the
    // match.
    colours = *GameVariables::teams();
    if (colours.size() != settings.seats.size())
      throw Fault{"the match seated " + std::to_string(colours.size()) + " colours"};
    computerPlays = std::move(computerSeats);
    // An empty list means the settings decide. A list that was given must cover every seat, or the
    // check below throws.
    if (computerPlays.empty())
      for (SeatKind kind : settings.seats) computerPlays.push_back(kind == SeatKind::Computer);
    if (computerPlays.size() != colours.size()) throw Fault{"the computer's seats do not fit"};
    PlayOn(opening);
  }
};

RoomMatch::RoomMatch(const RoomSettings& settings, uint64_t seed, std::vector<bool> computerPlays)
    : impl_(new Impl) {
  // Copied, so the caller's settings need not outlive the match.
  impl_->settings = settings;
  platform::EngineScope scope(impl_->engine);
  impl_->Open(seed, std::move(computerPlays));
}

RoomMatch::~RoomMatch() {
  // The scope is entered for the teardown too, and the scenes are destroyed while the engine is
  // still whole; impl_ goes only after this body ends.
  platform::EngineScope scope(impl_->engine);
  impl_->engine.scenes().DestroyAll();
}

// Moving the vector out leaves it empty, so a second call returns no steps.
std::vector<MatchStep> RoomMatch::TakeOpeningSteps() { return std::move(impl_->opening); }

bool RoomMatch::ended() const {
  platform::EngineScope scope(impl_->engine);
  return impl_->Ended();
}

const std::vector<std::string>& RoomMatch::colours() const { return impl_->colours; }

bool RoomMatch::ComputerPlays(int seat) const {
  return seat >= 0 && static_cast<size_t>(seat) < impl_->computerPlays.size() &&
         impl_->computerPlays[static_cast<size_t>(seat)];
}

std::optional<Awaited> RoomMatch::awaited() const {
  platform::EngineScope scope(impl_->engine);
  Impl& m = *impl_;
  // Nothing is awaited from a person when the match is over or the computer is to act.
  if (m.Ended() || !m.PersonAwaited()) return std::nullopt;
  Awaited a;
  a.seat = m.CurrentSeat();
  a.colour = m.colours[static_cast<size_t>(a.seat)];
  // The dice come before the pieces: while they wait, the answer has no piece list and keeps its
  // default action.
  if (app::AutoPlayer::DiceAwaited(m.engine)) return a;
  a.action = Action::Move;
  const auto pieces = GameVariables::PlayersOfColour(a.colour);
  // The numbers are places in PlayersOfColour, the same list Apply indexes with the intent's
  // piece. If only pieces 0 and 2 can be tapped, the list is 0, 2 and a move of piece 1 is
  // refused.
  for (size_t k = 0; k < pieces->size(); ++k)
    if (Awaits(TapOf((*pieces)[k]->GetPlayerGameObject()))) a.pieces.push_back(static_cast<int>(k));
  return a;
}

std::string RoomMatch::Refusal(const Intent& intent) const {
  // The range comes first because everything after it, and Apply itself, uses the seat as an
  // index.
  if (intent.seat < 0 || static_cast<size_t>(intent.seat) >= impl_->colours.size())
    return "no such seat";
  if (ended()) return "the match is over";
  // These two are allowed out of turn, so they are answered before the tests on whose turn it is.
  if (intent.action == Action::Leave || intent.action == Action::Back) return {};
  if (ComputerPlays(intent.seat)) return "the computer plays this seat";
  const std::optional<Awaited> a = awaited();
  if (!a || a->seat != intent.seat) return "not your turn";
  if (intent.action == Action::Roll)
    return a->action == Action::Roll ? std::string() : "a piece must be moved first";
  if (a->action != Action::Move) return "the dice must be rolled first";
  if (std::find(a->pieces.begin(), a->pieces.end(), intent.piece) == a->pieces.end())
    return "piece " + std::to_string(intent.piece) + " cannot move";
  return {};
}

void RoomMatch::Apply(const Intent& intent, std::vector<MatchStep>& steps) {
  if (intent.action == Action::Leave || intent.action == Action::Back) {
    // Leave passes true and Back passes false. No tap is made here: if the seat leaving is the one
    // awaited, PlayOn finds it is now the computer's and plays it.
    SetComputerPlays(intent.seat, intent.action == Action::Leave, steps);
    return;
  }
  Impl& m = *impl_;
  platform::EngineScope scope(m.engine);
  // The roll or move that the tap starts is the first of the steps.
  m.steps = &steps;
  // The seat and piece are used unchecked as indexes, so Refusal must have accepted the intent in
  // this same position.
  const platform::GameObject* target =
      intent.action == Action::Roll
          ? m.engine.scenes().Find("Dice")
          : (*GameVariables::PlayersOfColour(
                m.colours[static_cast<size_t>(intent.seat)]))[static_cast<size_t>(intent.piece)]
                ->GetPlayerGameObject();
  platform::TapArea* tap = TapOf(target);
  if (!tap || !tap->Activate(m.engine.handlers())) {
    // Cleared before throwing, because the vector belongs to the caller and may be gone when the
    // next event is raised.
    m.steps = nullptr;
    throw Fault{std::string("the ") + ActionName(intent.action) + " reached nothing"};
  }
  m.PlayOn(steps);
}

void RoomMatch::PlayForAwaited(std::vector<MatchStep>& steps) {
  Impl& m = *impl_;
  platform::EngineScope scope(m.engine);
  m.steps = &steps;
  // Acts once without touching computerPlays, so the seat stays the person's and its next action
  // is awaited from them again.
  if (m.Ended() || !m.PersonAwaited() || !app::AutoPlayer::Act(m.engine)) {
    m.steps = nullptr;
    throw Fault{"the computer found nothing to play for the seat"};
  }
  m.PlayOn(steps);
}

void RoomMatch::SetComputerPlays(int seat, bool plays, std::vector<MatchStep>& steps) {
  Impl& m = *impl_;
  platform::EngineScope scope(m.engine);
  // Throws std::out_of_range for a bad seat; a seat of -1 becomes a huge index and is caught too.
  m.computerPlays.at(static_cast<size_t>(seat)) = plays;
  m.PlayOn(steps);
}

MatchResult RoomMatch::result() const {
  platform::EngineScope scope(impl_->engine);
  return {GameController::winningTeam(), *GameController::quickWinners()};
}

std::string RoomMatch::PositionHash() const {
  platform::EngineScope scope(impl_->engine);
  return MatchSnapshot::Take().PositionHash();
}

std::string RoomMatch::SavedForm() const {
  platform::EngineScope scope(impl_->engine);
  // Works on a parsed copy, so the match itself is untouched. Erasing a key that is absent does
  // nothing, and the dump lists keys in sorted order, so equal contents give equal text.
  nlohmann::json doc = nlohmann::json::parse(SavedMatch::Take().ToJson());
  doc.erase("random");
  doc.erase("id");
  return doc.dump();
}

}  // namespace server
