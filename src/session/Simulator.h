// Plays whole matches headless with the game's own scenes and rules on the virtual clock
// that jumps from deadline to deadline: every seat automatic, nothing drawn or heard.
// Counts what happened and, when asked, checks the match after every move.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "dice/GameSpeed.h"
#include "match/AiLevel.h"

namespace app {

// How strongly each seat is played: one level per seated colour in seating order (empty:
// every seat as the match options have it), shifted by one place per match when `rotate`.
// `timeDecisions` times, at every choice of the computer player, the choice of each level.
struct SimLevels {
  std::vector<AiLevel> levels;
  bool rotate = false;
  bool timeDecisions = false;
};

struct SimTotals {
  uint64_t games = 0;
  uint64_t rolls = 0;
  uint64_t captures = 0;
  uint64_t sixes = 0;
  uint64_t moves = 0;
  uint64_t noMoveRolls = 0;
  uint64_t maxRollsInAMatch = 0;
  // Game time, summed in whole microseconds so that totals do not depend on the order in
  // which matches are added.
  uint64_t gameMicroseconds = 0;
  // Per colour in play: matches in which it finished first, second, third, fourth.
  std::map<std::string, std::array<uint64_t, 4>> places;
  std::map<std::string, uint64_t> winningTeam;
  // Per level, with SimLevels: the seats it played and the matches its colour finished first.
  struct LevelCount {
    uint64_t seats = 0;
    uint64_t wins = 0;
  };
  std::map<std::string, LevelCount> levels;
  // Per level, with SimLevels::timeDecisions: how long each choice took, in microseconds.
  std::map<std::string, std::vector<double>> decisionMicros;
  // A hash of every final position, for benchmark signatures.
  uint64_t positionHash = 1469598103934665603ULL;
  // When rounds are timed: the game seconds from each pass of the turn from a person to the
  // computer until that person's dice is ready again, while no colour has finished. Their
  // order depends on how matches were spread; their median and percentiles do not.
  std::vector<double> computerRoundSeconds;

  void Add(const SimTotals& other);
};

// How a simulation times the computer's rounds: the game speed it plays at, and whether it
// advances in frames of 1/60 s, as a window does, instead of from deadline to deadline.
struct RoundTiming {
  GameSpeed::Level speed = GameSpeed::Level::Normal;
  bool frames = false;
};

struct SimFailure {
  std::string message;  // names the seed, the type and what went wrong
};

class Simulator {
 public:
  // With levels, each seat plays at its level; with a timing, the matches play at its game
  // speed and their computer rounds are timed.
  Simulator(std::string type, bool check, SimLevels levels = {},
            std::optional<RoundTiming> timing = std::nullopt);
  ~Simulator();
  Simulator(const Simulator&) = delete;
  Simulator& operator=(const Simulator&) = delete;

  // Plays match number `index` of a run seeded with `seed` and adds it to `totals`.
  // Throws SimFailure when a check fails or the match does not end.
  void PlayMatch(uint64_t seed, uint64_t index, SimTotals& totals);

  // The seed of match `index` of a run: independent of how matches are spread over jobs.
  static uint64_t MatchSeed(uint64_t seed, uint64_t index);
  static constexpr uint64_t kRollLimit = 100000;

 private:
  struct Impl;
  Impl* impl_;
};

// Makes what a process builds only once for every match (the synthesised sound clips), so
// that timings leave it out and forked workers inherit it.
void PrepareSimulation();

// Plays `games` matches of one type spread over `jobs` worker threads; the totals do not
// depend on the number of jobs.
SimTotals RunSimulation(const std::string& type, uint64_t games, uint64_t seed, unsigned jobs,
                        bool check, const SimLevels& levels = {},
                        std::optional<RoundTiming> timing = std::nullopt);

}  // namespace app
