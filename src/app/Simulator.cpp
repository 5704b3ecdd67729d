// Headless matches for simulation, soak runs and benchmarks.
#include "app/Simulator.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <functional>
#include <nlohmann/json.hpp>

#include "app/AutoPlayer.h"
#include "content/Content.h"
#include "match/BoardIndex.h"
#include "match/GameSelection.h"
#include "match/GameVariables.h"
#include "match/MatchEvents.h"
#include "platform/Engine.h"
#include "turn/GameController.h"

namespace app {

namespace {

// The order matters: PrepareSimulation uses the first entry and GameTypeNames keeps the sequence.
// The list is built once and never changed, so pointers from FindGameType stay valid while matches
// run.
const std::vector<GameTypeOptions>& GameTypes() {
  static const std::vector<GameTypeOptions> types = {
      {"2Player", true, {}},
      {"Quick2", false, {}},
      {"Quick3", false, {}},
      {"Quick4", false, {}},
      {"QuickAI2p", true, {"Green"}},
      {"QuickAI3p", true, {"Green", "Red"}},
      {"QuickAI", true, {"Yellow", "Green", "Red"}},
  };
  return types;
}

// The SplitMix64 step. It is one-to-one on 64-bit values, so different inputs never give the same
// output.
uint64_t Mix(uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

void HashIn(uint64_t& h, uint64_t v) {
  for (int i = 0; i < 8; ++i) {
    h ^= (v >> (8 * i)) & 0xff;
    h *= 1099511628211ULL;
  }
}

int StepOf(const Player& p) { return p.GetPlayerBlock() ? p.GetPlayerBlockNumber() : 0; }

}  // namespace

const GameTypeOptions* FindGameType(const std::string& type) {
  for (const auto& t : GameTypes())
    if (t.game == type) return &t;
  return nullptr;
}

// InitAllVariables runs first so that it cannot overwrite the fields set after it. An empty
// aiColor skips SetAiColor.
void SelectGameType(const GameTypeOptions& options) {
  GameSelection::InitAllVariables();
  GameSelection::game = options.game;
  GameSelection::isComputer = options.isComputer;
  if (!options.aiColor.empty()) GameSelection::SetAiColor(options.aiColor);
}

const std::vector<std::string>& GameTypeNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const auto& t : GameTypes()) n.push_back(t.game);
    return n;
  }();
  return names;
}

// Counts are summed, but maxRollsInAMatch is a maximum. The same merge serves single matches and
// whole worker reports, so a new field needs a line here and in both ToJson and FromJson, or it is
// lost when workers play the matches.
void SimTotals::Add(const SimTotals& o) {
  games += o.games;
  rolls += o.rolls;
  captures += o.captures;
  sixes += o.sixes;
  moves += o.moves;
  noMoveRolls += o.noMoveRolls;
  maxRollsInAMatch = std::max(maxRollsInAMatch, o.maxRollsInAMatch);
  gameMicroseconds += o.gameMicroseconds;
  for (const auto& [colour, counts] : o.places) {
    auto& mine = places[colour];
    for (size_t i = 0; i < 4; ++i) mine[i] += counts[i];
  }
  for (const auto& [colour, n] : o.winningTeam) winningTeam[colour] += n;
  // Order-independent combination, so totals agree however matches were spread.
  positionHash ^= o.positionHash;
}

// As Mix is one-to-one, different indexes under one seed give different match seeds. Nothing else
// enters, so a match gets the same seed whichever worker plays it.
uint64_t Simulator::MatchSeed(uint64_t seed, uint64_t index) { return Mix(Mix(seed) ^ index); }

// Owns the engine and is also the listener of the match: the event methods count, and with check
// on MoveStarted tests each move. PlayMatch resets the counters for every match. Fail throws a
// SimFailure that carries the match's own seed and type, which ends the run.
struct Simulator::Impl : MatchEvents {
  platform::Engine engine;
  const GameTypeOptions* type = nullptr;
  bool check = false;
  uint64_t matchSeed = 0;
  uint64_t rolls = 0, sixes = 0, moves = 0, noMoves = 0, captures = 0;

  [[noreturn]] void Fail(const std::string& what) const {
    throw SimFailure{"seed " + std::to_string(matchSeed) + " type " + type->game + ": " + what};
  }

  void Rolled(int value) override {
    ++rolls;
    if (value == 6) ++sixes;
  }
  void NothingToMove() override { ++noMoves; }
  void Captured(const Player&, const Player&) override { ++captures; }
  void MoveStarted(const Player& piece, int from, int to) override {
    ++moves;
    if (!check) return;
    const std::string move = piece.GetPlayerGameObject()->name() + " from " + std::to_string(from) +
                             " to " + std::to_string(to) + " (roll " + std::to_string(rolls) + ")";
    if (to > GameController::TOTAL_MOVES) Fail("move past the finish: " + move);
    if (from == GameController::TOTAL_MOVES) Fail("a finished piece moved: " + move);
    if (to <= from) Fail("a move that goes nowhere: " + move);
  }

