// "See results": offered only once no person is left unfinished, and playing the rest at once
// ends where playing on ends, at any game speed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dice/GameSpeed.h"
#include "screens/SeeResults.h"
#include "support/MatchFixture.h"

namespace {

class SeeResultsTest : public MatchFixture {
 protected:
  platform::GameObject* Button() { return engine.scenes().Find("SeeResultsButton"); }
  bool VictoryShown() { return GameVariables::Instance()->victoryScreen->activeInHierarchy(); }
  bool Offered() { return Button()->activeInHierarchy(); }

  // A match against the computer in which the person (Blue) is one step from finishing; it
  // rolls the 1 and finishes, and the computer seats play on.
  void OpenWithThePersonFinishing(uint64_t seed) {
    Open("QuickAI", true, {}, seed);
    Settle();
    for (int k = 0; k < 3; ++k) Place("Blue", k, 57);
    Place("Blue", 3, 56);
    Force(1);
    ASSERT_FALSE(Offered());
    ASSERT_TRUE(Roll());
    ASSERT_TRUE(platform::JumpUntil(engine, [this] { return Offered(); }));
    ASSERT_EQ(GameController::quickWinners()->front(), "Blue");
  }

  // The places the victory panel shows: the finishers in order, then the winner.
  std::vector<std::string> Places() {
    std::vector<std::string> places = *GameController::quickWinners();
    places.push_back(GameController::winningTeam());
    return places;
  }
};

TEST_F(SeeResultsTest, IsOfferedOnlyOnceNoPersonIsLeftUnfinished) {
  Open("QuickAI", true);
  Settle();
  EXPECT_FALSE(Offered());
  EXPECT_FALSE(SeeResults::Decided());
  // Asked for while the person still plays, it changes nothing.
  Log();
  engine.handlers().CallInScene(engine.scenes(), "SeeResults.SeeResultsClicked");
  EXPECT_FALSE(VictoryShown());
  EXPECT_EQ(Log(),
            std::vector<std::string>{"SeeResults.SeeResultsClicked ignored: a person still plays"});

  // A local match never offers it: every colour is a person's.
  Open("Quick4", false);
  Settle();
  for (int k = 0; k < 3; ++k) Place("Blue", k, 57);
  Place("Blue", 3, 56);
  Force(1);
  ASSERT_TRUE(Roll());
  Settle();
  EXPECT_EQ(GameController::quickWinners()->size(), 1u);
  EXPECT_FALSE(Offered());
}

TEST_F(SeeResultsTest, ReachesThePlacesOfPlayingOn) {
  for (uint64_t seed : {1, 2, 3, 4, 5, 6}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // At once: the victory panel is up when the tap returns, and nothing of the rest was
    // heard (at most the button's click).
    engine.prefs().Delete(GameSpeed::kKey);
    OpenWithThePersonFinishing(seed);
    Sounds();
    ASSERT_TRUE(Button()->GetComponent<platform::Button>()->Activate(engine.handlers()));
    EXPECT_TRUE(VictoryShown());
    EXPECT_FALSE(Offered());
    for (const std::string& clip : Sounds()) EXPECT_EQ(clip, "click_v1");
    const std::vector<std::string> atOnce = Places();
    EXPECT_EQ(atOnce.size(), 4u);

    // Playing on at Normal, from deadline to deadline.
    OpenWithThePersonFinishing(seed);
    ASSERT_TRUE(platform::JumpUntil(engine, [this] { return VictoryShown(); }));
    EXPECT_EQ(Places(), atOnce);
    EXPECT_FALSE(Offered());  // a match that ends by itself takes the offer away

    // Playing on at Turbo, frame by frame as a window does.
    engine.prefs().Set(GameSpeed::kKey, "Turbo");
    OpenWithThePersonFinishing(seed);
    ASSERT_TRUE(platform::RunUntil(
        engine, [this] { return VictoryShown(); }, 36000));
    EXPECT_EQ(Places(), atOnce);
  }
}

}  // namespace
