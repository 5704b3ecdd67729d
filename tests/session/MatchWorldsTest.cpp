// Many matches in one process: each engine keeps its own match world, so scripts run side by
// side (taking turns line by line on one thread, or each on a thread of its own) print byte
// for byte the transcripts they print alone.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "session/ScriptRunner.h"

namespace app_test {
namespace {

// Whole matches of several game types, a capture, a finish and the menus.
const char* const kScripts[] = {"game-quick4",  "game-quickai", "game-2player",
                                "rule-capture", "rule-finish",  "journey-menus"};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// One script's run: its lines, its runner and what it printed.
struct ScriptRun {
  explicit ScriptRun(const std::string& name)
      : lines(Lines(ReadFile(LUDO_SOURCE_DIR "/tests/scripts/" + name + ".script"))),
        expected(ReadFile(LUDO_SOURCE_DIR "/tests/scripts/" + name + ".expected")),
        runner(std::make_unique<app::ScriptRunner>(app::ScriptRunner::Options{}, out, err)) {}
  // Runs line `i` if the script has it and has not ended; false once it has nothing more.
  bool Step(size_t i) {
    if (ended || i >= lines.size()) return false;
    ended = runner->RunLine(lines[i], static_cast<int>(i) + 1).has_value();
    return true;
  }
  std::vector<std::string> lines;
  std::string expected;
  std::ostringstream out, err;
  std::unique_ptr<app::ScriptRunner> runner;
  bool ended = false;
};

TEST(MatchWorldsTest, ScriptsTakingTurnsOnOneThreadPrintWhatTheyPrintAlone) {
  std::vector<std::unique_ptr<ScriptRun>> runs;
  for (const char* name : kScripts) runs.push_back(std::make_unique<ScriptRun>(name));
  for (size_t i = 0;; ++i) {
    bool any = false;
    for (auto& run : runs) any = run->Step(i) || any;
    if (!any) break;
  }
  for (size_t k = 0; k < runs.size(); ++k) {
    EXPECT_EQ(runs[k]->err.str(), "") << kScripts[k];
    EXPECT_EQ(runs[k]->out.str(), runs[k]->expected) << kScripts[k];
  }
}

TEST(MatchWorldsTest, ScriptsOnThreadsOfTheirOwnPrintWhatTheyPrintAlone) {
  std::vector<std::unique_ptr<ScriptRun>> runs;
  for (const char* name : kScripts) runs.push_back(std::make_unique<ScriptRun>(name));
  std::vector<std::thread> threads;
  for (auto& run : runs)
    threads.emplace_back([&run] {
      for (size_t i = 0; run->Step(i); ++i) {
      }
    });
  for (std::thread& t : threads) t.join();
  for (size_t k = 0; k < runs.size(); ++k) {
    EXPECT_EQ(runs[k]->err.str(), "") << kScripts[k];
    EXPECT_EQ(runs[k]->out.str(), runs[k]->expected) << kScripts[k];
  }
}

}  // namespace
}  // namespace app_test