  // Tests the state between two steps of a match; inPlay holds the colours that started it. A
  // piece must be on a step from 0 to TOTAL_MOVES and, if it has a block, on the very block its
  // colour has for that step, compared by pointer.
  void CheckBoard(const std::vector<std::string>& inPlay) const {
    for (Player* p : *GameVariables::allPlayerObjects) {
      const int step = StepOf(*p);
      if (step < 0 || step > GameController::TOTAL_MOVES)
        Fail(p->GetPlayerGameObject()->name() + " on step " + std::to_string(step));
      if (p->GetPlayerBlock() &&
          BoardIndex::BlockFor(p->GetTeamCode(), step) != p->GetPlayerBlock())
        Fail(p->GetPlayerGameObject()->name() + " is not on the block of its step " +
             std::to_string(step));
    }
    const auto& teams = *GameVariables::teams;
    const auto& winners = *GameController::quickWinners;
    auto has = [](const std::vector<std::string>& v, const std::string& x) {
      return std::find(v.begin(), v.end(), x) != v.end();
    };
    for (size_t i = 0; i < winners.size(); ++i) {
      if (std::find(winners.begin(), winners.begin() + static_cast<std::ptrdiff_t>(i),
                    winners[i]) != winners.begin() + static_cast<std::ptrdiff_t>(i))
        Fail(winners[i] + " finished twice");
      if (!has(inPlay, winners[i])) Fail(winners[i] + " finished but was not in play");
    }
    for (const auto& t : teams)
      if (!has(inPlay, t)) Fail(t + " is in turn but was not in play");
    // Each starting colour must be in the turn order or among the winners. Being in both is
    // accepted only for the winning colour once the match is over, and from then on currentTeam is
    // no longer tested.
    const bool over = !GameController::winningTeam.empty();
    for (const auto& c : inPlay) {
      const bool inTeams = has(teams, c), won = has(winners, c);
      if (!inTeams && !won) Fail(c + " left the turn order without finishing");
      if (inTeams && won && !(over && c == GameController::winningTeam))
        Fail(c + " finished but still takes turns");
    }
    if (!over && !has(teams, GameController::currentTeam))
      Fail("the colour to play, " + GameController::currentTeam + ", is not in the turn order");
  }
};

Simulator::Simulator(std::string type, bool check) : impl_(new Impl) {
  impl_->type = FindGameType(type);
  if (!impl_->type) throw SimFailure{"unknown game type '" + type + "'"};
  impl_->check = check;
  platform::EngineScope scope(impl_->engine);
  impl_->engine.log().SetCapture(false);
  impl_->engine.audio().recorder().SetRecording(false);
  content::RegisterContent(impl_->engine);
}

Simulator::~Simulator() {
  {
    platform::EngineScope scope(impl_->engine);
    impl_->engine.scenes().DestroyAll();
  }
  delete impl_;
}

