// The match's head-up menu: pausing behind the exit pop-up (back key and button), leaving,
// the settings panel's sound toggles, and abandoning the match for the selection screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/MatchSnapshot.h"
#include "platform/Audio.h"
#include "platform/Graphics.h"
#include "screens/BackController.h"
#include "screens/TransitionManager.h"
#include "support/MatchFixture.h"

namespace {

class MatchMenuTest : public MatchFixture {
 protected:
  void SetUp() override {
    engine.prefs().Set("SfxPref", "On");
    engine.prefs().Set("MusicPref", "On");
    Open("QuickAI", true, {"Yellow", "Green", "Red"});
    Wait(0.1);
    Sounds();
  }
  bool Call(const std::string& handler) {
    return engine.handlers().CallInScene(engine.scenes(), handler);
  }
  void Back() {
    engine.input().PressBack();
    Wait(platform::kFrameSeconds);
  }
  bool PopUpShown() { return GameVariables::Instance->exitPopUp->activeInHierarchy(); }
  double TimeScale() { return engine.time().timeScale(); }
  platform::AudioSource& Music() {
    return *engine.scenes().Find("MusicGameObject")->GetComponent<platform::AudioSource>();
  }
};

TEST_F(MatchMenuTest, BackKeyAndButtonsPauseAndResumeBehindThePopUp) {
  Back();
  EXPECT_TRUE(PopUpShown());
  EXPECT_EQ(TimeScale(), 0);
  EXPECT_TRUE(Sounds().empty());  // the back key plays no click
  Back();
  EXPECT_FALSE(PopUpShown());
  EXPECT_EQ(TimeScale(), 1);

  ASSERT_TRUE(Call("GameVariables.onBackClick"));
  EXPECT_TRUE(PopUpShown());
  EXPECT_EQ(TimeScale(), 0);
  ASSERT_TRUE(Call("GameVariables.onNoClick"));
  EXPECT_FALSE(PopUpShown());
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"click_v1", "click_v1"}));
}

TEST_F(MatchMenuTest, NothingMovesWhilePausedAndTheMatchGoesOnAfterwards) {
  // Blue rolls; whatever follows (a move, the turn passing, a computer's roll) waits on game
  // time.
  Force(3);
  ASSERT_TRUE(Roll());
  Back();
  const MatchSnapshot before = MatchSnapshot::Take();
  const double clock = engine.time().time();
  Wait(30);
  EXPECT_EQ(engine.time().time(), clock);
  EXPECT_EQ(MatchSnapshot::Take().currentTeam, before.currentTeam);
  EXPECT_EQ(MatchSnapshot::Take().diceNo, before.diceNo);
  Back();
  // The roll ends, nothing can move, and the turn passes to the computer's "Red".
  Wait(1.5);
  EXPECT_EQ(MatchSnapshot::Take().currentTeam, "Red");
}

TEST_F(MatchMenuTest, AnOpenPanelTakesTheTapsMeantForTheBoard) {
  const platform::Vec2 dice = engine.scenes().Find("Dice")->position().xy();
  ASSERT_TRUE(DiceEnabled());
  for (const char* open : {"GameVariables.onBackClick", "GameVariables.settingClicked"}) {
    SCOPED_TRACE(open);
    ASSERT_TRUE(Call(open));
    EXPECT_TRUE(engine.input().Tap(engine.scenes(), engine.handlers(), dice));
    EXPECT_TRUE(DiceEnabled());  // the tap landed on the panel, not on the dice
    ASSERT_TRUE(Call(std::string(open) == "GameVariables.onBackClick"
                         ? "GameVariables.onNoClick"
                         : "GameVariables.cancelClicked"));
  }
  EXPECT_TRUE(engine.input().Tap(engine.scenes(), engine.handlers(), dice));
  EXPECT_FALSE(DiceEnabled());  // rolling
}

TEST_F(MatchMenuTest, BackKeyDoesNothingOnceTheVictoryPanelIsUp) {
  GameController::ShowVictory();
  Back();
  EXPECT_FALSE(PopUpShown());
  EXPECT_EQ(TimeScale(), 1);
}

