// The simulator's worker processes: the totals do not depend on how many there are, and
// they end with the run that started them, however the run ends.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/Simulator.h"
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

// Reaps this process's children until it has none; false if some are left at `deadline`.
bool ReapAllBy(Clock::time_point deadline) {
  for (;;) {
    const pid_t pid = ::waitpid(-1, nullptr, WNOHANG);
    if (pid < 0 && errno == ECHILD) return true;
    if (pid > 0) continue;
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(10ms);
  }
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

TEST(SimWorkersTest, WorkersEndWhenTheRunIsKilled) {
  // Workers left behind by a dead run become this process's children, to be counted here.
  ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  for (const int signal : {SIGKILL, SIGTERM, SIGINT}) {
    SCOPED_TRACE(strsignal(signal));
    const pid_t run = test_support::StartLudo(kEndlessSim);
    std::vector<pid_t> workers;
    for (const auto give_up = Clock::now() + 60s; workers.size() < 4 && Clock::now() < give_up;) {
      std::this_thread::sleep_for(20ms);
      workers = ChildrenOf(run);
    }
    EXPECT_EQ(workers.size(), 4u);
    ASSERT_EQ(::kill(run, signal), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(run, &status, 0), run);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal);
    // They end at once; the time allowed only keeps a busy machine from failing the test.
    const bool allEnded = ReapAllBy(Clock::now() + 10s);
    EXPECT_TRUE(allEnded) << "workers still running after their run was killed";
    if (!allEnded) {
      for (const pid_t w : workers) ::kill(w, SIGKILL);
      ReapAllBy(Clock::now() + 10s);
    }
  }
  ::prctl(PR_SET_CHILD_SUBREAPER, 0);
}

// Whichever worker dies, the run says so as soon as it does and ends the others, even when
// they would play on for hours; here the last one started is killed.
TEST(SimWorkersTest, AKilledWorkerEndsTheRunAtOnce) {
  auto run = std::async(std::launch::async, [] { return test_support::RunLudo(kEndlessSim); });
  std::vector<pid_t> workers;
  for (const auto give_up = Clock::now() + 60s; workers.size() < 4 && Clock::now() < give_up;) {
    std::this_thread::sleep_for(20ms);
    for (const pid_t ludo : ChildrenOf(::getpid())) workers = ChildrenOf(ludo);
  }
  ASSERT_EQ(workers.size(), 4u);
  ASSERT_EQ(::kill(*std::max_element(workers.begin(), workers.end()), SIGKILL), 0);
  // Without the run ending, the endless one would hold the test to its time limit.
  const auto result = run.get();
  EXPECT_EQ(result.status, 1);
  EXPECT_THAT(result.err, ::testing::HasSubstr("a worker was ended by signal 9"));
}

TEST(SimWorkersTest, AWorkerThatCannotStartEndsTheOnesStarted) {
  // A limit that leaves four descriptors free: three workers start, the fourth cannot.
  std::set<int> open;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
    open.insert(std::stoi(entry.path().filename()));
  int limit = 0;
  for (int free = 0; free < 4; ++limit)
    if (!open.count(limit)) ++free;
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
  rlimit tight = saved;
  tight.rlim_cur = static_cast<rlim_t>(limit);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
  std::string failure;
  try {
    // Workers that were left would show here as running or as not yet reaped.
    app::RunSimulation("QuickAI", 1000, 1, 8, false);
  } catch (const app::SimFailure& f) {
    failure = f.message;
  }
  ::setrlimit(RLIMIT_NOFILE, &saved);
  EXPECT_THAT(failure, ::testing::HasSubstr("cannot start a worker: Too many open files"));
  // Every worker started has been ended and reaped before the failure was reported.
  errno = 0;
  EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

}  // namespace
}  // namespace app_test
