// The simulation and benchmark subcommands (the drawing benchmark, `bench --render`, is added
// by RenderBench where there is a window to draw in).
#include "app/SimCommand.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "match/GameSelection.h"
#include "platform/NearestRank.h"
#include "session/Simulator.h"

namespace app {

namespace {

using Clock = std::chrono::steady_clock;

// Upper bound of --jobs for both commands; it also keeps the value small enough for the narrowing
// cast in ResolveJobs.
constexpr uint64_t kMaxJobs = 1024;

// Turns the --jobs value into a worker count of at least one. Zero asks for one per core, and
// hardware_concurrency may itself return 0 when it cannot tell, which becomes 1.
unsigned ResolveJobs(uint64_t jobs) {
  if (jobs > 0) return static_cast<unsigned>(jobs);
  const unsigned cores = std::thread::hardware_concurrency();
  return cores > 0 ? cores : 1;
}

// steady_clock does not go backwards, so a change of the system time cannot upset the result. It
// can still be 0, which is why callers test it before dividing.
double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

// The median and the 90th percentile (nearest rank) of the timed computer rounds, in seconds
// rounded to the millisecond.
nlohmann::ordered_json RoundFigures(std::vector<double> rounds) {
  // Rounds to the millisecond: 1.23456 s becomes 1234.56, then 1235, then 1.235.
  auto rank = [&rounds](double share) {
    return std::round(platform::NearestRank(rounds, share) * 1e3) / 1e3;
  };
  nlohmann::ordered_json j;
  j["rounds"] = rounds.size();
  // With no timed rounds there is no median, so the figure is null rather than a misleading 0, and
  // NearestRank is not called on an empty list.
  j["medianSeconds"] = rounds.empty() ? nullptr : nlohmann::ordered_json(rank(0.5));
  j["p90Seconds"] = rounds.empty() ? nullptr : nlohmann::ordered_json(rank(0.9));
  return j;
}

// Bench workload: these many matches of every type, from this seed.
constexpr uint64_t kBenchGamesPerType = 200;
// Fixed, and bench does not consult the global --seed, so the signatures of two runs can be
// compared. Another seed or another number of games means another workload, whose signature cannot
// be compared with earlier ones.
constexpr uint64_t kBenchSeed = 20261223;
// Of those, the first so many of every type are played once more with every choice of the
// computer player timed at each level.
constexpr uint64_t kTimedGamesPerType = 2;

// The levels of a comma-separated list ("Hard,Normal"); throws a message naming a bad one.
std::vector<AiLevel> ParseLevels(const std::string& text) {
  std::vector<AiLevel> levels;
  size_t from = 0;
  // The <= gives an empty name after a trailing comma its own pass instead of ignoring it.
  // "Hard,Normal" has 11 characters: the comma at 4 yields Hard and from becomes 5; with no
  // further comma the end is 11, which yields Normal, and from becomes 12 and stops the loop.
  while (from <= text.size()) {
    const size_t comma = std::min(text.find(',', from), text.size());
    const std::string name = text.substr(from, comma - from);
    const std::optional<AiLevel> level = ai_level::Parse(name);
    if (!level)
      throw CLI::ValidationError("--levels",
                                 "'" + name + "' is not a level (Easy, Normal or Hard)");
    levels.push_back(*level);
    from = comma + 1;
  }
  return levels;
}

// The 95 % interval of a rate of `wins` in `n` (Wilson's score interval).
nlohmann::ordered_json Interval(uint64_t wins, uint64_t n) {
  // Without a sample the rate could be anything, so the interval is the whole range; this also
  // avoids dividing by zero.
  if (n == 0) return {0.0, 1.0};
  const double z = 1.959963984540054, nn = static_cast<double>(n);
  const double rate = static_cast<double>(wins) / nn;
  // The centre is pulled from the measured rate towards one half, more strongly the smaller n is.
  // 0 wins in 10 gives a centre and a half width of about 0.139, so 0 to 0.278 instead of an
  // interval of no width; 50 in 100 gives about 0.404 to 0.596.
  const double centre = (rate + z * z / (2 * nn)) / (1 + z * z / nn);
  const double half =
      z / (1 + z * z / nn) * std::sqrt(rate * (1 - rate) / nn + z * z / (4 * nn * nn));
  return {centre - half, centre + half};
}

// A level that had no seats gets the rate 0 with the interval 0 to 1, which shows that the 0 was
// not measured.
nlohmann::ordered_json LevelsJson(const SimTotals& t) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  for (const auto& [level, c] : t.levels)
    j[level] = {
        {"seats", c.seats},
        {"wins", c.wins},
        {"winRate", c.seats ? static_cast<double>(c.wins) / static_cast<double>(c.seats) : 0.0},
        {"ci95", Interval(c.wins, c.seats)}};
  return j;
}

}  // namespace

