// The home screen driven through its own buttons: the toggles set from the stored sound
// switches, clicks before writes, the exit pop-up, the quick start's options, events and single
// match start, play, rating and other apps' links, and arguments of the wrong kind.
#include <gmock/gmock.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Graphics.h"
#include "screens/HomeScreen.h"
#include "screens/TransitionManager.h"
#include "support/MatchFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

using Events = std::vector<platform::AnalyticsEvent>;

// Unlike a fixture that loads in SetUp, this one leaves the loading to OpenHome, so that a test
// can first store preferences or options for the screen to find when it opens.
class Home : public MatchFixture {
 protected:
  // The options are static and may still hold what an earlier test wrote. Resetting them here
  // leaves a test free to write its own before it opens the screen.
  Home() { GameSelection::InitAllVariables(); }

  // Opens the home screen as the first scene, with the preferences stored as given.
  void OpenHome(std::optional<std::string> sfx = "On", std::optional<std::string> music = "On") {
    // A nullopt leaves the key unwritten, as on a first launch. Both switches must be stored
    // before the load, because the screen reads them while opening.
    if (sfx) engine.prefs().Set("SfxPref", *sfx);
    if (music) engine.prefs().Set("MusicPref", *music);
    // A fatal check inside a helper leaves only the helper, so the test that called OpenHome would
    // still carry on after the failure is recorded.
    ASSERT_TRUE(engine.scenes().LoadScene("HomeScreen"));
    ASSERT_NE(engine.scenes().FindComponent<HomeScreen>(), nullptr);
    // Notes every scene that becomes active from now on.
    platform::GameObject& counter = engine.scenes().Create("LoadCounter");
    // Without this the counter would be lost with the home scene, and a second load coming after
    // the first would go unnoticed.
    engine.scenes().KeepAcrossLoads(counter);
    engine.scenes().OnActiveSceneChanged(
        counter, [this](const std::string&, const std::string& next) { loads.push_back(next); });
    // Drops what opening the screen played and logged, such as the start of the music, so later
    // counts begin at zero.
    Sounds();
    Log();
  }
  platform::GameObject& Object(const std::string& name) {
    platform::GameObject* o = engine.scenes().Find(name);
    if (!o) ADD_FAILURE() << "no object " << name;
    return *o;
  }
  // Taps the button as the window does; false when it is hidden.
  bool Press(const std::string& name) {
    // Activates the button directly, without asking what lies on top of it. Tests about covered
    // buttons have to tap at a position instead.
    return Object(name).GetComponent<platform::Button>()->Activate(engine.handlers());
  }
  // Calls a handler by name with an argument as text, which allows values that no button carries.
  // The result tells whether the handler was found, not whether it accepted the argument.
  bool Call(const std::string& handler, const std::string& arg = {}) {
    return engine.handlers().CallInScene(engine.scenes(), "HomeScreen." + handler, arg);
  }
  bool Shown(const std::string& name) { return Object(name).activeInHierarchy(); }
  // The sprite name is how a toggle shows its state, for example "sfx_on" against "sfx_off".
  std::string Face(const std::string& toggle) {
    return Object(toggle).GetComponent<platform::Image>()->sprite();
  }
  platform::AudioSource& MusicPlayer() {
    return *Object("MusicGameObject").GetComponent<platform::AudioSource>();
  }
  // Counts clicks since the sounds were last read and empties the record, so two calls in a row
  // give the count and then 0. Other clips heard in between are dropped as well.
  int Clicks() {
    int n = 0;
    for (const std::string& clip : Sounds()) n += clip == "click_v1";
    return n;
  }
  // The fallback text makes a key that was never written differ from one stored as an empty
  // string.
  std::string Stored(const char* key) { return engine.prefs().Get(key, "(absent)"); }

  // Scenes that became active after OpenHome, in order; the home screen's own load is not among
  // them.
  std::vector<std::string> loads;
};

