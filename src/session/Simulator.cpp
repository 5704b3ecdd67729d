// Headless matches for simulation, soak runs and benchmarks.
#include "session/Simulator.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "content/Content.h"
#include "dice/AIController.h"
#include "match/GameSelection.h"
#include "match/GameVariables.h"
#include "match/MatchEvents.h"
#include "match/MatchSnapshot.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "session/AutoPlayer.h"
#include "session/WorkerPool.h"
#include "turn/GameController.h"
#include "turn/MatchCheck.h"

namespace app {

namespace {

// Each step can be undone (an add, a shift folded in by xor, a product with an odd constant), so
// different inputs never give the same output. Overflow wraps, as unsigned arithmetic does.
uint64_t Mix(uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

// A match played in frames stops at the roll limit long before this much game time.
constexpr double kFramesLimitSeconds = 1e9;

// Takes the low byte first by shifting, so the result is the same whatever the machine's byte
// order. The multiplication after each byte makes the order of calls count.
void HashIn(uint64_t& h, uint64_t v) {
  for (int i = 0; i < 8; ++i) {
    h ^= (v >> (8 * i)) & 0xff;
    h *= 1099511628211ULL;
  }
}

}  // namespace

void SimTotals::Add(const SimTotals& o) {
  games += o.games;
  rolls += o.rolls;
  captures += o.captures;
  sixes += o.sixes;
  moves += o.moves;
  noMoveRolls += o.noMoveRolls;
  // A maximum, not a sum: matches of 300 and 420 rolls leave 420.
  maxRollsInAMatch = std::max(maxRollsInAMatch, o.maxRollsInAMatch);
  gameMicroseconds += o.gameMicroseconds;
  for (const auto& [colour, counts] : o.places) {
    // Indexing creates a row of zeros for a colour not met before, so colours without a place
    // survive the merge.
    auto& mine = places[colour];
    for (size_t i = 0; i < 4; ++i) mine[i] += counts[i];
  }
  for (const auto& [colour, n] : o.winningTeam) winningTeam[colour] += n;
  for (const auto& [level, count] : o.levels) {
    levels[level].seats += count.seats;
    levels[level].wins += count.wins;
  }
  for (const auto& [level, micros] : o.decisionMicros) {
    auto& mine = decisionMicros[level];
    mine.insert(mine.end(), micros.begin(), micros.end());
  }
  computerRoundSeconds.insert(computerRoundSeconds.end(), o.computerRoundSeconds.begin(),
                              o.computerRoundSeconds.end());
  // Order-independent combination, so totals agree however matches were spread.
  positionHash ^= o.positionHash;
}

// The run's seed is mixed before the index goes in. With a plain seed ^ index, match 1 of seed 0
// and match 0 of seed 1 would both start from 1 and be the same match.
uint64_t Simulator::MatchSeed(uint64_t seed, uint64_t index) { return Mix(Mix(seed) ^ index); }

struct Simulator::Impl : MatchEvents {
  platform::Engine engine;
  const GameType* type = nullptr;
  bool check = false;
  SimLevels levels;
  std::map<std::string, std::vector<double>> decisionMicros;
  bool timeRounds = false;
  bool frames = false;
  // Game time at which the running computer round began; empty while none is being timed.
  std::optional<double> roundStart;
  // Whether a person had the turn at the previous call of TimeRound, which finds the pass to a
  // computer seat by comparing.
  bool personsTurn = false;
  std::vector<double> rounds;
  uint64_t matchSeed = 0;
  uint64_t rolls = 0, sixes = 0, moves = 0, noMoves = 0, captures = 0;

  // The seed reported is the match's own, already mixed by MatchSeed, not the run's.
  [[noreturn]] void Fail(const std::string& what) const {
    throw SimFailure{"seed " + std::to_string(matchSeed) + " type " + type->game + ": " + what +
                     " (roll " + std::to_string(rolls) + ")"};
  }

