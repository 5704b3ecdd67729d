// The match in progress kept across processes: interrupted anywhere and continued from the
// home screen in a new process, every game type ends as the uninterrupted match does; bad
// saved matches are set aside and never offered; every way out of a match but the pause
// pop-up's Leave removes it; a left match counts in the statistics once, when it ends; and
// a process killed at any moment leaves a whole saved match or none.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "match/GameSelection.h"
#include "match/SavedMatch.h"
#include "support/LudoProcess.h"

namespace {

using Json = nlohmann::json;
using test_support::RunLudo;
using test_support::TempFolder;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool Exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

// The first line the game `pid` writes to the file `out`, once it is whole; none if the game
// ends before (it is then reaped).
std::optional<std::string> FirstLine(pid_t pid, const std::string& out) {
  for (;;) {
    const std::string text = ReadFile(out);
    if (const size_t end = text.find('\n'); end != std::string::npos) return text.substr(0, end);
    if (::waitpid(pid, nullptr, WNOHANG) != 0) return std::nullopt;
    ::usleep(10000);
  }
}

// The `options` line of a game type as its menu writes it.
std::string OptionsLine(const GameType& type) {
  std::string line = "options " + type.game + (type.isComputer ? " true" : " false");
  for (const std::string& c : type.aiColor) line += " " + c;
  return line + "\n";
}

class MatchResumeTest : public ::testing::Test {
 protected:
  TempFolder folder;
  std::string dir = folder.path() + "/data";
  std::string saved = dir + "/match.json";

  // Runs a script with the data folder and gives its states, one object per `state`.
  std::vector<Json> Run(const std::string& script) {
    const auto run = RunLudo({"--prefs-dir", dir, "script", "-"}, script);
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<Json> states;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) states.push_back(Json::parse(line));
    return states;
  }

  // What a finished match is judged by: the standings and where every piece ended.
  static Json Outcome(const Json& state) {
    Json steps = Json::array();
    for (const Json& p : state["pieces"]) steps.push_back({p["name"], p["step"]});
    return {{"quickWinners", state["quickWinners"]},
            {"winningTeam", state["winningTeam"]},
            {"teams", state["teams"]},
            {"steps", steps},
            {"victoryShown", state["victoryShown"]}};
  }
};

constexpr const char* kPlayOut = "autoplay on\nwait 5000\nsettle\nstate\n";

// Each game type played through once, and again stopped after some seconds of play and
// continued from the home screen in a new process: the same standings, the same pieces.
TEST_F(MatchResumeTest, InterruptedMatchesOfEveryTypeEndAsUninterruptedOnes) {
  for (const GameType& type : GameType::All()) {
    SCOPED_TRACE(type.game);
    const std::string start = "seed 21\n" + OptionsLine(type) + "open GamePlay\n";
    std::filesystem::remove_all(dir);
    const std::vector<Json> whole = Run(start + kPlayOut);
    ASSERT_EQ(whole.size(), 1u);
    ASSERT_TRUE(whole[0]["victoryShown"].get<bool>());
    EXPECT_FALSE(whole[0]["canContinue"].get<bool>());
    EXPECT_FALSE(Exists(saved));

    int interrupted = 0;
    for (int seconds : {5, 60, 300}) {
      SCOPED_TRACE("stopped after " + std::to_string(seconds) + " s");
      std::filesystem::remove_all(dir);
      const std::vector<Json> first =
          Run(start + "autoplay on\nwait " + std::to_string(seconds) + "\nstate\n");
      if (!first.back()["canContinue"].get<bool>()) continue;  // over by then
      ++interrupted;
      const std::vector<Json> second =
          Run("open HomeScreen\nstate\ncall HomeScreen.ContinueClicked\nwait 1\nstate\n" +
              std::string(kPlayOut));
      ASSERT_EQ(second.size(), 3u);
      EXPECT_TRUE(second[0]["canContinue"].get<bool>());
      EXPECT_EQ(second[1]["scene"], "GamePlay");
      EXPECT_EQ(second[1]["game"], type.game);
      EXPECT_EQ(Outcome(second[2]), Outcome(whole[0]));
      EXPECT_FALSE(second[2]["canContinue"].get<bool>());
    }
    EXPECT_GE(interrupted, 2);
  }
}

