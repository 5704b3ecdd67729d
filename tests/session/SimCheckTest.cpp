// Every game type of the table played many times by the simulator with the board checked
// after every move: each match ends, and no check fails. The default run plays
// LUDO_SIM_TEST_GAMES matches of each type from seed 1; the soak run sets LUDO_SIM_GAMES and
// LUDO_SIM_SEED in the environment for many more.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "match/GameType.h"
#include "session/Arguments.h"
#include "session/Simulator.h"

namespace app_test {
namespace {

uint64_t FromEnvironment(const char* name, uint64_t fallback) {
  const char* text = std::getenv(name);
  return text ? app::ParseWholeNumber(text).value_or(fallback) : fallback;
}

class SimCheckTest : public ::testing::TestWithParam<GameType> {};

TEST_P(SimCheckTest, CheckedMatchesAllEnd) {
  const uint64_t games = FromEnvironment("LUDO_SIM_GAMES", LUDO_SIM_TEST_GAMES);
  const uint64_t seed = FromEnvironment("LUDO_SIM_SEED", 1);
  const unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
  try {
    const app::SimTotals totals = app::RunSimulation(GetParam().game, games, seed, jobs, true);
    EXPECT_EQ(totals.games, games);
  } catch (const app::SimFailure& failure) {
    FAIL() << failure.message;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryType, SimCheckTest, ::testing::ValuesIn(GameType::All()),
                         [](const ::testing::TestParamInfo<GameType>& info) {
                           return info.param.game;
                         });

}  // namespace
}  // namespace app_test