Subcommand MakeSimCommand() {
  struct Args {
    std::string type;
    uint64_t games = 0;
    uint64_t jobs = 1;
    bool check = false;
    std::string levels;
    bool rotate = false;
    std::string speed;
    bool frames = false;
  };
  auto args = std::make_shared<Args>();
  Subcommand c;
  c.name = "sim";
  c.description = "Play many matches of one game type headless and print their totals as JSON";
  c.configure = [args](CLI::App& sub) {
    AddGameTypeOption(sub, args->type)->required();
    AddWholeNumberOption(sub, "--games", args->games, 1, uint64_t{1} << 40, "Number of matches")
        ->required();
    AddWholeNumberOption(sub, "--jobs", args->jobs, 0, kMaxJobs,
                         "Worker processes (0: one per core)");
    sub.add_flag("--check", args->check, "Check the board after every move");
    sub.add_option("--levels", args->levels,
                   "The computer's level for each seat in seating order, comma-separated "
                   "(Easy, Normal, Hard)")
        ->check([](const std::string& text) {
          // Called only for its exception: a bad name throws, and the empty string tells CLI11
          // that the value is accepted. The run lambda parses the text again to get the levels
          // themselves.
          ParseLevels(text);
          return std::string();
        });
    sub.add_flag("--rotate", args->rotate, "Shift the levels by one seat per match");
    sub.add_option("--speed", args->speed,
                   "Play at this game speed (Normal, Fast or Turbo) and time the computer's "
                   "rounds: from a person's turn passing until that person can roll again")
        ->check(CLI::IsMember({"Normal", "Fast", "Turbo"}));
    sub.add_flag("--frames", args->frames,
                 "With --speed: advance in frames of 1/60 s, as a window does, instead of from "
                 "one deadline to the next (slower)")
        ->needs("--speed");
  };
  c.run = [args]() {
    const uint64_t seed = Globals().seed ? *Globals().seed : SeedFromClock();
    const unsigned jobs = ResolveJobs(args->jobs);
    SimLevels levels;
    if (!args->levels.empty()) levels.levels = ParseLevels(args->levels);
    levels.rotate = args->rotate;
    // The first seating of the type gives the number of seats, and the list must name one level
    // for each. The test waits until both options are known, since either may come first on the
    // command line.
    const size_t seats = GameType::Find(args->type)->seatings.front().size();
    if (!levels.levels.empty() && levels.levels.size() != seats) {
      std::cerr << "ludo sim: --levels names " << levels.levels.size() << " levels for the "
                << seats << " seats of " << args->type << "\n";
      return 2;
    }
    // Done before the clock starts, so the preparation does not count in wallSeconds or
    // matchesPerSecond.
    PrepareSimulation();
    const auto start = Clock::now();
    SimTotals t;
    try {
      std::optional<RoundTiming> timing;
      if (!args->speed.empty())
        timing = RoundTiming{GameSpeed::Parse(args->speed).value_or(GameSpeed::Level::Normal),
                             args->frames};
      t = RunSimulation(args->type, args->games, seed, jobs, args->check, levels, timing);
    } catch (const SimFailure& f) {
      std::cerr << "ludo sim: " << f.message << "\n";
      return 1;
    }
    const double wall = Seconds(start);
    nlohmann::ordered_json j;
    j["type"] = args->type;
    j["games"] = t.games;
    // Printed even when the seed came from the clock, so that the run can be repeated with --seed.
    j["seed"] = seed;
    j["rolls"] = t.rolls;
    j["captures"] = t.captures;
    j["sixes"] = t.sixes;
    j["moves"] = t.moves;
    j["noMoveRolls"] = t.noMoveRolls;
    j["places"] = t.places;
    j["winningTeam"] = t.winningTeam;
    if (!levels.levels.empty()) j["levels"] = LevelsJson(t);
    j["maxRollsInAMatch"] = t.maxRollsInAMatch;
    j["gameSeconds"] = static_cast<double>(t.gameMicroseconds) / 1e6;
    j["wallSeconds"] = wall;
    j["matchesPerSecond"] = wall > 0 ? static_cast<double>(t.games) / wall : 0.0;
    if (!args->speed.empty()) {
      j["gameSpeed"] = args->speed;
      j["frames"] = args->frames;
      j["computerRound"] = RoundFigures(std::move(t.computerRoundSeconds));
    }
    std::cout << j.dump() << "\n";
    return 0;
  };
  return c;
}

