// The simulator's worker threads: the totals do not depend on how many there are, the run is
// one process however many play, a failing worker stops the others at once, and however the
// run ends every worker has been joined.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "session/Simulator.h"
#include "session/WorkerPool.h"
#include "support/LudoProcess.h"

namespace app_test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A run far too long to end by itself while a test looks at it.
const std::vector<std::string> kEndlessSim = {
    "--seed", "1", "sim", "--type", "QuickAI", "--games", "1000000000", "--jobs", "4"};

// The processes whose parent is `parent`, from /proc.
std::vector<pid_t> ChildrenOf(pid_t parent) {
  std::vector<pid_t> children;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream in(entry.path() / "stat");
    std::string stat;
    std::getline(in, stat);
    // "pid (name) state ppid ...": the name may hold spaces and parentheses.
    const size_t close = stat.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(stat.substr(close + 1));
    std::string state;
    pid_t ppid = 0;
    if (rest >> state >> ppid && ppid == parent) children.push_back(std::stoi(name));
  }
  return children;
}

TEST(SimWorkersTest, TotalsDoNotDependOnTheNumberOfWorkers) {
  for (const std::string type : {"QuickAI", "2Player"}) {
    nlohmann::json totals[2];
    for (int i = 0; i < 2; ++i) {
      const std::string jobs = i == 0 ? "1" : "4";
      const auto run = test_support::RunLudo(
          {"--seed", "7", "sim", "--type", type, "--games", "400", "--jobs", jobs});
      ASSERT_EQ(run.status, 0) << run.err;
      totals[i] = nlohmann::json::parse(run.out);
      // Only the time taken and the speed may differ.
      totals[i].erase("wallSeconds");
      totals[i].erase("matchesPerSecond");
    }
    EXPECT_EQ(totals[0], totals[1]) << type;
  }
}

// The threads of a process, from /proc.
size_t ThreadsOf(pid_t pid) {
  size_t n = 0;
  for ([[maybe_unused]] const auto& task :
       std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task"))
    ++n;
  return n;
}

TEST(SimWorkersTest, TheRunIsOneProcessThatEndsWithTheSignalThatKillsIt) {
  for (const int signal : {SIGKILL, SIGTERM, SIGINT}) {
    SCOPED_TRACE(strsignal(signal));
    const pid_t run = test_support::StartLudo(kEndlessSim);
    // Its four workers are threads of its own: it starts no processes.
    for (const auto give_up = Clock::now() + 60s; ThreadsOf(run) < 5 && Clock::now() < give_up;)
      std::this_thread::sleep_for(20ms);
    EXPECT_GE(ThreadsOf(run), 5u);
    EXPECT_THAT(ChildrenOf(run), ::testing::IsEmpty());
    ASSERT_EQ(::kill(run, signal), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(run, &status, 0), run);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal);
  }
}

// Whichever worker fails, the others stop after the match each is playing and the run ends
// with its message; without that this test would wait for ever.
TEST(SimWorkersTest, AFailingWorkerStopsTheOthersAtOnce) {
  std::atomic<int> stopped{0};
  const std::optional<std::string> failure =
      app::WorkerPool().Run(4, [&](unsigned job, const std::atomic<bool>& stop) {
        if (job == 3) throw app::SimFailure{"seed 9 type Quick4: the board is wrong"};
        while (!stop) std::this_thread::sleep_for(1ms);
        ++stopped;
      });
  EXPECT_EQ(failure, "seed 9 type Quick4: the board is wrong");
  EXPECT_EQ(stopped, 3);
  EXPECT_EQ(app::WorkerPool().Run(2, [](unsigned, const std::atomic<bool>&) {}), std::nullopt);
}

// A worker that cannot start (here: no address space left for its stack) ends the run with
// that message once the workers started have been stopped and joined.
TEST(SimWorkersTest, AWorkerThatCannotStartStopsTheOnesStarted) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's shadow memory takes the address space this test limits";
#endif
  const size_t before = ThreadsOf(::getpid());
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_AS, &saved), 0);
  std::ifstream status("/proc/self/status");
  uint64_t used = 0;
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmSize:", 0) == 0) used = std::stoull(line.substr(7)) * 1024;
  rlimit tight = saved;
  tight.rlim_cur = used + (64 << 20);  // room for a few stacks of 8 MB, not for a hundred
  ASSERT_EQ(::setrlimit(RLIMIT_AS, &tight), 0);
  std::atomic<int> started{0};
  std::string message;
  try {
    app::WorkerPool().Run(100, [&](unsigned, const std::atomic<bool>& stop) {
      ++started;
      while (!stop) std::this_thread::sleep_for(1ms);
    });
  } catch (const app::WorkerStartFailure& f) {
    message = f.message;
  }
  ::setrlimit(RLIMIT_AS, &saved);
  EXPECT_THAT(message, ::testing::HasSubstr("cannot start a worker: "));
  EXPECT_GT(started, 0);
  EXPECT_LT(started, 100);
  EXPECT_EQ(ThreadsOf(::getpid()), before) << "every worker started has been joined";
}

}  // namespace
}  // namespace app_test
