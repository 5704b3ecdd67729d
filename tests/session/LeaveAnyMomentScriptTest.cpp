// Scripts that leave a match at moments drawn from a fixed seed (mid-roll, mid-move, with a
// person's choice among pieces pending, during timed steps), by every way out, and then
// settle and play on: nothing read after leaving may belong to the match that went. The
// sanitizer build runs the same scripts, where any such read stops the test.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "match/GameVariables.h"
#include "platform/Engine.h"
#include "session/ScriptRunner.h"
#include "turn/GameController.h"

namespace app_test {
namespace {

// The ways out of a running match, each as script lines.
const char* const kWaysOut[] = {
    "back\nwait 1\ncall GameVariables.onYesClick\n",
    "call BackController.BackFromGamePlay\n",
    "open HomeScreen\n",
    "open GameSelection\n",
    "call VictoryController.ReturnHome\n",
};

// The menu buttons that start a match of each kind, local ones first (people's choices).
const char* const kStarts[] = {"localClicked\ncall GameSelection.Quick4PGame",
                               "localClicked\ncall GameSelection.Quick3PGame",
                               "localClicked\ncall GameSelection.Quick2PGame",
                               "vsCompClicked\ncall GameSelection.TwoPlayerAIGame",
                               "vsCompClicked\ncall GameSelection.QuickAIGame"};

// A script that starts a match from the menus, plays into it for a drawn while, often ends on
// a roll of six so that a choice among pieces may be pending, leaves by `way`, then settles
// and plays on automatically where it is.
std::string LeavingScript(std::mt19937& draw, const char* way) {
  std::ostringstream s;
  s << "seed " << draw() % 1000 << "\nopen HomeScreen\ncall HomeScreen.PlayClicked\nwait 1\n"
    << "call GameSelection." << kStarts[draw() % std::size(kStarts)] << "\nwait 1\n";
  if (draw() % 2) s << "autoplay on\nwait " << draw() % 40 << "\nautoplay off\n";
  s << "settle\n";
  if (draw() % 4) s << "force 6\nroll\n";
  s << "wait " << (draw() % 300) / 100.0 << "\n"
    << way << "wait 1\nsettle\nstate\nautoplay on\nwait 2\nautoplay off\nstate\n";
  return s.str();
}

TEST(LeaveAnyMomentScriptTest, SettlingAfterLeavingReadsNothingOfTheMatchThatWent) {
  std::mt19937 draw(20);
  for (const char* way : kWaysOut)
    for (int round = 0; round < 24; ++round) {
      const std::string text = LeavingScript(draw, way);
      SCOPED_TRACE(text);
      std::ostringstream out, errors;
      app::ScriptRunner runner({1, ""}, out, errors);
      std::istringstream lines(text);
      int number = 0;
      std::optional<int> status;
      for (std::string line; !status && std::getline(lines, line);)
        status = runner.RunLine(line, ++number);
      ASSERT_EQ(status.value_or(0), 0) << errors.str();
      ASSERT_NE(runner.engine().scenes().activeScene(), "GamePlay");
      // Nothing class-wide still points at the pieces and blocks that went with the scene.
      const platform::EngineScope scope(runner.engine());
      EXPECT_TRUE(GameController::eligiblePlayersList()->empty());
      EXPECT_TRUE(GameController::currentTeamList()->empty());
      EXPECT_TRUE(GameVariables::allPlayerObjects()->empty());
      EXPECT_TRUE(GameVariables::allBlocks()->empty());
    }
}

}  // namespace
}  // namespace app_test