// The saved match is written at the stable points only: read back at once, it holds the
// position the state shows, and its random source continues the same draws.
TEST_F(MatchResumeTest, ContinuedMatchStandsWhereItWasSaved) {
  const std::vector<Json> first =
      Run("seed 4\noptions QuickAI true Yellow Green Red\nopen GamePlay\nautoplay on\n"
          "wait 90\nautoplay off\nsettle\nstate\n");
  ASSERT_EQ(first.size(), 1u);
  ASSERT_TRUE(first[0]["diceEnabled"].get<bool>()) << "a person's turn waits for the dice";
  std::string why;
  const auto match = SavedMatch::FromJson(ReadFile(saved), why);
  ASSERT_TRUE(match) << why;
  EXPECT_EQ(match->currentTeam, first[0]["currentTeam"]);

  const std::vector<Json> second =
      Run("open HomeScreen\ncall HomeScreen.ContinueClicked\nwait 1\nstate\n");
  ASSERT_EQ(second.size(), 1u);
  for (const char* key : {"teams", "currentTeam", "diceNo", "sixCounter", "quickWinners"})
    EXPECT_EQ(second[0][key], first[0][key]) << key;
  EXPECT_TRUE(second[0]["diceEnabled"].get<bool>());
  for (size_t i = 0; i < first[0]["pieces"].size(); ++i) {
    const Json& was = first[0]["pieces"][i];
    const Json& now = second[0]["pieces"][i];
    EXPECT_EQ(now["step"], was["step"]) << was["name"];
    EXPECT_EQ(now["shown"], was["shown"]) << was["name"];
    EXPECT_NEAR(now["x"].get<double>(), was["x"].get<double>(), 1e-4) << was["name"];
    EXPECT_NEAR(now["y"].get<double>(), was["y"].get<double>(), 1e-4) << was["name"];
    EXPECT_NEAR(now["scale"].get<double>(), was["scale"].get<double>(), 1e-4) << was["name"];
  }
}

// The board is known only once a match has opened: a saved position with pieces of two colours
// on one unsafe block is set aside there, and the match starts from its start instead.
TEST_F(MatchResumeTest, TwoColoursOnOneUnsafeBlockAreNotContinued) {
  SavedMatch match;
  match.game = "QuickAI2p";
  match.isComputer = true;
  match.aiColor = {"Green"};
  match.seated = match.teams = {"Blue", "Green"};
  match.currentTeam = "Blue";
  match.sixCounter = {0, 0, 0, 0};
  match.random = {1, 1};
  const struct {
    const char* what;
    int blue, green;  // steps: Green's step s is Blue's step s + 26 on the ring
    bool continued;
  } cases[] = {
      {"an unsafe block", 30, 4, false},
      {"a safe block", 35, 9, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    match.pieces = {{"Blue", {c.blue, 0, 0, 0}}, {"Green", {c.green, 0, 0, 0}}};
    folder.Write("data/match.json", match.ToJson());
    const std::vector<Json> states =
        Run("open HomeScreen\ncall HomeScreen.ContinueClicked\nwait 1\nstate\n");
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0]["pieces"][0]["step"], c.continued ? c.blue : 0);
    EXPECT_EQ(Exists(saved + ".corrupt"), !c.continued);
    if (!c.continued) {
      EXPECT_THAT(states[0]["log"],
                  ::testing::Contains(::testing::HasSubstr(
                      "is no position a match can reach (Blue and Green share the unsafe block")));
    }
  }
}

// Two games on one folder: the second starts its match while the first is in its own, and
// the first then wins. The saved match is the second's now, and it is left for it.
TEST_F(MatchResumeTest, AMatchThatEndsLeavesAnotherGamesSavedMatch) {
  std::filesystem::create_directories(dir);
  const std::string in = folder.path() + "/first.in", out = folder.path() + "/first.out";
  ASSERT_EQ(::mkfifo(in.c_str(), 0600), 0);
  const pid_t first = test_support::StartLudo({"--prefs-dir", dir, "script", "-"}, in, out);
  std::ofstream feed(in);
  feed << "seed 3\noptions QuickAI2p true Green\nopen GamePlay\nplace Blue 0 57\n"
          "place Blue 1 57\nplace Blue 2 57\nplace Blue 3 56\nsettle\nstate\n"
       << std::flush;
  // The first game's state line says its match has started and been saved.
  ASSERT_TRUE(FirstLine(first, out)) << "the first game ended early";
  EXPECT_TRUE(Exists(saved));

  Run("seed 4\noptions Quick3 false\nopen GamePlay\nautoplay on\nwait 20\n");
  feed << "force 1\nroll\nsettle\nstate\n" << std::flush;
  feed.close();
  int status = 0;
  ASSERT_EQ(::waitpid(first, &status, 0), first);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const std::string last = ReadFile(out).substr(ReadFile(out).find('\n') + 1);
  EXPECT_TRUE(Json::parse(last)["victoryShown"].get<bool>());

  std::string why;
  const auto match = SavedMatch::FromJson(ReadFile(saved), why);
  ASSERT_TRUE(match) << why;
  EXPECT_EQ(match->game, "Quick3");
}