Subcommand MakeBenchCommand() {
  struct Args {
    uint64_t jobs = 1;
  };
  auto args = std::make_shared<Args>();
  Subcommand c;
  c.name = "bench";
  c.description = "Play a fixed set of matches of every game type; print their signature and speed";
  c.configure = [args](CLI::App& sub) {
    AddWholeNumberOption(sub, "--jobs", args->jobs, 0, kMaxJobs,
                         "Worker processes (0: one per core)");
  };
  c.run = [args]() {
    const unsigned jobs = ResolveJobs(args->jobs);
    nlohmann::ordered_json perType = nlohmann::ordered_json::object();
    uint64_t rolls = 0, hash = 0, games = 0;
    PrepareSimulation();
    const auto start = Clock::now();
    for (const GameType& gameType : GameType::All()) {
      const std::string& type = gameType.game;
      const auto typeStart = Clock::now();
      SimTotals t;
      try {
        t = RunSimulation(type, kBenchGamesPerType, kBenchSeed, jobs, false);
      } catch (const SimFailure& f) {
        std::cerr << "ludo bench: " << f.message << "\n";
        return 1;
      }
      const double wall = Seconds(typeStart);
      rolls += t.rolls;
      // XOR makes the combined hash independent of the order in which the types are played.
      hash ^= t.positionHash;
      games += t.games;
      perType[type] = wall > 0 ? static_cast<double>(t.games) / wall : 0.0;
    }
    // Taken before the timed decisions below, so that they do not lower the reported speed.
    const double wall = Seconds(start);
    // The computer player's choices timed at every level, on one thread.
    SimTotals timed;
    for (const GameType& gameType : GameType::All()) {
      try {
        timed.Add(RunSimulation(gameType.game, kTimedGamesPerType, kBenchSeed, 1, false,
                                {.levels = {}, .rotate = false, .timeDecisions = true}));
      } catch (const SimFailure& f) {
        std::cerr << "ludo bench: " << f.message << "\n";
        return 1;
      }
    }
    nlohmann::ordered_json decisions = nlohmann::ordered_json::object();
    for (auto& [level, micros] : timed.decisionMicros)
      decisions[level] = {{"median", platform::NearestRank(micros, 0.5)},
                          {"p99", platform::NearestRank(micros, 0.99)},
                          {"decisions", micros.size()}};
    char signature[64];
    // At most 20 digits, a dash, 16 hexadecimal digits and the closing zero, 38 bytes in all, so
    // the buffer is large enough. The hash is padded with zeros to a fixed width.
    std::snprintf(signature, sizeof signature, "%llu-%016llx",
                  static_cast<unsigned long long>(rolls), static_cast<unsigned long long>(hash));
    nlohmann::ordered_json j;
    j["signature"] = signature;
    j["matches"] = games;
    j["jobs"] = jobs;
    j["wallSeconds"] = wall;
    j["matchesPerSecond"] = wall > 0 ? static_cast<double>(games) / wall : 0.0;
    j["matchesPerSecondByType"] = perType;
    j["decisionMicros"] = decisions;
    std::cout << j.dump() << "\n";
    return 0;
  };
  return c;
}

}  // namespace app