  void Rolled(int value) override {
    ++rolls;
    if (value == 6) ++sixes;
  }
  void NothingToMove() override { ++noMoves; }
  void Choosing(const std::vector<Player*>& movable) override {
    if (!levels.timeDecisions) return;
    const List<Player*> list = NewListFrom(movable);
    for (AiLevel level : {AiLevel::Easy, AiLevel::Normal, AiLevel::Hard}) {
      // The list is built before the clock starts and the result stored after it stops, so only
      // the choice itself is measured. All three levels get the same list, and their choices are
      // discarded.
      const auto start = std::chrono::steady_clock::now();
      AIController::Choose(level, list);
      const std::chrono::duration<double, std::micro> took =
          std::chrono::steady_clock::now() - start;
      decisionMicros[std::string(ai_level::Name(level))].push_back(took.count());
    }
  }
  // The level of seat `k` in match `index`.
  AiLevel SeatLevel(size_t k, uint64_t index) const {
    // The levels must not be empty, or the remainder would divide by zero; both callers return
    // early in that case. With two levels, rotation and match 3, the shift is 1: seat 0 gets
    // levels[1] and seat 1 wraps round to levels[0].
    const size_t n = levels.levels.size();
    const size_t shift = levels.rotate ? static_cast<size_t>(index % n) : 0;
    return levels.levels[(k + shift) % n];
  }
  // Gives every colour of every seating of the type its seat's level.
  void SeatLevels(uint64_t index) const {
    if (levels.levels.empty()) return;
    for (const auto& seating : type->seatings)
      for (size_t k = 0; k < seating.size(); ++k)
        GameSelection::SetLevelOf(seating[k], SeatLevel(k, index));
  }
  // Counts each seat's level and whether its colour finished first.
  void CountLevels(uint64_t index, const std::vector<std::string>& seated, const std::string& first,
                   SimTotals& t) const {
    // SeatLevel is asked again with the same match index, so the rotation agrees with the one
    // SeatLevels applied before the match.
    if (levels.levels.empty()) return;
    for (size_t k = 0; k < seated.size(); ++k) {
      SimTotals::LevelCount& c = t.levels[std::string(ai_level::Name(SeatLevel(k, index)))];
      ++c.seats;
      if (seated[k] == first) ++c.wins;
    }
  }
  void Captured(const Player&, const Player&) override { ++captures; }
  void MoveStarted(const Player& piece, int from, int to) override {
    ++moves;
    if (!check) return;
    if (const std::string fault = MatchCheck::CheckMove(from, to); !fault.empty())
      Fail(piece.GetPlayerGameObject()->name() + ": " + fault);
  }
  // Called before every frame: a round starts when the turn has just passed from a person to
  // a computer seat and ends when a person's dice is ready.
  void TimeRound(platform::Engine& engine) {
    const double now = engine.time().time();
    const bool person = !GameSelection::IsComputerSeat(GameController::currentTeam());
    if (AutoPlayer::DiceAwaited(engine)) {
      // Once a colour has finished, the round is dropped instead of recorded. Otherwise a turn
      // passed at 12.0 s and a dice ready at 15.5 s record 3.5.
      if (roundStart && GameController::quickWinners()->empty())
        rounds.push_back(now - *roundStart);
      // Cleared whether recorded or not, so further calls while the dice still waits add nothing.
      roundStart.reset();
    } else if (personsTurn && !person) {
      // Set only on the change from person to computer, so several computer seats in a row count
      // as one round from the first of them.
      roundStart = now;
    }
    personsTurn = person;
  }
  void CheckMatch() const {
    if (const std::string fault = MatchCheck::Check(); !fault.empty()) Fail(fault);
  }
};

Simulator::Simulator(std::string type, bool check, SimLevels levels,
                     std::optional<RoundTiming> timing)
    : impl_(new Impl) {
  impl_->type = GameType::Find(type);
  // The rest of the class uses the type without testing it for null.
  if (!impl_->type) throw SimFailure{"unknown game type '" + type + "'"};
  impl_->check = check;
  impl_->levels = std::move(levels);
  platform::EngineScope scope(impl_->engine);
  // The simulator follows every match of its own world.
  MatchEvents::Listen<&MatchEvents::Rolled, &MatchEvents::NothingToMove, &MatchEvents::Choosing,
                      &MatchEvents::Captured, &MatchEvents::MoveStarted>(*impl_);
  impl_->engine.log().SetCapture(false);
  impl_->engine.audio().recorder().SetRecording(false);
  // No adverts: the network's load times and the interstitial left on screen by one match
  // would otherwise reach into the next match its worker plays.
  impl_->engine.adverts().SetEnabled(false);
  content::RegisterContent(impl_->engine);
  if (timing) {
    impl_->timeRounds = true;
    impl_->frames = timing->frames;
    impl_->engine.prefs().Set(GameSpeed::kKey, GameSpeed::Name(timing->speed));
  }
}

Simulator::~Simulator() {
  {
    // The inner block ends the scope before the delete, since the scope refers to the engine
    // inside impl_. The scenes go first, while the engine and the listener still exist.
    platform::EngineScope scope(impl_->engine);
    impl_->engine.scenes().DestroyAll();
  }
  delete impl_;
}

// Resets what the last match left, plays to the victory screen, then gathers the result in a local
// SimTotals. `totals` is touched only at the very end, so a match that fails adds nothing to it.
void Simulator::PlayMatch(uint64_t seed, uint64_t index, SimTotals& totals) {
  Impl& s = *impl_;
  platform::Engine& engine = s.engine;
  platform::EngineScope scope(engine);
  s.matchSeed = MatchSeed(seed, index);
  s.rolls = s.sixes = s.moves = s.noMoves = s.captures = 0;
  s.roundStart.reset();
  s.personsTurn = false;
  s.rounds.clear();
  // Every match starts its clock from zero: game time summed from one match to the next
  // would round differently after many matches, making a match's time, and the totals,
  // depend on how many matches its worker played before it.
  engine.time() = platform::Time{};
  GameSelection::SelectGameType(*s.type);
  s.SeatLevels(index);
  // Seeded before the scene loads, so random numbers drawn during loading also come from this
  // match's seed.
  engine.random().Seed(s.matchSeed);
  engine.scenes().LoadScene("GamePlay");

  GameVariables* gv = GameVariables::Instance();
  auto over = [gv] { return gv->victoryScreen && gv->victoryScreen->activeInHierarchy(); };
  // Runs before each step of the match. Rounds are timed before the automatic player acts, so that
  // a waiting dice is seen before it is thrown. The limit lets roll 100000 pass and fails at
  // 100001.
  auto act = [&s, &engine] {
    if (s.rolls > kRollLimit) s.Fail("no end after " + std::to_string(kRollLimit) + " rolls");
    if (s.check) s.CheckMatch();
    if (s.timeRounds) s.TimeRound(engine);
    return AutoPlayer::Act(engine);
  };
  const bool ended = s.frames ? platform::RunUntil(engine, over, kFramesLimitSeconds, act)
                              : platform::JumpUntil(engine, over, act);
  if (!ended) s.Fail("the match stopped with nothing to wait for");
  // `act` looks at the match before a step, so the position left by the last step is checked here.
  if (s.check) s.CheckMatch();

  const MatchSnapshot end = MatchSnapshot::Take();
  const std::vector<std::string>& seated = MatchCheck::seated();
  SimTotals t;
  t.games = 1;
  t.rolls = s.rolls;
  t.sixes = s.sixes;
  t.moves = s.moves;
  t.noMoveRolls = s.noMoves;
  t.captures = s.captures;
  t.maxRollsInAMatch = s.rolls;
  t.gameMicroseconds = static_cast<uint64_t>(std::llround(engine.time().time() * 1e6));
  // Gives each seated colour a row of zeros, so one that takes no place still appears in the
  // totals.
  for (const auto& c : seated) t.places[c];
  const std::string& winner = end.winningTeam;
  t.winningTeam[winner] = 1;
  // A classic match records only its first place. Otherwise the finishers come in order and the
  // remaining colours follow in seating order: with A, B, C, D seated and C then A finished, B is
  // third and D fourth.
  if (s.type->classic) {
    t.places[winner][0] = 1;
  } else {
    const auto& winners = end.quickWinners;
    size_t k = 0;
    for (const auto& c : winners) t.places[c][k++] = 1;
    for (const auto& c : seated)
      if (std::find(winners.begin(), winners.end(), c) == winners.end() && k < 4)
        t.places[c][k++] = 1;
  }
  const std::string first =
      s.type->classic || end.quickWinners.empty() ? winner : end.quickWinners.front();
  s.CountLevels(index, seated, first, t);
  t.decisionMicros = std::move(s.decisionMicros);
  // A moved-from map is valid but its contents are unspecified; clearing it keeps these timings
  // out of the next match.
  s.decisionMicros.clear();
  uint64_t h = 1469598103934665603ULL;
  // The index goes into the hash because totals combine by xor: two matches ending alike would
  // otherwise cancel out.
  HashIn(h, index);
  for (const MatchSnapshot::Piece& p : end.pieces) HashIn(h, static_cast<uint64_t>(p.step));
  for (char c : winner) HashIn(h, static_cast<uint64_t>(c));
  HashIn(h, s.rolls);
  t.positionHash = h;
  t.computerRoundSeconds = std::move(s.rounds);
  totals.Add(t);
}

namespace {

// Plays matches job, job + jobs, ... of the run, until `stop` is set.
SimTotals RunRange(const std::string& type, uint64_t games, uint64_t seed, unsigned job,
                   unsigned jobs, bool check, const SimLevels& levels,
                   std::optional<RoundTiming> timing, const std::atomic<bool>* stop = nullptr) {
  Simulator sim(type, check, levels, timing);
  SimTotals totals;
  // Zero leaves an xor unchanged; the default start value would mix itself into the total once for
  // each job.
  totals.positionHash = 0;
  // With 8 games and 3 jobs, job 1 plays 1, 4 and 7. `stop` is read only between matches, so a
  // match under way is finished first.
  for (uint64_t i = job; i < games && !(stop && *stop); i += jobs) sim.PlayMatch(seed, i, totals);
  return totals;
}

}  // namespace

void PrepareSimulation() { Simulator warm(GameType::All().front().game, false); }

SimTotals RunSimulation(const std::string& type, uint64_t games, uint64_t seed, unsigned jobs,
                        bool check, const SimLevels& levels, std::optional<RoundTiming> timing) {
  if (!GameType::Find(type)) throw SimFailure{"unknown game type '" + type + "'"};
  // At least one job and no more than there are games: 16 jobs for 5 games become 5, and 0 games
  // still give 1.
  jobs =
      std::max(1u, std::min<unsigned>(jobs, static_cast<unsigned>(std::max<uint64_t>(1, games))));
  // A single job runs on the calling thread, without the pool, and its SimFailure reaches the
  // caller directly.
  if (jobs == 1) return RunRange(type, games, seed, 0, 1, check, levels, timing);
  PrepareSimulation();

  // Each job plays in a match world of its own; the totals are added in job order.
  std::vector<SimTotals> parts(jobs);
  std::optional<std::string> failure;
  try {
    // Each job assigns only its own element of `parts`, which is sized beforehand and never grows,
    // so the jobs need no lock.
    failure = WorkerPool().Run(jobs, [&](unsigned job, const std::atomic<bool>& stop) {
      parts[job] = RunRange(type, games, seed, job, jobs, check, levels, timing, &stop);
    });
  } catch (const WorkerStartFailure& f) {
    throw SimFailure{f.message};
  }
  if (failure) throw SimFailure{*failure};
  SimTotals totals;
  totals.positionHash = 0;
  for (const SimTotals& part : parts) totals.Add(part);
  return totals;
}

}  // namespace app