TEST_F(MatchResumeTest, OnlyThePausePopUpsLeaveKeepsTheMatch) {
  const struct {
    const char* way;
    const char* script;
    bool kept;
  } ways[] = {
      {"the victory panel", "autoplay on\nwait 5000\nsettle\n", false},
      {"the pause pop-up's Leave",
       "call GameVariables.onBackClick\ncall GameVariables.onYesClick\n", true},
      {"choosing another game",
       "call GameVariables.onBackClick\ncall BackController.BackFromGamePlay\n", false},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    std::filesystem::remove_all(dir);
    const std::vector<Json> states =
        Run(std::string("seed 3\noptions QuickAI2p true Green\nopen GamePlay\nautoplay on\n"
                        "wait 30\nautoplay off\nstate\n") +
            w.script + "wait 2\nstate\nopen HomeScreen\nstate\n");
    ASSERT_EQ(states.size(), 3u);
    EXPECT_TRUE(states[0]["canContinue"].get<bool>());
    EXPECT_EQ(states[1]["canContinue"].get<bool>(), w.kept);
    EXPECT_EQ(states[2]["canContinue"].get<bool>(), w.kept);
    EXPECT_EQ(Exists(saved), w.kept);
  }
  // A run that ends in the middle of a match leaves it to be continued.
  std::filesystem::remove_all(dir);
  Run("options Quick3 false\nopen GamePlay\nautoplay on\nwait 20\n");
  EXPECT_TRUE(Exists(saved));
}

// A match left through the pause pop-up counts nothing; continued in a new process and played to
// its end it counts once, and the counts are in the stored preferences for the next process.
TEST_F(MatchResumeTest, ALeftMatchCountsOnceWhenItEnds) {
  const std::vector<Json> left =
      Run("seed 3\noptions QuickAI2p true Green\nopen GamePlay\nautoplay on\nwait 30\n"
          "autoplay off\ncall GameVariables.onBackClick\ncall GameVariables.onYesClick\nwait 2\n"
          "open HomeScreen\nstate\n");
  ASSERT_EQ(left.size(), 1u);
  EXPECT_TRUE(left[0]["canContinue"].get<bool>());
  EXPECT_FALSE(left[0]["prefs"].contains("Stats.QuickAI2p.Played"));

  const std::vector<Json> ended = Run("open HomeScreen\ncall HomeScreen.ContinueClicked\nwait 1\n" +
                                      std::string(kPlayOut) + "open HomeScreen\nstate\n");
  ASSERT_EQ(ended.size(), 2u);
  ASSERT_TRUE(ended[0]["victoryShown"].get<bool>());
  EXPECT_FALSE(ended[1]["canContinue"].get<bool>());

  const std::vector<Json> later = Run("open HomeScreen\nstate\n");
  ASSERT_EQ(later.size(), 1u);
  const Json& prefs = later[0]["prefs"];
  EXPECT_EQ(prefs.value("Stats.QuickAI2p.Played", ""), "1");
  EXPECT_EQ(prefs.value("Stats.Computer.Played", ""), "1");
}