TEST_F(MatchMenuTest, YesResumesAsksForAnInterstitialAndGoesHomeThroughTheOverlay) {
  Back();
  Log();
  ASSERT_TRUE(Call("GameVariables.onYesClick"));
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_EQ(Log(), std::vector<std::string>{"Interstitial ad is not ready yet"});
  EXPECT_EQ(TransitionManager::instance->sceneName, "HomeScreen");
  EXPECT_TRUE(TransitionManager::instance->transitionActive);
}

TEST_F(MatchMenuTest, SettingsPanelLeavesTheMatchRunningAndTogglesClickBeforeTheyWrite) {
  ASSERT_TRUE(Call("GameVariables.settingClicked"));
  EXPECT_TRUE(GameVariables::Instance->SettingPanel->activeInHierarchy());
  EXPECT_EQ(TimeScale(), 1);
  Sounds();
  Log();

  // Effects off: the click still sounds; back on: silent.
  ASSERT_TRUE(Call("GameVariables.SfxClicked"));
  EXPECT_EQ(engine.prefs().Get("SfxPref"), "Off");
  EXPECT_EQ(GameVariables::Instance->Sfx->sprite(), "sfx_off");
  ASSERT_TRUE(Call("GameVariables.SfxClicked"));
  EXPECT_EQ(engine.prefs().Get("SfxPref"), "On");
  EXPECT_EQ(GameVariables::Instance->Sfx->sprite(), "sfx_on");
  EXPECT_EQ(Sounds(), std::vector<std::string>{"click_v1"});

  // Music off mutes and on unmutes; playback itself goes on.
  ASSERT_TRUE(Music().isPlaying());
  ASSERT_TRUE(Call("GameVariables.MusicClicked"));
  EXPECT_EQ(engine.prefs().Get("MusicPref"), "Off");
  EXPECT_TRUE(Music().mute());
  EXPECT_TRUE(Music().isPlaying());
  EXPECT_EQ(GameVariables::Instance->Music->sprite(), "music_off");
  ASSERT_TRUE(Call("GameVariables.MusicClicked"));
  EXPECT_FALSE(Music().mute());
  EXPECT_EQ(GameVariables::Instance->Music->sprite(), "music_on");
  EXPECT_EQ(Log(),
            (std::vector<std::string>{"SfxClicked", "SfxClicked", "MusicClicked", "MusicClicked"}));

  ASSERT_TRUE(Call("GameVariables.cancelClicked"));
  EXPECT_FALSE(GameVariables::Instance->SettingPanel->activeInHierarchy());
}

TEST_F(MatchMenuTest, ButtonsThatOnlyLogAndLinks) {
  Log();
  Sounds();
  ASSERT_TRUE(Call("GameVariables.RewardAdBtnClicked"));
  ASSERT_TRUE(Call("GameVariables.CloseBtnClicked"));
  EXPECT_EQ(Log(), (std::vector<std::string>{"Reward AdBtn Clicked", "CloseBtnClicked"}));
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"click_v1", "click_v1"}));
  // The reward button is hidden in every game type.
  EXPECT_FALSE(engine.scenes().Find("rewardBtn")->activeInHierarchy());

  ASSERT_TRUE(engine.handlers().CallInScene(engine.scenes(), "GameVariables.OpenMoreAppLink",
                                            "https://example.com/more"));
  ASSERT_TRUE(engine.handlers().CallInScene(engine.scenes(), "GameVariables.OpenMoreAppLink",
                                            "file:///etc/passwd"));
  EXPECT_EQ(engine.system().openedUrls(), std::vector<std::string>{"https://example.com/more"});
}

TEST_F(MatchMenuTest, AbandoningResetsTheOptionsAndLeavesAtFullSpeed) {
  GameSelection::rotateBoard = true;
  Back();  // the pop-up that offers another game pauses the match
  ASSERT_TRUE(Call("BackController.BackFromGamePlay"));
  EXPECT_TRUE(BackController::GetBackPressed());
  EXPECT_EQ(GameSelection::game, "");
  EXPECT_FALSE(GameSelection::isComputer);
  EXPECT_FALSE(GameSelection::rotateBoard);
  EXPECT_EQ(*GameSelection::aiColor, std::vector<std::string>{"Green"});
  EXPECT_TRUE(GameVariables::GetAllPlayerObjects()->empty());
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"click_v1"});
}

}  // namespace
