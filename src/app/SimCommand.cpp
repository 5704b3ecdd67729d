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
#include "session/Simulator.h"

namespace app {

namespace {

using Clock = std::chrono::steady_clock;

constexpr uint64_t kMaxJobs = 1024;

unsigned ResolveJobs(uint64_t jobs) {
  if (jobs > 0) return static_cast<unsigned>(jobs);
  const unsigned cores = std::thread::hardware_concurrency();
  return cores > 0 ? cores : 1;
}

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

// The median and the 90th percentile (nearest rank) of the timed computer rounds, in seconds
// rounded to the millisecond.
nlohmann::ordered_json RoundFigures(std::vector<double> rounds) {
  std::sort(rounds.begin(), rounds.end());
  auto rank = [&rounds](double share) {
    const size_t n = rounds.size();
    const size_t k = static_cast<size_t>(std::ceil(share * static_cast<double>(n)));
    return std::round(rounds[std::clamp<size_t>(k, 1, n) - 1] * 1e3) / 1e3;
  };
  nlohmann::ordered_json j;
  j["rounds"] = rounds.size();
  j["medianSeconds"] = rounds.empty() ? nullptr : nlohmann::ordered_json(rank(0.5));
  j["p90Seconds"] = rounds.empty() ? nullptr : nlohmann::ordered_json(rank(0.9));
  return j;
}

// Bench workload: these many matches of every type, from this seed.
constexpr uint64_t kBenchGamesPerType = 200;
constexpr uint64_t kBenchSeed = 20261223;

}  // namespace

Subcommand MakeSimCommand() {
  struct Args {
    std::string type;
    uint64_t games = 0;
    uint64_t jobs = 1;
    bool check = false;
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
    PrepareSimulation();
    const auto start = Clock::now();
    SimTotals t;
    try {
      std::optional<RoundTiming> timing;
      if (!args->speed.empty())
        timing = RoundTiming{GameSpeed::Parse(args->speed).value_or(GameSpeed::Level::Normal),
                             args->frames};
      t = RunSimulation(args->type, args->games, seed, jobs, args->check, timing);
    } catch (const SimFailure& f) {
      std::cerr << "ludo sim: " << f.message << "\n";
      return 1;
    }
    const double wall = Seconds(start);
    nlohmann::ordered_json j;
    j["type"] = args->type;
    j["games"] = t.games;
    j["seed"] = seed;
    j["rolls"] = t.rolls;
    j["captures"] = t.captures;
    j["sixes"] = t.sixes;
    j["moves"] = t.moves;
    j["noMoveRolls"] = t.noMoveRolls;
    j["places"] = t.places;
    j["winningTeam"] = t.winningTeam;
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
      hash ^= t.positionHash;
      games += t.games;
      perType[type] = wall > 0 ? static_cast<double>(t.games) / wall : 0.0;
    }
    const double wall = Seconds(start);
    char signature[64];
    std::snprintf(signature, sizeof signature, "%llu-%016llx",
                  static_cast<unsigned long long>(rolls), static_cast<unsigned long long>(hash));
    nlohmann::ordered_json j;
    j["signature"] = signature;
    j["matches"] = games;
    j["jobs"] = jobs;
    j["wallSeconds"] = wall;
    j["matchesPerSecond"] = wall > 0 ? static_cast<double>(games) / wall : 0.0;
    j["matchesPerSecondByType"] = perType;
    std::cout << j.dump() << "\n";
    return 0;
  };
  return c;
}

}  // namespace app