void Simulator::PlayMatch(uint64_t seed, uint64_t index, SimTotals& totals) {
  Impl& s = *impl_;
  platform::Engine& engine = s.engine;
  platform::EngineScope scope(engine);
  // The listener is one static pointer, and the game's variables are static too, so a process can
  // play only one match at a time. Restore puts the earlier listener back on a normal end and also
  // when Fail throws.
  MatchEvents* previous = MatchEvents::listener;
  MatchEvents::listener = &s;
  struct Restore {
    MatchEvents* p;
    ~Restore() { MatchEvents::listener = p; }
  } restore{previous};

  s.matchSeed = MatchSeed(seed, index);
  s.rolls = s.sixes = s.moves = s.noMoves = s.captures = 0;
  // Every match starts its clock from zero: game time summed from one match to the next
  // would round differently after many matches, making a match's time, and the totals,
  // depend on how many matches its worker played before it.
  engine.time() = platform::Time{};
  SelectGameType(*s.type);
  engine.random().Seed(s.matchSeed);
  engine.scenes().LoadScene("GamePlay");
  // A copy, because the live list can lose colours as they finish, while CheckBoard and the places
  // below need the starting one.
  const std::vector<std::string> initialTeams = *GameVariables::teams;
  GameVariables* gv = GameVariables::Instance;

  while (!(gv->victoryScreen && gv->victoryScreen->activeInHierarchy())) {
    if (s.rolls > kRollLimit) s.Fail("no end after " + std::to_string(kRollLimit) + " rolls");
    // The jump stands first in the condition below, so time advances even when Act did something.
    // Only when there was neither an action nor a deadline is the match stuck.
    const bool acted = AutoPlayer::Act(engine);
    if (!engine.JumpToNextDeadline() && !acted)
      s.Fail("the match stopped with nothing to wait for");
    if (s.check) s.CheckBoard(initialTeams);
  }

  SimTotals t;
  t.games = 1;
  t.rolls = s.rolls;
  t.sixes = s.sixes;
  t.moves = s.moves;
  t.noMoveRolls = s.noMoves;
  t.captures = s.captures;
  t.maxRollsInAMatch = s.rolls;
  // Rounded to whole microseconds per match, so the totals are integer sums that do not depend on
  // how matches were grouped.
  t.gameMicroseconds = static_cast<uint64_t>(std::llround(engine.time().time() * 1e6));
  for (const auto& c : initialTeams) t.places[c];
  const std::string& winner = GameController::winningTeam;
  t.winningTeam[winner] = 1;
  if (s.type->game == "2Player") {
    t.places[winner][0] = 1;
  } else {
    // Finishers take places in the order they finished, then the remaining colours follow in
    // starting order. With Red and Green as winners among four colours, Red gets index 0, Green 1
    // and the other two 2 and 3.
    size_t k = 0;
    for (const auto& c : *GameController::quickWinners) t.places[c][k++] = 1;
    for (const auto& c : initialTeams)
      if (std::find(GameController::quickWinners->begin(), GameController::quickWinners->end(),
                    c) == GameController::quickWinners->end() &&
          k < 4)
        t.places[c][k++] = 1;
  }
  uint64_t h = 1469598103934665603ULL;
  // The index goes in first: two matches that ended alike would otherwise have equal hashes and
  // cancel out in the XOR of Add.
  HashIn(h, index);
  for (Player* p : *GameVariables::allPlayerObjects) HashIn(h, static_cast<uint64_t>(StepOf(*p)));
  for (char c : winner) HashIn(h, static_cast<uint64_t>(c));
  HashIn(h, s.rolls);
  t.positionHash = h;
  totals.Add(t);
}

namespace {

nlohmann::json ToJson(const SimTotals& t) {
  nlohmann::json j;
  j["games"] = t.games;
  j["rolls"] = t.rolls;
  j["captures"] = t.captures;
  j["sixes"] = t.sixes;
  j["moves"] = t.moves;
  j["noMoveRolls"] = t.noMoveRolls;
  j["maxRollsInAMatch"] = t.maxRollsInAMatch;
  j["gameMicroseconds"] = t.gameMicroseconds;
  j["places"] = t.places;
  j["winningTeam"] = t.winningTeam;
  j["positionHash"] = t.positionHash;
  return j;
}

// Must read exactly the keys ToJson writes, since operator[] on a const object requires the key to
// be present. Large counts survive because the library keeps 64-bit integers as integers.
SimTotals FromJson(const nlohmann::json& j) {
  SimTotals t;
  t.games = j["games"];
  t.rolls = j["rolls"];
  t.captures = j["captures"];
  t.sixes = j["sixes"];
  t.moves = j["moves"];
  t.noMoveRolls = j["noMoveRolls"];
  t.maxRollsInAMatch = j["maxRollsInAMatch"];
  t.gameMicroseconds = j["gameMicroseconds"];
  t.places = j["places"].get<std::map<std::string, std::array<uint64_t, 4>>>();
  t.winningTeam = j["winningTeam"].get<std::map<std::string, uint64_t>>();
  t.positionHash = j["positionHash"];
  return t;
}

SimTotals RunRange(const std::string& type, uint64_t games, uint64_t seed, unsigned job,
                   unsigned jobs, bool check) {
  Simulator sim(type, check);
  SimTotals totals;
  totals.positionHash = 0;
  // Deals the matches out in turn: with 10 games and 4 jobs, job 1 plays 1, 5 and 9. Together the
  // jobs play each index once.
  for (uint64_t i = job; i < games; i += jobs) sim.PlayMatch(seed, i, totals);
  return totals;
}

bool WriteAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Ends when every copy of the pipe's write end is closed. A read error ends it too, with the data
// received so far.
std::string ReadAll(int fd) {
  std::string data;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return data;
    data.append(buf, static_cast<size_t>(n));
  }
}

// The worker processes of one run, each sending one report back through a pipe. A worker
// ends when the process that started it ends, however that ends; and however the run ends
// (every report read, a worker that could not be started, an exception), the pool kills the
// workers still running and reaps every one.
class WorkerPool {
 public:
  struct Report {
    std::string data;
    int status = 0;  // as waitpid gives it
  };

  WorkerPool() = default;
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;
  ~WorkerPool() {
    for (const Worker& w : workers_) {
      if (w.fd >= 0) ::close(w.fd);
      if (w.pid > 0) {
        ::kill(w.pid, SIGKILL);
        Wait(w.pid);
      }
    }
  }

