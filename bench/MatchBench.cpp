// Micro-benchmarks of the match: one whole match, one roll with the move it leads to, the
// lookup of a colour's block by step, and the memory one more match costs.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <vector>

#include "content/Content.h"
#include "match/BoardIndex.h"
#include "match/GameSelection.h"
#include "match/GameVariables.h"
#include "match/MatchEvents.h"
#include "platform/Engine.h"
#include "session/AutoPlayer.h"
#include "session/Simulator.h"

namespace {

void BM_FullMatch(benchmark::State& state) {
  app::Simulator sim(GameType::Quick(true, 4)->game, false);
  app::SimTotals totals;
  uint64_t index = 0;
  for (auto _ : state) sim.PlayMatch(7, index++, totals);
  state.counters["rolls/match"] = static_cast<double>(totals.rolls) / static_cast<double>(index);
}
BENCHMARK(BM_FullMatch)->Unit(benchmark::kMicrosecond);

// Counts rolls, so that the loop below can stop right after one.
struct RollCounter : MatchEvents {
  uint64_t rolls = 0;
  void Rolled(int) override { ++rolls; }
};

void OpenQuickAI(platform::Engine& engine, uint64_t seed) {
  GameSelection::SelectGameType(*GameType::Quick(true, 4));
  engine.random().Seed(seed);
  engine.scenes().LoadScene("GamePlay");
}

void BM_RollWithMove(benchmark::State& state) {
  platform::Engine engine;
  platform::EngineScope scope(engine);
  engine.log().SetCapture(false);
  engine.audio().recorder().SetRecording(false);
  content::RegisterContent(engine);
  RollCounter counter;
  MatchEvents::Listen<&MatchEvents::Rolled>(counter);
  uint64_t seed = 1;
  OpenQuickAI(engine, seed);
  for (auto _ : state) {
    // Play until the next roll has been made, then on to the moment just before the one after.
    const uint64_t target = counter.rolls + 1;
    while (counter.rolls < target) {
      if (GameVariables::Instance()->victoryScreen->activeInHierarchy()) {
        state.PauseTiming();
        OpenQuickAI(engine, ++seed);
        state.ResumeTiming();
      }
      app::AutoPlayer::Act(engine);
      engine.JumpToNextDeadline();
    }
  }
}
BENCHMARK(BM_RollWithMove)->Unit(benchmark::kNanosecond);

void BM_BlockLookupByStep(benchmark::State& state) {
  platform::Engine engine;
  platform::EngineScope scope(engine);
  engine.log().SetCapture(false);
  content::RegisterContent(engine);
  OpenQuickAI(engine, 1);
  static const char* codes[] = {"b", "y", "g", "r"};
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(BoardIndex::BlockFor(codes[i & 3], 1 + (i % 57)));
    ++i;
  }
}
BENCHMARK(BM_BlockLookupByStep);

// The memory one more match costs: matches opened side by side, each an engine with its match
// world and the match scene, a frame in, as a server holding many rooms would keep them.
void BM_MemoryPerMatch(benchmark::State& state) {
  constexpr int kMatches = 200;
  for (auto _ : state) {
    const size_t before = mallinfo2().uordblks;
    std::vector<std::unique_ptr<platform::Engine>> matches;
    for (int i = 0; i < kMatches; ++i) {
      auto& engine = *matches.emplace_back(std::make_unique<platform::Engine>());
      platform::EngineScope scope(engine);
      engine.log().SetCapture(false);
      engine.audio().recorder().SetRecording(false);
      engine.animators().SetKeepFired(false);
      content::RegisterContent(engine);
      OpenQuickAI(engine, static_cast<uint64_t>(i));
      engine.Frame(platform::kFrameSeconds);
    }
    state.counters["bytesPerMatch"] =
        static_cast<double>(mallinfo2().uordblks - before) / static_cast<double>(kMatches);
    for (auto& engine : matches) {
      platform::EngineScope scope(*engine);
      engine.reset();
    }
  }
}
BENCHMARK(BM_MemoryPerMatch)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
