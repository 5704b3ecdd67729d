// The match's head-up menu: pausing behind the exit pop-up (back key and button), leaving,
// the settings panel's sound toggles, abandoning the match for the selection screen, and the
// shown panels keeping the match under them out of reach.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/MatchSnapshot.h"
#include "platform/Audio.h"
#include "platform/Graphics.h"
#include "screens/BackController.h"
#include "screens/MatchMenu.h"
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
  MatchMenu& Menu() { return *engine.scenes().Find("GameManager")->GetComponent<MatchMenu>(); }
  bool PopUpShown() { return Menu().exitPopUp->activeInHierarchy(); }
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

TEST_F(MatchMenuTest, PausingTakesTheSettingsPanelsPlace) {
  platform::GameObject* settings = Menu().SettingPanel;
  for (bool key : {true, false}) {
    SCOPED_TRACE(key ? "back key" : "back button");
    ASSERT_TRUE(Call("GameVariables.settingClicked"));
    if (key)
      Back();
    else
      ASSERT_TRUE(Call("GameVariables.onBackClick"));
    EXPECT_TRUE(PopUpShown());
    EXPECT_FALSE(settings->activeInHierarchy());
    EXPECT_EQ(TimeScale(), 0);
    Back();
    EXPECT_FALSE(PopUpShown());
    EXPECT_FALSE(settings->activeInHierarchy());
    EXPECT_EQ(TimeScale(), 1);
  }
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

// How to play takes the pop-up's place with the match still paused; its Close or the back key
// brings the pop-up back.
TEST_F(MatchMenuTest, HowToPlayOpensFromThePausedPopUpAndGoesBackToIt) {
  platform::GameObject* howToPlay = Menu().howToPlay;
  for (bool key : {true, false}) {
    SCOPED_TRACE(key ? "back key" : "close button");
    ASSERT_TRUE(Call("GameVariables.onBackClick"));
    ASSERT_TRUE(Call("MatchMenu.HowToPlayClicked"));
    EXPECT_TRUE(howToPlay->activeInHierarchy());
    EXPECT_FALSE(PopUpShown());
    EXPECT_EQ(TimeScale(), 0);
    if (key)
      Back();
    else
      ASSERT_TRUE(Call("MatchMenu.HowToPlayClosed"));
    EXPECT_FALSE(howToPlay->activeInHierarchy());
    EXPECT_TRUE(PopUpShown());
    EXPECT_EQ(TimeScale(), 0);
    ASSERT_TRUE(Call("GameVariables.onNoClick"));
  }
}

// Leave: the pop-up's "Leave" button.
TEST_F(MatchMenuTest, YesResumesAsksForAnInterstitialAndGoesHomeThroughTheOverlay) {
  Back();
  Log();
  ASSERT_TRUE(Call("GameVariables.onYesClick"));
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_EQ(Log(), std::vector<std::string>{"Interstitial ad is not ready yet"});
  EXPECT_EQ(TransitionManager::instance()->sceneName, "HomeScreen");
  EXPECT_TRUE(TransitionManager::instance()->transitionActive);
}

TEST_F(MatchMenuTest, SettingsPanelLeavesTheMatchRunningAndTogglesClickBeforeTheyWrite) {
  ASSERT_TRUE(Call("GameVariables.settingClicked"));
  EXPECT_TRUE(Menu().SettingPanel->activeInHierarchy());
  EXPECT_EQ(TimeScale(), 1);
  Sounds();
  Log();

  // Effects off: the click still sounds; back on: silent.
  ASSERT_TRUE(Call("GameVariables.SfxClicked"));
  EXPECT_EQ(engine.prefs().Get("SfxPref"), "Off");
  EXPECT_EQ(Menu().Sfx->sprite(), "sfx_off");
  ASSERT_TRUE(Call("GameVariables.SfxClicked"));
  EXPECT_EQ(engine.prefs().Get("SfxPref"), "On");
  EXPECT_EQ(Menu().Sfx->sprite(), "sfx_on");
  EXPECT_EQ(Sounds(), std::vector<std::string>{"click_v1"});

  // Music off mutes and on unmutes; playback itself goes on.
  ASSERT_TRUE(Music().isPlaying());
  ASSERT_TRUE(Call("GameVariables.MusicClicked"));
  EXPECT_EQ(engine.prefs().Get("MusicPref"), "Off");
  EXPECT_TRUE(Music().mute());
  EXPECT_TRUE(Music().isPlaying());
  EXPECT_EQ(Menu().Music->sprite(), "music_off");
  ASSERT_TRUE(Call("GameVariables.MusicClicked"));
  EXPECT_FALSE(Music().mute());
  EXPECT_EQ(Menu().Music->sprite(), "music_on");
  EXPECT_EQ(Log(),
            (std::vector<std::string>{"SfxClicked", "SfxClicked", "MusicClicked", "MusicClicked"}));

  ASSERT_TRUE(Call("GameVariables.cancelClicked"));
  EXPECT_FALSE(Menu().SettingPanel->activeInHierarchy());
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

// A tap on the screen, where a person's finger would land on the named object.
class MatchPanelTest : public MatchMenuTest {
 protected:
  bool TapOn(const std::string& name) {
    return engine.input().Tap(engine.scenes(), engine.handlers(),
                              engine.scenes().Find(name)->position().xy());
  }
  bool Shown(const std::string& name) { return engine.scenes().Find(name)->activeInHierarchy(); }
};

TEST_F(MatchPanelTest, AShownPanelKeepsTheMatchUnderItOutOfReach) {
  struct Case {
    const char* panel;
    const char* open;   // the entry point that shows it
    const char* close;  // the panel's own button that hides it
  };
  const Case cases[] = {{"ExitPopUp", "GameVariables.onBackClick", "NoButton"},
                        {"SettingPanel", "GameVariables.settingClicked", "CancelButton"}};
  // Under the panels, beside them, and the head-up buttons above them.
  const std::vector<std::string> under = {"BluePiece1", "BluePiece3", "Dice", "BackButton",
                                          "SettingsButton"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    // Blue's dice waits for a tap.
    ASSERT_TRUE(DiceEnabled());
    ASSERT_TRUE(Call(c.open));
    Sounds();
    for (const std::string& name : under) EXPECT_TRUE(TapOn(name)) << name;
    EXPECT_TRUE(DiceEnabled());
    EXPECT_TRUE(Shown(c.panel));
    EXPECT_FALSE(Shown(c.panel == std::string("ExitPopUp") ? "SettingPanel" : "ExitPopUp"));
    EXPECT_TRUE(Sounds().empty());
    // The panel's own button still answers.
    ASSERT_TRUE(TapOn(c.close));
    EXPECT_FALSE(Shown(c.panel));
    EXPECT_EQ(TimeScale(), 1);
  }

  // Blue rolls a six with every piece in the yard: a choice among them waits, and a shown
  // panel keeps the pieces from being chosen.
  Force(6);
  ASSERT_TRUE(Roll());
  Settle();
  ASSERT_TRUE(app::AutoPlayer::ChoiceAwaited());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    ASSERT_TRUE(Call(c.open));
    for (const std::string& name : under) EXPECT_TRUE(TapOn(name)) << name;
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Step("Blue", k), 0) << k;
    EXPECT_TRUE(app::AutoPlayer::ChoiceAwaited());
    ASSERT_TRUE(TapOn(c.close));
  }
  EXPECT_TRUE(TapOn("BluePiece1"));
  EXPECT_FALSE(app::AutoPlayer::ChoiceAwaited());
}

TEST_F(MatchPanelTest, TheVictoryPanelKeepsTheBackButtonFromPausing) {
  GameController::ShowVictory();
  Wait(platform::kFrameSeconds);
  EXPECT_TRUE(TapOn("BackButton"));
  EXPECT_FALSE(PopUpShown());
  // Paused behind the victory panel, its buttons would leave through an overlay that never
  // moves.
  EXPECT_EQ(TimeScale(), 1);
}

TEST_F(MatchMenuTest, AbandoningResetsTheOptionsAndLeavesAtFullSpeed) {
  GameSelection::rotateBoard() = true;
  Back();  // the pop-up that offers another game pauses the match
  ASSERT_TRUE(Call("BackController.BackFromGamePlay"));
  EXPECT_TRUE(BackController::GetBackPressed());
  EXPECT_EQ(GameSelection::game(), "");
  EXPECT_FALSE(GameSelection::isComputer());
  EXPECT_FALSE(GameSelection::rotateBoard());
  EXPECT_EQ(*GameSelection::aiColor(), std::vector<std::string>{"Green"});
  EXPECT_TRUE(GameVariables::GetAllPlayerObjects()->empty());
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"click_v1"});
}

}  // namespace
