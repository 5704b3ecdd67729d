// The `ludo` command line as a person meets it, run as a process of its own: how numbers are
// read, what a refused argument says, and output that cannot be written.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LudoProcess.h"

namespace app_test {
namespace {

using test_support::Output;
using test_support::RunLudo;
using test_support::TempFolder;
using ::testing::HasSubstr;
using ::testing::Not;

// Runs the `ludo` program with tables of arguments and checks its exit status and what it prints.
// The status tells the outcomes apart: 0 for a good run, 1 when standard output cannot be written,
// 2 for a refused argument or script line. Failures must also leave exactly one line on standard
// error, so each table loop checks for a part of the message and then for the place of the first
// newline.
struct Refusal {
  std::vector<std::string> args;
  std::string message;  // a part of the one line on standard error
};

// Every numeric option takes plain decimal in its range and nothing else, the same way.
TEST(CommandLineTest, NumbersArePlainDecimalForEveryOption) {
  const std::vector<std::string> sim = {"sim", "--type", "Quick2"};
  // Copies the base arguments for each case, so cases don't affect each other: {"--games", "010"}
  // would give sim --type Quick2 --games 010. The base is otherwise acceptable, which leaves the
  // added number as the thing refused.
  auto simWith = [&sim](std::vector<std::string> more) {
    std::vector<std::string> args = sim;
    args.insert(args.end(), more.begin(), more.end());
    return args;
  };
  // Several rows sit just past a limit: 1099511627777 is one above 2^40, 1025 jobs is one above
  // 1024, and 36000.5 seconds and speed 100.5 show that a fraction over the top is refused too.
  const Refusal cases[] = {
      {simWith({"--games", "0x10"}), "--games: '0x10' is not a whole number from 1 to"},
      {simWith({"--games", " 5"}), "--games: ' 5' is not a whole number"},
      {simWith({"--games", "+5"}), "--games: '+5' is not a whole number"},
      {simWith({"--games", "1e3"}), "--games: '1e3' is not a whole number"},
      {simWith({"--games", "0"}), "--games: '0' is not a whole number from 1 to"},
      {simWith({"--games", "1099511627777"}), "to 1099511627776"},
      {simWith({"--games", "5", "--jobs", "0x2"}), "--jobs: '0x2' is not a whole number"},
      {simWith({"--games", "5", "--jobs", "1025"}), "--jobs: '1025' is not a whole number"},
      {{"bench", "--jobs", "-1"}, "--jobs: '-1' is not a whole number from 0 to 1024"},
      {{"--seed", " 5", "bench"}, "--seed: ' 5' is not a whole number"},
      {{"--seed", "18446744073709551616", "bench"}, "--seed: '18446744073709551616' is not"},
      {{"screenshot", "--out", "x.png", "--seconds", "nan"}, "--seconds: 'nan' is not a number"},
      {{"screenshot", "--out", "x.png", "--seconds", "inf"}, "--seconds: 'inf' is not a number"},
      {{"screenshot", "--out", "x.png", "--seconds", "1e1"}, "--seconds: '1e1' is not a number"},
      {{"screenshot", "--out", "x.png", "--seconds", "-1"}, "--seconds: '-1' is not a number"},
      {{"screenshot", "--out", "x.png", "--seconds", "36000.5"}, "from 0 to 36000"},
      {{"play", "--speed", "0x2"}, "--speed: '0x2' is not a speed from 1 to 100"},
      {{"play", "--speed", "1e1"}, "--speed: '1e1' is not a speed"},
      {{"play", "--speed", "+5"}, "--speed: '+5' is not a speed"},
      {{"play", "--speed", " 7"}, "--speed: ' 7' is not a speed"},
      {{"play", "--speed", "5 "}, "--speed: '5 ' is not a speed"},
      {{"play", "--speed", "0x1p3"}, "--speed: '0x1p3' is not a speed"},
      {{"play", "--speed", "0.5"}, "--speed: '0.5' is not a speed from 1 to 100"},
      {{"play", "--speed", "100.5"}, "--speed: '100.5' is not a speed from 1 to 100"},
      {{"screenshot", "--out", "x.png", "--size", " 16x16"}, "--size: ' 16x16' is not WxH"},
      {{"screenshot", "--out", "x.png", "--size", "0x40x0x40"}, "--size: '0x40x0x40' is not WxH"},
  };
  for (const Refusal& c : cases) {
    const auto run = RunLudo(c.args);
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_THAT(run.err, HasSubstr(c.message));
    // The first newline must be the last byte, which means one line, properly ended. Empty output
    // would slip through, since npos equals size() - 1 when the size is 0, but the substring check
    // before this already fails on it.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "not one line: " << run.err;
  }
}

// Read as octal, 010 would play 8 games; the run has to report 10.
TEST(CommandLineTest, LeadingZerosAreDecimal) {
  const auto run = RunLudo({"--seed", "1", "sim", "--type", "Quick2", "--games", "010"});
  EXPECT_EQ(run.status, 0) << run.err;
  // The comma is part of the search text, so a count such as 100 does not match.
  EXPECT_THAT(run.out, HasSubstr("\"games\":10,"));
}

// A refused argument or script line gives one line on standard error that quotes at most
// 80 bytes of any argument or word, and status 2.
TEST(CommandLineTest, RefusalsAreOneShortLine) {
  // 200 bytes is well over the 80 that a message may quote, so every use of this word has to be
  // cut.
  const std::string y(200, 'y');
  // The expected quote is the first 80 bytes followed by an ellipsis, written as its three UTF-8
  // bytes.
  const std::string cut = std::string(80, 'y') + "\xE2\x80\xA6";
  const TempFolder folder;
  // A regular file, used below both where a folder is expected and as the parent of a folder that
  // cannot exist.
  const std::string file = folder.Write("file", "");
  const struct {
    std::vector<std::string> args;
    // Fed to the process as standard input, which `script -` reads its lines from.
    std::string input;
    std::string message;
  } cases[] = {
      {{y}, "", "unknown command '" + cut + "'"},
      {{"--" + y}, "", "unknown option '--" + cut.substr(2) + "'"},
      {{"sim", "--type", y, "--games", "1"}, "", "--type: " + cut},
      {{"sim", "--check=" + y}, "", cut},
      {{"--seed", y, "bench"}, "", "--seed: '" + cut + "'"},
      {{"script", folder.path() + "/" + y}, "", "y\xE2\x80\xA6': No such file"},
      {{"script", "-"}, y + "\n", "line 1: unknown command '" + cut + "'"},
      {{"script", "-"}, "open GamePlay\ntap Blue " + y + "\n", "line 2: piece '" + cut},
      {{"screenshot", "--out", folder.path()}, "", "--out: '" + folder.path() + "' is a folder"},
      {{"screenshot", "--out", "-"}, "", "--out: '-' is refused"},
      {{"screenshot", "--out", "x.png", "--scene", y}, "", "--scene: '" + cut + "' is not a scene"},
      {{"screenshot", "--out", "x.png", "--scene", "homescreen"},
       "",
       "'homescreen' is not a scene"},
      {{"play", "--banner-id", "a\tb"}, "", "--banner-id: an ad unit id must be plain text"},
      {{"play", "--interstitial-id", "a\nb"}, "", "--interstitial-id: an ad unit id must be"},
      {{"play", "--server", "http://127.0.0.1/"},
       "",
       "--server: 'http://127.0.0.1/' is not a ws://"},
      {{"play", "--server", "ws://" + y + "#"},
       "",
       "--server: 'ws://" + cut.substr(5) + "' is not"},
      {{"play", "--server", "wss://example.org/ws"}, "", "the window's link has no TLS"},
      {{"play", "--room", "abc234"}, "", "--room: 'abc234' is not a room code"},
      {{"play", "--room", y}, "", "--room: '" + cut + "' is not a room code"},
      {{"--prefs-dir", file, "script", "-"}, "", "--prefs-dir: '" + file + "' is not a folder"},
      {{"--prefs-dir", file + "/sub", "script", "-"}, "", "is not a folder"},
  };
  for (const auto& c : cases) {
    const auto run = RunLudo(c.args, c.input);
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_THAT(run.err, HasSubstr(c.message));
    // A run of 81 letters anywhere in the output would mean that some quote went over the limit,
    // even if the expected part is also there.
    EXPECT_THAT(run.err, Not(HasSubstr(std::string(81, 'y'))));
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "not one line: " << run.err;
  }
}

// Text from outside echoed in a message never reaches the terminal as control bytes: a
// script's word, an argument, a file name are shown with those bytes escaped.
TEST(CommandLineTest, ControlBytesInRefusalsAreShownEscaped) {
  // Holds two escape bytes and a bell among printable characters, forming terminal sequences that
  // would set a title and clear the screen.
  const std::string raw = "\033]0;T\007\033[2J";
  // The backslashes are doubled, so this is the visible text \x1b and \x07; the printable
  // characters between them stay as they are.
  const std::string shown = "\\x1b]0;T\\x07\\x1b[2J";
  const struct {
    std::vector<std::string> args;
    std::string input;
    // Only the start of the message; the escaped word is looked for separately, as it is the same
    // in every case.
    std::string message;
  } cases[] = {
      {{"script", "-"}, "open " + raw + "\n", "line 1: "},
      {{"script", "-"}, "open " + raw + std::string(100, 'y') + "\n", "line 1: "},
      {{"sim", "--type", raw, "--games", "1"}, "", "--type: "},
      {{"script", "no-such-" + raw}, "", "cannot read script 'no-such-"},
      {{"--" + raw}, "", "unknown option '--"},
  };
  for (const auto& c : cases) {
    const auto run = RunLudo(c.args, c.input);
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_THAT(run.err, HasSubstr(c.message));
    EXPECT_THAT(run.err, HasSubstr(shown)) << run.err;
    // The last byte is left out because it is the newline that ends the line. The cast matters
    // where char is signed: the bytes of a UTF-8 ellipsis would be negative there and fail the
    // comparison with 0x20.
    for (const char byte : run.err.substr(0, run.err.size() - 1))
      EXPECT_TRUE(static_cast<unsigned char>(byte) >= 0x20 && byte != 0x7f) << run.err;
  }
}

// Runs each command twice, with standard output full and with it closed, so that a lost result is
// never reported as success. Even --help and --version have to fail.
TEST(CommandLineTest, OutputThatCannotBeWrittenFailsTheRun) {
  const struct {
    std::vector<std::string> args;
    std::string input;
  } cases[] = {
      {{"--seed", "1", "sim", "--type", "Quick2", "--games", "5"}, ""},
      {{"script", "-"}, "state\n"},
      {{"bench", "--jobs", "2"}, ""},
      {{"--help"}, ""},
      {{"--version"}, ""},
  };
  for (const auto& c : cases)
    for (const Output output : {Output::Full, Output::Closed}) {
      const auto run = RunLudo(c.args, c.input, output);
      // Status 1, not 2: the arguments are fine and only the writing failed.
      EXPECT_EQ(run.status, 1) << c.args.front();
      EXPECT_THAT(run.err, HasSubstr("ludo: cannot write standard output")) << c.args.front();
      EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "not one line: " << run.err;
    }
}

}  // namespace
}  // namespace app_test