// A good saved match, changed in one way each, is refused with the reason.
TEST(SavedMatchTest, PositionsNoMatchReachesAreRefused) {
  SavedMatch good;
  good.game = "QuickAI";
  good.isComputer = true;
  good.aiColor = {"Yellow", "Green", "Red"};
  good.seated = {"Blue", "Red", "Green", "Yellow"};
  good.teams = {"Blue", "Red", "Yellow"};
  good.currentTeam = "Red";
  good.diceNo = 4;
  good.sixCounter = {0, 1, 2, 0};
  good.pieces = {{"Blue", {0, 3, 17, 56}},
                 {"Red", {1, 0, 0, 0}},
                 {"Green", {57, 57, 57, 57}},
                 {"Yellow", {9, 9, 0, 44}}};
  good.quickWinners = {"Green"};
  good.random = {0x0123456789abcdefULL, 0x55};
  const Json base = Json::parse(good.ToJson());
  std::string why;
  ASSERT_TRUE(SavedMatch::FromJson(base.dump(), why)) << why;
  const auto back = SavedMatch::FromJson(base.dump(), why);
  EXPECT_EQ(back->ToJson(), good.ToJson());

  using Change = void (*)(Json&);
  const struct {
    const char* what;
    Change change;
  } cases[] = {
      {"another version", [](Json& j) { j["version"] = 2; }},
      {"another kind of file", [](Json& j) { j["format"] = "ludo preferences"; }},
      {"a step past the finish", [](Json& j) { j["pieces"]["Blue"][0] = 58; }},
      {"a step below the yard", [](Json& j) { j["pieces"]["Blue"][0] = -1; }},
      {"a step that is no number", [](Json& j) { j["pieces"]["Blue"][0] = "3"; }},
      {"a colour with three pieces", [](Json& j) { j["pieces"]["Red"].erase(0); }},
      {"a colour seated twice",
       [](Json& j) {
         j["seated"] = {"Blue", "Red", "Blue", "Yellow"};
       }},
      {"seats of another game type",
       [](Json& j) {
         j["seated"] = {"Blue", "Yellow", "Green", "Red"};
       }},
      {"a finisher still in turn",
       [](Json& j) {
         j["teams"] = {"Blue", "Red", "Green", "Yellow"};
       }},
      {"a colour finished twice",
       [](Json& j) {
         j["finishers"] = {"Green", "Green"};
       }},
      {"a finisher never seated",
       [](Json& j) {
         j["finishers"] = {"Green", "Purple"};
       }},
      {"a colour gone without finishing",
       [](Json& j) {
         j["teams"] = {"Blue", "Red"};
       }},
      {"a turn order out of the seated order",
       [](Json& j) {
         j["teams"] = {"Blue", "Yellow", "Red"};
       }},
      {"a colour in turn twice",
       [](Json& j) {
         j["teams"] = {"Blue", "Red", "Yellow", "Red"};
       }},
      {"an unknown colour in turn",
       [](Json& j) {
         j["teams"] = {"Blue", "Red", "Yellow", "Purple"};
       }},
      {"a finisher with pieces out", [](Json& j) { j["pieces"]["Green"][2] = 40; }},
      {"a colour home that has not finished",
       [](Json& j) {
         j["pieces"]["Yellow"] = {57, 57, 57, 57};
       }},
      {"as many finishers as end the match",
       [](Json& j) {
         j["finishers"] = {"Green", "Yellow", "Red"};
         j["pieces"]["Yellow"] = j["pieces"]["Red"] = {57, 57, 57, 57};
         j["teams"] = {"Blue"};
         j["currentTeam"] = "Blue";
       }},
      {"the colour to play out of turn", [](Json& j) { j["currentTeam"] = "Green"; }},
      {"an unknown colour", [](Json& j) { j["currentTeam"] = "Purple"; }},
      {"a winner", [](Json& j) { j["winner"] = "Blue"; }},
      {"an unknown game type", [](Json& j) { j["options"]["game"] = "Quick9"; }},
      {"a local type with the computer on, seated as the classic game",
       [](Json& j) {
         j["options"]["game"] = "Quick4";
         j["seated"] = {"Blue", "Yellow", "Green", "Red"};
         j["teams"] = {"Blue", "Yellow", "Red"};
       }},
      {"computer colours of another type", [](Json& j) { j["options"]["aiColor"] = {"Green"}; }},
      {"no person seated",
       [](Json& j) {
         j["options"]["aiColor"] = {"Blue", "Yellow", "Green", "Red"};
       }},
      {"a dice value of 7", [](Json& j) { j["dice"]["value"] = 7; }},
      {"a run of three sixes", [](Json& j) { j["dice"]["sixRun"] = 3; }},
      {"a quick counter of 3", [](Json& j) { j["dice"]["sixCounter"][1] = 3; }},
      {"three quick counters", [](Json& j) { j["dice"]["sixCounter"].erase(0); }},
      {"an even increment", [](Json& j) { j["random"]["inc"] = "0000000000000054"; }},
      {"a short random state", [](Json& j) { j["random"]["state"] = "12ab"; }},
      {"a huge number", [](Json& j) { j["dice"]["value"] = 1e300; }},
      {"a missing field", [](Json& j) { j.erase("teams"); }},
      {"a flag that is text", [](Json& j) { j["options"]["isComputer"] = "true"; }},
      {"no object",
       [](Json& j) {
         j = Json::array({1, 2});
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Json changed = base;
    c.change(changed);
    why.clear();
    EXPECT_FALSE(SavedMatch::FromJson(changed.dump(), why));
    EXPECT_FALSE(why.empty());
  }
  for (const std::string& text : {std::string(), std::string("{"), base.dump().substr(0, 80),
                                  std::string(100000, '['), std::string("\x00\xff{}", 4)}) {
    why.clear();
    EXPECT_FALSE(SavedMatch::FromJson(text, why)) << text.substr(0, 20);
    EXPECT_FALSE(why.empty());
  }
}

// A saved match that cannot be continued is moved aside with one log line, Continue is not
// offered, and the game goes on; a file that cannot be read at all is left where it is.
TEST_F(MatchResumeTest, BadSavedMatchesAreSetAsideAndNotOffered) {
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"not JSON", "{\"format\": \"ludo saved match\", "},
      {"another version", "{\"format\": \"ludo saved match\", \"version\": 7}"},
      {"larger than a megabyte", std::string(2 << 20, ' ')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    folder.Write("data/match.json", c.bytes);
    const std::vector<Json> states =
        Run("open HomeScreen\nstate\ncall HomeScreen.ContinueClicked\nwait 1\nstate\n");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_FALSE(states[0]["canContinue"].get<bool>());
    EXPECT_THAT(states[0]["log"], ::testing::Contains(::testing::StartsWith(
                                      "Saved match: " + saved + " cannot be continued")));
    EXPECT_EQ(states[1]["scene"], "HomeScreen");
    EXPECT_FALSE(Exists(saved));
    EXPECT_TRUE(ReadFile(saved + ".corrupt") == c.bytes) << "the file kept aside is the one found";
  }
  // A FIFO would block a plain read: it is not read, not offered and left alone.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  ASSERT_EQ(::mkfifo(saved.c_str(), 0600), 0);
  const std::vector<Json> states = Run("open HomeScreen\nstate\n");
  ASSERT_EQ(states.size(), 1u);
  EXPECT_FALSE(states[0]["canContinue"].get<bool>());
  EXPECT_TRUE(std::filesystem::is_fifo(saved));
}

// Matches played one after another are killed at random moments after the first has
// started: the saved match is then always whole and continuable, or absent. The soak run
// sets LUDO_MATCH_KILL_ROUNDS to many more rounds than the default.
TEST_F(MatchResumeTest, KilledAtAnyMomentLeavesAWholeSavedMatchOrNone) {
  const char* roundsSet = std::getenv("LUDO_MATCH_KILL_ROUNDS");
  const int rounds = roundsSet ? std::atoi(roundsSet) : 12;
  // The state line after the scene opens tells that the first match has started and been
  // saved, however slowly the game got there (a sanitizer build, a loaded machine).
  std::string script = "options QuickAI true Yellow Green Red\nopen GamePlay\nstate\nautoplay on\n";
  for (int i = 0; i < 40; ++i) script += "wait 5000\nsettle\ncall VictoryController.ReplayGame\n";
  const std::string file = folder.Write("play.script", script);
  const std::string out = folder.path() + "/play.out";
  std::minstd_rand random(5);
  int whole = 0;
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const pid_t pid = test_support::StartLudo(
        {"--seed", std::to_string(round), "--prefs-dir", dir, "script", file}, "/dev/null", out);
    ASSERT_GT(pid, 0);
    const std::optional<std::string> started = FirstLine(pid, out);
    ASSERT_TRUE(started) << "the game ended before its match started";
    EXPECT_TRUE(Json::parse(*started)["canContinue"].get<bool>()) << *started;
    ::usleep(std::uniform_int_distribution<useconds_t>(20000, 400000)(random));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    if (!Exists(saved)) continue;
    std::string why;
    EXPECT_TRUE(SavedMatch::FromJson(ReadFile(saved), why)) << why;
    ++whole;
  }
  EXPECT_GT(whole, 0);
}

}  // namespace