// Two stored switches, and what the preferences, the toggles and the music player must show after
// opening.
struct OpeningCase {
  const char* name;
  std::optional<std::string> sfx, music;  // stored before opening
  const char *sfxStored, *sfxFace, *musicStored, *musicFace;
  bool musicMuted, musicPlaying;
};
void PrintTo(const OpeningCase& c, std::ostream* os) { *os << c.name; }

class Opening : public Home, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(Opening, SetsTheTogglesAndTheMusicFromTheStoredSwitches) {
  const OpeningCase& c = GetParam();
  OpenHome(c.sfx, c.music);
  EXPECT_EQ(Stored("SfxPref"), c.sfxStored);
  EXPECT_EQ(Stored("MusicPref"), c.musicStored);
  EXPECT_EQ(Face("SfxToggle"), c.sfxFace);
  EXPECT_EQ(Face("MusicToggle"), c.musicFace);
  // Mute and playing are checked apart because they are separate states: a player that is no
  // longer muted may still be stopped.
  EXPECT_EQ(MusicPlayer().mute(), c.musicMuted);
  EXPECT_EQ(MusicPlayer().isPlaying(), c.musicPlaying);
  EXPECT_TRUE(engine.system().keepAwake());
  for (const char* panel : {"ExitPopUp", "PlayerSelection", "SettingPanel"})
    EXPECT_FALSE(Shown(panel)) << panel;
}