  // Starts a worker that sends back what `work` returns; `work` must not throw. Throws
  // SimFailure when the worker cannot be started.
  void Start(const std::function<std::string()>& work) {
    int fds[2];
    if (::pipe(fds) != 0) CannotStart(errno);
    const pid_t pid = ::fork();
    if (pid < 0) {
      const int error = errno;
      ::close(fds[0]);
      ::close(fds[1]);
      CannotStart(error);
    }
    // The child leaves through _exit, which runs no destructors and flushes no stdio buffers.
    // Otherwise it could run this pool's destructor and kill its sibling workers, or print output
    // buffered by the parent a second time.
    if (pid == 0) {
      // The kernel ends this worker when its parent ends; a parent that ended before that
      // was asked for has already left it to another parent.
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (::getppid() != parent_) ::_exit(1);
      ::close(fds[0]);
      ::_exit(WriteAll(fds[1], work()) ? 0 : 1);
    }
    ::close(fds[1]);
    // The parent's copy of the write end is closed before the next fork, so no later worker
    // inherits it. If one did, ReadAll would not see the end of this pipe until that worker had
    // ended too.
    workers_.push_back({pid, fds[0]});
  }

  size_t size() const { return workers_.size(); }

  // Everything worker `i` sent, once it has ended.
  Report Finish(size_t i) {
    Worker& w = workers_[i];
    Report report;
    // Read first, wait second: a worker whose report is larger than the pipe holds blocks in
    // write, and waiting for it before reading would never return.
    report.data = ReadAll(w.fd);
    ::close(w.fd);
    w.fd = -1;
    report.status = Wait(w.pid);
    // Marks the worker as reaped, so the destructor cannot kill another process that has since
    // been given the same number.
    w.pid = -1;
    return report;
  }

 private:
  struct Worker {
    pid_t pid;
    int fd;
  };

  [[noreturn]] static void CannotStart(int error) {
    throw SimFailure{std::string("cannot start a worker: ") + std::strerror(error)};
  }
  static int Wait(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) continue;
    return status;
  }

  const pid_t parent_ = ::getpid();
  std::vector<Worker> workers_;
};

// What a worker sends back: "ok " and the totals of its share of the matches as JSON, or
// "failed " and why.
std::string WorkerReport(const std::string& type, uint64_t games, uint64_t seed, unsigned job,
                         unsigned jobs, bool check) {
  try {
    return "ok " + ToJson(RunRange(type, games, seed, job, jobs, check)).dump();
  } catch (const SimFailure& f) {
    return "failed " + f.message;
  } catch (const std::exception& e) {
    return std::string("failed ") + e.what();
  }
}

// The totals in a worker's report, or a SimFailure that says why there are none.
SimTotals ReadReport(const WorkerPool::Report& report) {
  const std::string& data = report.data;
  // Looked at before the exit status, because a worker that reports a failure in words still exits
  // with 0 once the text is sent.
  if (data.rfind("failed ", 0) == 0) throw SimFailure{data.substr(7)};
  if (WIFSIGNALED(report.status))
    throw SimFailure{"a worker was ended by signal " + std::to_string(WTERMSIG(report.status)) +
                     " (" + strsignal(WTERMSIG(report.status)) + ") before it sent its totals"};
  if (!WIFEXITED(report.status) || WEXITSTATUS(report.status) != 0 || data.rfind("ok ", 0) != 0)
    throw SimFailure{"a worker stopped without sending its totals"};
  return FromJson(nlohmann::json::parse(data.substr(3)));
}

}  // namespace

// Builds and destroys one simulator. RunSimulation calls it before forking, so the workers inherit
// whatever process-wide state that leaves behind.
void PrepareSimulation() { Simulator warm(GameTypeNames().front(), false); }

SimTotals RunSimulation(const std::string& type, uint64_t games, uint64_t seed, unsigned jobs,
                        bool check) {
  if (!FindGameType(type)) throw SimFailure{"unknown game type '" + type + "'"};
  // Never more workers than matches and never fewer than one: 3 games with 8 jobs start 3 workers.
  // A single job is played in this process without a fork.
  jobs =
      std::max(1u, std::min<unsigned>(jobs, static_cast<unsigned>(std::max<uint64_t>(1, games))));
  if (jobs == 1) return RunRange(type, games, seed, 0, 1, check);
  PrepareSimulation();

  // Reports are collected in starting order. A later worker with a large report waits in write
  // until its turn, and its failure is noticed only after the earlier workers have ended.
  WorkerPool pool;
  for (unsigned j = 0; j < jobs; ++j)
    pool.Start([&, j] { return WorkerReport(type, games, seed, j, jobs, check); });
  SimTotals totals;
  totals.positionHash = 0;
  // The first failure ends the run; the pool ends the workers still playing.
  for (size_t i = 0; i < pool.size(); ++i) totals.Add(ReadReport(pool.Finish(i)));
  return totals;
}

}  // namespace app
