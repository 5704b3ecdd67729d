// `ludo script` run as a process of its own: a script that cannot be read, or is too long,
// stops the run with one line naming the file and the reason.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/LudoProcess.h"

namespace app_test {
namespace {

using test_support::RunLudo;
using test_support::TempFolder;
using ::testing::HasSubstr;

constexpr size_t kLineLimit = 4096;
constexpr size_t kScriptLimit = size_t{16} << 20;

// A comment line of exactly `bytes` bytes before its line end.
std::string CommentLine(size_t bytes) {
  std::string line(bytes, 'x');
  line.front() = '#';
  return line + '\n';
}

// `lines` comment lines of kLineLimit bytes with their line ends, then `extra` bytes.
std::string LongScript(size_t lines, size_t extra) {
  std::string script;
  for (size_t i = 0; i < lines; ++i) script += CommentLine(kLineLimit - 1);
  return script + std::string(extra, '\n');
}

TEST(ScriptCommandTest, AnUnreadableOrOverlongScriptStopsWithItsReason) {
  const TempFolder folder;
  const struct {
    std::string file;  // "-" for standard input
    std::string input;
    std::string message;
  } cases[] = {
      {folder.path(), "", "cannot read script '" + folder.path() + "': Is a directory"},
      {folder.path() + "/missing", "", "'" + folder.path() + "/missing': No such file"},
      {folder.Write("long-line", "state\n" + CommentLine(kLineLimit + 1)), "",
       "': line 2 is longer than 4096 bytes"},
      {"-", "state\n" + CommentLine(kLineLimit + 1), "from standard input: line 2 is longer"},
      {"-", LongScript(kScriptLimit / kLineLimit, 1),
       "from standard input: it is longer than 16 MB"},
  };
  for (const auto& c : cases) {
    const auto run = RunLudo({"script", c.file}, c.input);
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_THAT(run.err, HasSubstr(c.message));
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "not one line: " << run.err;
  }
}

// Numbers in a script are plain decimal, as on the command line.
TEST(ScriptCommandTest, NumbersInAScriptArePlainDecimal) {
  const struct {
    std::string line;
    int status;
    std::string message;
  } cases[] = {
      {"wait 1e1", 2, "line 1: '1e1' is not a number of seconds"},
      {"wait -1", 2, "line 1: '-1' is not a number of seconds"},
      {"wait 0x10", 2, "line 1: '0x10' is not a number of seconds"},
      {"seed +5", 2, "line 1: seed '+5' is not a whole number"},
      {"force 07", 2, "line 1: value 07 is out of range (1 to 6)"},
      {"wait 2.5", 0, ""},
      {"seed 010", 0, ""},
  };
  for (const auto& c : cases) {
    const auto run = RunLudo({"script", "-"}, c.line + "\n");
    EXPECT_EQ(run.status, c.status) << c.line;
    if (!c.message.empty()) {
      EXPECT_THAT(run.err, HasSubstr(c.message)) << c.line;
    }
  }
}

TEST(ScriptCommandTest, ScriptsUpToTheLimitsRun) {
  const struct {
    std::string name;
    std::string script;
  } cases[] = {
      {"a longest line", CommentLine(kLineLimit) + "state\n"},
      {"a longest script", "state\n" + LongScript(kScriptLimit / kLineLimit - 1, kLineLimit - 6)},
      {"no line end at the end", "state"},
  };
  for (const auto& c : cases) {
    const auto run = RunLudo({"script", "-"}, c.script);
    EXPECT_EQ(run.status, 0) << c.name << ": " << run.err;
    EXPECT_THAT(run.out, HasSubstr("{\"scene\":")) << c.name;
  }
}

// Bytes that are not UTF-8, in a script's preference or in the stored ones, print as U+FFFD.
TEST(ScriptCommandTest, StatesAreValidJsonWhateverBytesThePreferencesHold) {
  const std::string replaced = "\xEF\xBF\xBD";
  const struct {
    std::string name;
    std::string script;
    std::string storedPrefs;  // the prefs.txt of --prefs-dir
    nlohmann::json prefs;
  } cases[] = {
      {"a value", "pref K a\xff\nstate\n", "", {{"K", "a" + replaced}}},
      {"a key", "pref \xc3(K v\nstate\n", "", {{replaced + "(K", "v"}}},
      {"a stored value",
       "state\n",
       "ludo-preferences 1\nK\t\xff\xfe\n",
       {{"K", replaced + replaced}}},
  };
  for (const auto& c : cases) {
    const TempFolder folder;
    if (!c.storedPrefs.empty()) folder.Write("prefs.txt", c.storedPrefs);
    const auto run = RunLudo({"--prefs-dir", folder.path(), "script", "-"}, c.script);
    ASSERT_EQ(run.status, 0) << c.name << ": " << run.err;
    const nlohmann::json state = nlohmann::json::parse(run.out, nullptr, false);
    ASSERT_FALSE(state.is_discarded()) << c.name << ": " << run.out;
    EXPECT_EQ(state["prefs"], c.prefs) << c.name;
  }
}

}  // namespace
}  // namespace app_test