// The two switches treat odd values differently. For effects only the exact "On" counts as on, and
// anything else, even "on", is rewritten to "Off". For music only "Off" switches it off, so "x"
// stays stored and the music plays. A missing key is stored as "On".
INSTANTIATE_TEST_SUITE_P(
    Home, Opening,
    ::testing::Values(
        OpeningCase{"FirstLaunch", std::nullopt, std::nullopt, "On", "sfx_on", "On", "music_on",
                    false, true},
        OpeningCase{"BothOn", "On", "On", "On", "sfx_on", "On", "music_on", false, true},
        OpeningCase{"LowerCaseEffectsRewrittenOff", "on", "On", "Off", "sfx_off", "On", "music_on",
                    false, true},
        OpeningCase{"EffectsOff", "Off", "On", "Off", "sfx_off", "On", "music_on", false, true},
        OpeningCase{"OddEffectsRewrittenOff", "x", "On", "Off", "sfx_off", "On", "music_on", false,
                    true},
        OpeningCase{"OddMusicKeptAndOn", "On", "x", "On", "sfx_on", "x", "music_on", false, true},
        OpeningCase{"MusicOffMutedAndStopped", "On", "Off", "On", "sfx_on", "Off", "music_off",
                    true, false},
        OpeningCase{"OnlyMusicStored", std::nullopt, "Off", "On", "sfx_on", "Off", "music_off",
                    true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// One press of one toggle. clicks is 0 or 1 and depends on the effects switch as it stood before
// the press.
struct ToggleCase {
  const char* name;
  const char* toggle;
  const char *sfx, *music;  // stored before opening
  int clicks;
  const char *sfxStored, *musicStored, *face, *logLine;
  bool musicMuted;
};
void PrintTo(const ToggleCase& c, std::ostream* os) { *os << c.name; }

class Toggles : public Home, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(Toggles, ClickBeforeTheyWriteAndShowTheNewFace) {
  const ToggleCase& c = GetParam();
  OpenHome(c.sfx, c.music);
  // The toggles sit in the settings panel, and a hidden button refuses to be pressed. The read
  // after it drops this button's own click.
  ASSERT_TRUE(Press("SettingsButton"));
  Sounds();
  ASSERT_TRUE(Press(c.toggle));
  EXPECT_EQ(Clicks(), c.clicks);
  EXPECT_EQ(Stored("SfxPref"), c.sfxStored);
  EXPECT_EQ(Stored("MusicPref"), c.musicStored);
  EXPECT_EQ(Face(c.toggle), c.face);
  EXPECT_EQ(MusicPlayer().mute(), c.musicMuted);
  // Exactly one line: a toggle whose handler ran twice would log twice and also end on the old
  // value.
  EXPECT_THAT(Log(), ElementsAre(c.logLine));
}

// The click is played under the old setting: switching effects off still clicks because they were
// on at that moment, and switching them on is silent. The music toggle follows the effects switch
// too, so with effects off it writes "Off" without a sound.
INSTANTIATE_TEST_SUITE_P(
    Home, Toggles,
    ::testing::Values(ToggleCase{"EffectsOffStillClicks", "SfxToggle", "On", "On", 1, "Off", "On",
                                 "sfx_off", "SfxClicked", false},
                      ToggleCase{"EffectsOnIsSilent", "SfxToggle", "Off", "On", 0, "On", "On",
                                 "sfx_on", "SfxClicked", false},
                      ToggleCase{"MusicOffMutes", "MusicToggle", "On", "On", 1, "On", "Off",
                                 "music_off", "MusicClicked", true},
                      ToggleCase{"MusicOnUnmutes", "MusicToggle", "On", "Off", 1, "On", "On",
                                 "music_on", "MusicClicked", false},
                      ToggleCase{"MusicWithEffectsOffIsSilent", "MusicToggle", "Off", "On", 0,
                                 "Off", "Off", "music_off", "MusicClicked", true}),
    [](const auto& info) { return std::string(info.param.name); });

// With music stored as "Off" the player is never started on opening. The toggle only lifts the
// mute, so the player stays stopped.
TEST_F(Home, MusicSwitchedOnAfterAMutedOpeningIsNotRestarted) {
  OpenHome("On", "Off");
  ASSERT_FALSE(MusicPlayer().isPlaying());
  ASSERT_TRUE(Press("SettingsButton"));
  ASSERT_TRUE(Press("MusicToggle"));
  EXPECT_FALSE(MusicPlayer().mute());
  EXPECT_FALSE(MusicPlayer().isPlaying());
  // One click for the settings button and one for the toggle. A restarted track would add its own
  // clip to this list.
  EXPECT_THAT(Sounds(), ElementsAre("click_v1", "click_v1"));
}

TEST_F(Home, PanelsOpenAndCloseThroughTheirButtonsWithAClick) {
  OpenHome();
  struct Step {
    const char* button;
    const char* panel;
    bool shown;
  };
  // The steps come in pairs, open then close, so each panel is gone before the next button is
  // pressed.
  const Step steps[] = {{"SettingsButton", "SettingPanel", true},
                        {"CancelButton", "SettingPanel", false},
                        {"QuickLocalButton", "PlayerSelection", true},
                        {"CloseSelectionButton", "PlayerSelection", false},
                        {"HowToPlayButton", "HowToPlayPanel", true},
                        {"CloseHowToPlayButton", "HowToPlayPanel", false},
                        {"StatisticsButton", "StatisticsPanel", true},
                        {"CloseStatisticsButton", "StatisticsPanel", false}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.button);
    ASSERT_TRUE(Press(step.button));
    EXPECT_EQ(Shown(step.panel), step.shown);
    // Reading the clicks inside the loop empties the record each time, so the count is per press
    // and not a running total.
    EXPECT_EQ(Clicks(), 1);
  }
  EXPECT_THAT(loads, IsEmpty());
}

TEST_F(Home, AnOpenPanelTakesTheTapsMeantForTheMenuUnderIt) {
  OpenHome();
  auto tapAt = [this](const std::string& name) {
    // Taps at the button's position on the screen, so whatever is on top there receives it, as
    // with a finger.
    return engine.input().Tap(engine.scenes(), engine.handlers(), Object(name).position().xy());
  };
  ASSERT_TRUE(tapAt("QuickLocalButton"));
  ASSERT_TRUE(Shown("PlayerSelection"));
  Sounds();
  for (const char* under : {"PlayButton", "SettingsButton", "RateButton"}) {
    // True because something took the tap, here the open panel. The checks around it show that the
    // button below did not react.
    EXPECT_TRUE(tapAt(under)) << under;
    EXPECT_EQ(Clicks(), 0) << under;
  }
  EXPECT_FALSE(Shown("SettingPanel"));
  // A press on the rate button would leave a routine waiting, so an empty scheduler shows that the
  // tap did not reach it.
  EXPECT_EQ(engine.scheduler().pendingCount(), 0u);
  EXPECT_THAT(loads, IsEmpty());
  // Proves that the panel blocks the menu but not its own buttons. The panel was opened for a
  // local game, so three colours give "Quick3".
  ASSERT_TRUE(tapAt("Colours3Button"));
  EXPECT_THAT(loads, ElementsAre("GamePlay"));
  EXPECT_EQ(GameSelection::game(), "Quick3");
}

TEST_F(Home, BackKeyTogglesTheExitPopUpWhoseButtonsClick) {
  OpenHome();
  // The first press shows the pop-up and the second hides it. Each needs a frame before the key
  // has its effect.
  for (bool shown : {true, false}) {
    engine.input().PressBack();
    Wait(platform::kFrameSeconds);
    EXPECT_EQ(Shown("ExitPopUp"), shown);
  }
  // Opening and closing the pop-up must leave the game clock at its normal speed.
  EXPECT_EQ(engine.time().timeScale(), 1);

  engine.input().PressBack();
  Wait(platform::kFrameSeconds);
  ASSERT_TRUE(Press("NoButton"));
  EXPECT_FALSE(Shown("ExitPopUp"));
  // The back key itself makes no sound, so the one click counted here is the button's, although
  // the key has been pressed three times.
  EXPECT_EQ(Clicks(), 1);
  EXPECT_FALSE(engine.system().quitRequested());

  engine.input().PressBack();
  Wait(platform::kFrameSeconds);
  ASSERT_TRUE(Press("YesButton"));
  EXPECT_TRUE(engine.system().quitRequested());
  EXPECT_EQ(Clicks(), 1);
}

// A mode and a number of colours, with the options and events expected. An empty events list marks
// a count that the screen does not support.
struct QuickCase {
  const char* name;
  bool vsComputer;
  int count;
  const char* game;
  bool isComputer;
  std::vector<std::string> aiColor;  // empty: left as it was
  std::vector<std::string> events;   // "TotalPlayers" and "Mode" values of "GameStarted"
};
void PrintTo(const QuickCase& c, std::ostream* os) { *os << c.name; }

class QuickStart : public Home, public ::testing::WithParamInterface<QuickCase> {};

TEST_P(QuickStart, WritesTheOptionsAndStartsOneMatch) {
  const QuickCase& c = GetParam();
  // Options left from before; the mode written differs from them.
  GameSelection::SetGameType("2Player");
  // Opposite to the mode about to be chosen, so a supported count has to change it. An unsupported
  // one must leave it, which shows that choosing the mode alone does not write the option.
  GameSelection::isComputer() = !c.vsComputer;
  GameSelection::SetAiColor({"Red"});
  // Holds the list handle, so the comparison below is about being the same list, while the colours
  // are compared separately.
  const List<std::string> before = GameSelection::aiColor();
  OpenHome();
  // Both references are used again after the match scene has loaded, which relies on the manager
  // outliving the load; the test checks that further down.
  TransitionManager& transition = *TransitionManager::instance();
  platform::Animator& overlay = *transition.animator;

  ASSERT_TRUE(Press(c.vsComputer ? "QuickVsComputerButton" : "QuickLocalButton"));
  EXPECT_TRUE(Shown("PlayerSelection"));
  EXPECT_EQ(Clicks(), 1);
  const std::string count = std::to_string(c.count);
  // The panel has buttons for 2, 3 and 4 only. Counts such as 1 and 5 can reach the handler only
  // through a direct call.
  if (c.count >= 2 && c.count <= 4)
    ASSERT_TRUE(Press("Colours" + count + "Button"));
  else
    ASSERT_TRUE(Call("NoOfPlayerSelected", count));

  const bool starts = !c.events.empty();
  EXPECT_EQ(GameSelection::game(), c.game);
  EXPECT_EQ(GameSelection::isComputer(), c.isComputer);
  if (c.aiColor.empty()) {
    EXPECT_EQ(GameSelection::aiColor(), before);
  } else {
    EXPECT_NE(GameSelection::aiColor(), before);
    EXPECT_THAT(*GameSelection::aiColor(), ElementsAreArray(c.aiColor));
  }
  Events expected;
  if (starts)
    expected = {{"GameStarted", "TotalPlayers", c.events[0]}, {"GameStarted", "Mode", c.events[1]}};
  EXPECT_EQ(engine.analytics().Take(), expected);
  // One click comes from the mode button and a second from an accepted count; a rejected count
  // stays silent.
  EXPECT_EQ(Clicks(), starts ? 2 : 1);
  EXPECT_EQ(transition.showTransition, starts);

  // The match scene opens at once, and only once: the overlay loads nothing more.
  EXPECT_THAT(loads, ElementsAre("GamePlay"));
  // Leaves the overlay time to close and open again. The scene was loaded directly, so if the
  // overlay loaded it as well, a second "GamePlay" would show up in the list.
  Wait(2);
  EXPECT_THAT(loads, ElementsAre("GamePlay"));
  EXPECT_EQ(TransitionManager::instance(), &transition);
  EXPECT_EQ(overlay.currentState(), "Open");
  EXPECT_FALSE(transition.transitionActive);
  if (starts)
    EXPECT_THAT(overlay.TakeFiredTriggers(), ElementsAre("Transition_Close", "Transition_Open"));
  else
    EXPECT_THAT(overlay.TakeFiredTriggers(), IsEmpty());
  EXPECT_NE(GameVariables::Instance(), nullptr);
}

// The last two cases still open a match, but with the options left from before: "2Player" and the
// flag as the test set it. For Five the mode chosen is the computer and the flag stays false.
INSTANTIATE_TEST_SUITE_P(
    Home, QuickStart,
    ::testing::Values(
        QuickCase{
            "VsComputer2", true, 2, "QuickAI2p", true, {"Green"}, {"2_vsComputer", "vsComputer"}},
        QuickCase{"VsComputer3",
                  true,
                  3,
                  "QuickAI3p",
                  true,
                  {"Green", "Red"},
                  {"3_vsComputer", "vsComputer"}},
        QuickCase{"VsComputer4",
                  true,
                  4,
                  "QuickAI",
                  true,
                  {"Yellow", "Green", "Red"},
                  {"4_vsComputer", "vsComputer"}},
        QuickCase{"Local2", false, 2, "Quick2", false, {}, {"2_LocalPlayer", "LocalPlayer"}},
        QuickCase{"Local3", false, 3, "Quick3", false, {}, {"3_LocalPlayer", "LocalPlayer"}},
        QuickCase{"Local4", false, 4, "Quick4", false, {}, {"4_LocalPlayer", "LocalPlayer"}},
        QuickCase{"FiveWritesNothing", true, 5, "2Player", false, {}, {}},
        QuickCase{"OneWritesNothing", false, 1, "2Player", true, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Home, PlayClicksAndOpensTheGameSelectionAtOnce) {
  OpenHome();
  // Taken before the press, because the home scene is replaced within that same press.
  platform::Animator& overlay = *TransitionManager::instance()->animator;
  ASSERT_TRUE(Press("PlayButton"));
  EXPECT_EQ(Clicks(), 1);
  EXPECT_THAT(loads, ElementsAre("GameSelection"));
  EXPECT_EQ(engine.scenes().activeScene(), "GameSelection");
  // Unlike a match start, this change of screen does not use the overlay at all.
  EXPECT_THAT(overlay.TakeFiredTriggers(), IsEmpty());
}

TEST_F(Home, RateRunsOneSilentReviewRoutinePerPress) {
  OpenHome();
  ASSERT_TRUE(Press("RateButton"));
  ASSERT_TRUE(Press("RateButton"));
  // The presses are not merged: two in a row leave two routines waiting, and each of them logs its
  // own line.
  EXPECT_EQ(engine.scheduler().pendingCount(), 2u);
  // Moves time on until nothing is waiting. The assert catches the case where the routines do not
  // finish.
  ASSERT_TRUE(
      platform::JumpUntil(engine, [this] { return engine.scheduler().pendingCount() == 0; }));
  EXPECT_THAT(
      Log(), ElementsAre("Store review: rating dialog shown", "Store review: rating dialog shown"));
  EXPECT_EQ(Clicks(), 0);

  // The store's card stands for its dialog: its X or the back key closes it, and nothing else.
  EXPECT_TRUE(Shown("ReviewCard"));
  // The card takes the back key first. If the key also reached the menu, the exit pop-up would
  // open beneath it.
  engine.input().PressBack();
  Wait(platform::kFrameSeconds);
  EXPECT_FALSE(Shown("ReviewCard"));
  EXPECT_FALSE(Shown("ExitPopUp"));
  ASSERT_TRUE(Press("RateButton"));
  ASSERT_TRUE(
      platform::JumpUntil(engine, [this] { return engine.scheduler().pendingCount() == 0; }));
  // Aims at the place of the play button, which lies under the card. The tap is taken, yet no
  // scene loads.
  ASSERT_TRUE(
      engine.input().Tap(engine.scenes(), engine.handlers(), Object("PlayButton").position().xy()));
  EXPECT_THAT(loads, IsEmpty());  // the card takes the taps meant for the menu
  ASSERT_TRUE(Press("ReviewCardClose"));
  EXPECT_FALSE(Shown("ReviewCard"));
  // The record was last read before the card was first closed, so this one click covers everything
  // since then: the back key, the rate button and the blocked tap were silent, and the card's X
  // clicked.
  EXPECT_EQ(Clicks(), 1);
}

TEST_F(Home, HowToPlayAndStatisticsCloseWithTheBackKeyBeforeTheExitPopUpOpens) {
  OpenHome();
  // The statistics button can be pressed in the second round because the first panel was closed by
  // the back key. One press closes the panel and must not open the pop-up as well.
  for (const char* button : {"HowToPlayButton", "StatisticsButton"}) {
    SCOPED_TRACE(button);
    ASSERT_TRUE(Press(button));
    engine.input().PressBack();
    Wait(platform::kFrameSeconds);
    EXPECT_FALSE(Shown("HowToPlayPanel"));
    EXPECT_FALSE(Shown("StatisticsPanel"));
    EXPECT_FALSE(Shown("ExitPopUp"));
  }
}

// The figures as stored; local games count no win of a person's.
TEST_F(Home, StatisticsShowTheStoredFigures) {
  // Stored before the screen opens. Keys left out on purpose show the defaults:
  // "Stats.QuickAI.Played" is absent and must read as 0.
  engine.prefs().Set("Stats.QuickAI2p.Played", "3");
  engine.prefs().Set("Stats.QuickAI2p.Won", "2");
  engine.prefs().Set("Stats.Quick4.Played", "5");
  engine.prefs().Set("Stats.Computer.Played", "3");
  engine.prefs().Set("Stats.Computer.Won", "2");
  engine.prefs().Set("Stats.Computer.BestPlace", "1");
  // Text that is not a number must show as 0 and must not break the panel or the other figures.
  engine.prefs().Set("Stats.Computer.Streak", "garbled");
  OpenHome();
  ASSERT_TRUE(Press("StatisticsButton"));
  auto words = [this](const std::string& name) {
    return Object(name).GetComponent<platform::Text>()->text();
  };
  EXPECT_EQ(words("StatsPlayed.QuickAI2p"), "3");
  EXPECT_EQ(words("StatsWon.QuickAI2p"), "2");
  EXPECT_EQ(words("StatsPlayed.Quick4"), "5");
  // A dash, not 0: with several people on one device there is no single winner to count. The
  // played figure of the same game is still shown.
  EXPECT_EQ(words("StatsWon.Quick4"), "-");
  EXPECT_EQ(words("StatsPlayed.QuickAI"), "0");
  EXPECT_EQ(words("StatsWon.Computer"), "2");
  // The stored 1 is shown as an ordinal inside a sentence, so this covers the wording as well as
  // the number.
  EXPECT_EQ(words("StatsBestPlace"), "Best place vs CPU: 1st");
  EXPECT_EQ(words("StatsStreak"), "Winning streak: 0");
}

TEST_F(Home, OnlyPlainHttpsLinksAreOpened) {
  OpenHome();
  ASSERT_TRUE(Press("MoreGamesButton"));
  EXPECT_THAT(engine.system().openedUrls(), ElementsAre("https://example.com/more-games"));
  EXPECT_THAT(Log(), IsEmpty());
  EXPECT_EQ(Clicks(), 0);
  EXPECT_FALSE(Shown("LinkNote"));

  // Other schemes are refused, and so are https addresses with a space, a dollar sign, brackets or
  // a backtick, and the empty text.
  for (const char* url : {"http://example.com", "file:///etc/passwd", "javascript:alert(1)",
                          "https://example.com/a b", "https://x.test/$(reboot)`", ""}) {
    SCOPED_TRACE(url);
    ASSERT_TRUE(Call("OpenMoreAppLink", url));
    // Reading the log empties it, so one refusal gives exactly one line in each round.
    EXPECT_THAT(Log(), ElementsAre("Refused to open a link that is not a plain https address"));
    EXPECT_TRUE(Shown("LinkNote"));  // one line says it could not be opened
  }
  // Still the single address from the button press above; none of the refused ones was added.
  EXPECT_EQ(engine.system().openedUrls().size(), 1u);
  ASSERT_TRUE(Press("MoreGamesButton"));
  // A link that opens must take away the note left by the last refusal.
  EXPECT_FALSE(Shown("LinkNote"));
}

TEST_F(Home, ArgumentsOfTheWrongKindCallNothing) {
  using platform::HandlerArg;
  // The declared kind decides how the text is converted before the handler runs, so the handler
  // itself never sees text that does not fit.
  EXPECT_EQ(engine.handlers().ArgOf("HomeScreen.ModeSelected"), HandlerArg::Bool);
  EXPECT_EQ(engine.handlers().ArgOf("HomeScreen.NoOfPlayerSelected"), HandlerArg::Int);
  EXPECT_EQ(engine.handlers().ArgOf("HomeScreen.OpenMoreAppLink"), HandlerArg::Text);
  OpenHome();
  // The call still returns true, since the handler exists; the unconverted argument only keeps it
  // from running. "True" is among the refused values, so case matters, and 1 does not stand for
  // true.
  for (const char* arg : {"", "yes", "True", "1"}) ASSERT_TRUE(Call("ModeSelected", arg));
  EXPECT_FALSE(Shown("PlayerSelection"));
  // The whole text must be a plain number. A lenient parser would read 3 from "3x" and " 3", and
  // 2147483648 is one more than a 32-bit int can hold.
  for (const char* arg : {"", "3x", " 3", "0x3", "2147483648", "three"})
    ASSERT_TRUE(Call("NoOfPlayerSelected", arg));
  // An accepted mode or count would click, and a count would also open the match scene, so silence
  // and an empty load list show that neither handler ran.
  EXPECT_EQ(Clicks(), 0);
  EXPECT_THAT(loads, IsEmpty());
  EXPECT_THAT(engine.analytics().Take(), IsEmpty());
}

}  // namespace
