// The game selection screen, driven through its authored buttons and the back key: which
// match options each game-type button writes and leaves alone, its click and start events,
// the match it opens through the overlay, the sub-panels, the ways home and other-app links.
#include <gmock/gmock.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Animator.h"
#include "screens/TransitionManager.h"
#include "support/MatchFixture.h"

namespace {

using platform::AnalyticsEvent;
using platform::GameObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Differs from each list a button writes ({Green}, {Green, Red} and {Yellow, Green, Red}), so the
// contents alone show whether a button replaced it.
const std::vector<std::string> kMarkerColours = {"Red"};

// Loads the real scene and then empties the recorders, so a test sees only what its own presses
// cause. The helpers act through the scene's buttons and the back key instead of calling the
// screen's methods.
class GameSelectionScreen : public MatchFixture {
 protected:
  // The options are set before the scene loads, so the tests also notice if opening the screen
  // changes them. A fatal failure here skips the test body, but TearDown still runs.
  void SetUp() override {
    // Options that no button writes, and values that every button must overwrite.
    GameSelection::InitAllVariables();
    GameSelection::quickPlayers() = "3";
    GameSelection::colorString() = "Yellow";
    GameSelection::SetRotateBoard(true);
    GameSelection::SetAiColor(kMarkerColours);
    // Keeps the list handle, not a copy of the strings, so a test can tell the same list from a
    // new one with equal contents.
    marker = GameSelection::aiColor();
    ASSERT_TRUE(engine.scenes().LoadScene("GameSelection"));
    // Starts from false so that a true seen later must come from the button press.
    TransitionManager::instance()->showTransition = false;
    // Every arrival from here on, seen by an object that outlives the loads.
    GameObject& watcher = engine.scenes().Create("ArrivalWatcher");
    // The tests leave this scene, and without this the watcher would go with it and miss the
    // arrivals they check.
    engine.scenes().KeepAcrossLoads(watcher);
    engine.scenes().OnActiveSceneChanged(
        watcher, [this](const std::string&, const std::string& next) { arrivals.push_back(next); });
    // One frame runs first so that whatever the screen does in it is recorded too; the calls after
    // it then throw away those sounds, log lines, events and overlay triggers.
    Frame();
    Sounds();
    Log();
    engine.analytics().Take();
    Overlay().TakeFiredTriggers();
  }
  // The options are static and outlast the fixture, so they are reset for whichever test runs
  // next.
  void TearDown() override { GameSelection::InitAllVariables(); }

  void Frame() { engine.Frame(platform::kFrameSeconds); }
  // Taps the named button as a person would; false when it is hidden or missing.
  bool Press(const std::string& name) {
    // A missing object and an object without a button both end as a null button and return false,
    // so a misspelt name looks the same as a hidden button. Wrap expected presses in ASSERT_TRUE.
    GameObject* o = engine.scenes().Find(name);
    auto* button = o ? o->GetComponent<platform::Button>() : nullptr;
    return button && button->Activate(engine.handlers());
  }
  // The key is handled during a frame, so one has to run before the result can be checked.
  void Back() {
    engine.input().PressBack();
    Frame();
  }
  // Valid only while this scene is loaded; after going home there is no such component to
  // dereference.
  GameSelection& Screen() { return *engine.scenes().FindComponent<GameSelection>(); }
  // The name must exist in the active scene, hidden or not, because the result of Find is used
  // without a check.
  bool Shown(const char* name) { return engine.scenes().Find(name)->activeInHierarchy(); }
  // The open sub-panel is `open` (nullptr: none), in view inside the container.
  void ExpectOpen(const char* open) {
    EXPECT_EQ(Shown("PlayerPanel"), open != nullptr);
    for (const char* panel : {"local", "vsComp"})
      EXPECT_EQ(Shown(panel), open && std::string(open) == panel) << panel;
    // The word "none" stands for null on both sides, so one comparison covers an open panel and no
    // panel, and a mismatch prints readable names.
    GameObject* active = Screen().activeObject;
    EXPECT_EQ(active ? active->name() : "none", open ? open : "none");
  }
  // Reading the sounds empties the record, so a second call hears only what was played since the
  // first. Call it once per press and keep the answer if it is needed twice.
  bool Clicked() {
    bool heard = false;
    for (const std::string& clip : Sounds()) heard = heard || clip == "click_v1";
    return heard;
  }
  platform::Animator& Overlay() { return *TransitionManager::instance()->animator; }

  List<std::string> marker;
  // Scene names in order of arrival, starting after SetUp's own load.
  std::vector<std::string> arrivals;
};

TEST_F(GameSelectionScreen, OpensAwakeWithNoSubPanelShown) {
  EXPECT_TRUE(engine.system().keepAwake());
  EXPECT_EQ(engine.scenes().activeScene(), "GameSelection");
  ExpectOpen(nullptr);
}

// One game-type button with all that pressing it must write, send and open.
struct TypeCase {
  const char* name;
  const char* choice;  // the button that opens its sub-panel
  const char* button;
  const char* game;
  bool isComputer;
  std::optional<std::vector<std::string>> aiColor;  // nullopt: left as it was
  bool click;
  std::vector<AnalyticsEvent> events;
  // The number of colours in the opened match, which the game name does not give: "2Player" has 4.
  size_t colours;
};
// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct, so it must stay in the same namespace as TypeCase.
void PrintTo(const TypeCase& c, std::ostream* os) { *os << c.name; }

// The order of the two events matters, since the recorded list is compared as a whole.
std::vector<AnalyticsEvent> Started(const std::string& players, const std::string& mode) {
  return {{"GameStarted", "TotalPlayers", players}, {"GameStarted", "Mode", mode}};
}

class GameTypeButton : public GameSelectionScreen,
                       public ::testing::WithParamInterface<TypeCase> {};

TEST_P(GameTypeButton, WritesItsOptionsAndOpensTheMatchThroughTheOverlay) {
  const TypeCase& c = GetParam();
  ASSERT_TRUE(Press(c.choice));
  // The choice button is silent. The call also empties the sound record, so the later check hears
  // the game-type button alone.
  EXPECT_FALSE(Clicked());
  // Set to the opposite of the expected value, so the button cannot pass by leaving the option
  // alone.
  GameSelection::isComputer() = !c.isComputer;
  ASSERT_TRUE(Press(c.button));

  EXPECT_EQ(GameSelection::game(), c.game);
  EXPECT_EQ(GameSelection::isComputer(), c.isComputer);
  if (c.aiColor) {
    EXPECT_EQ(*GameSelection::aiColor(), *c.aiColor);
    // Equal contents are not enough: the button must put a new list in place and not refill the
    // one that others may still hold.
    EXPECT_NE(GameSelection::aiColor(), marker) << "a new list";
  } else {
    EXPECT_EQ(GameSelection::aiColor(), marker);
    // The same handle could have been edited in place, so its contents are checked as well.
    EXPECT_EQ(*marker, kMarkerColours);
  }
  EXPECT_EQ(GameSelection::quickPlayers(), "3");
  EXPECT_EQ(GameSelection::colorString(), "Yellow");
  EXPECT_TRUE(GameSelection::rotateBoard());
  EXPECT_EQ(Clicked(), c.click);
  EXPECT_EQ(engine.analytics().Take(), c.events);

  // Requested in the same frame; the match opens once the overlay has closed.
  TransitionManager& manager = *TransitionManager::instance();
  // The press only files the request: the overlay is closing and the old scene is still active
  // until time passes.
  EXPECT_EQ(manager.sceneName, "GamePlay");
  EXPECT_TRUE(manager.showTransition);
  EXPECT_EQ(Overlay().currentState(), "Closing");
  EXPECT_EQ(engine.scenes().activeScene(), "GameSelection");
  // One second is enough for the overlay to close, load the match and open again. Exactly one
  // arrival may be seen, so a request served twice would fail here.
  Wait(1);
  EXPECT_THAT(arrivals, ElementsAre("GamePlay"));
  EXPECT_EQ(GameVariables::teams()->size(), c.colours);
  EXPECT_EQ(Overlay().currentState(), "Open");
}

// Classic is the exception among the computer games: it leaves the colour list alone, makes no
// click and sends no events. The last argument turns the case name into the test name, so names
// must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    GameSelectionScreen, GameTypeButton,
    ::testing::Values(TypeCase{"Classic",
                               "VsCompButton",
                               "ClassicButton",
                               "2Player",
                               true,
                               std::nullopt,
                               false,
                               {},
                               4},
                      TypeCase{"QuickAI2p", "VsCompButton", "QuickAI2Button", "QuickAI2p", true,
                               std::vector<std::string>{"Green"}, true,
                               Started("2_vsComputer", "vsComputer"), 2},
                      TypeCase{"QuickAI3p", "VsCompButton", "QuickAI3Button", "QuickAI3p", true,
                               std::vector<std::string>{"Green", "Red"}, true,
                               Started("3_vsComputer", "vsComputer"), 3},
                      TypeCase{"QuickAI", "VsCompButton", "QuickAI4Button", "QuickAI", true,
                               std::vector<std::string>{"Yellow", "Green", "Red"}, true,
                               Started("4_vsComputer", "vsComputer"), 4},
                      TypeCase{"Quick2", "LocalButton", "Quick2Button", "Quick2", false,
                               std::nullopt, true, Started("2_LocalPlayer", "LocalPlayer"), 2},
                      TypeCase{"Quick3", "LocalButton", "Quick3Button", "Quick3", false,
                               std::nullopt, true, Started("3_LocalPlayer", "LocalPlayer"), 3},
                      TypeCase{"Quick4", "LocalButton", "Quick4Button", "Quick4", false,
                               std::nullopt, true, Started("4_LocalPlayer", "LocalPlayer"), 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameSelectionScreen, EachChoiceOpensItsOwnSubPanelAndCloseHidesIt) {
  struct Step {
    const char* button;
    const char* open;
  };
  // Covers closing with the panel's own button and also switching straight from one panel to the
  // other, where the first must hide without being closed.
  const Step steps[] = {
      {"VsCompButton", "vsComp"}, {"LocalButton", "local"},   {"localClose", nullptr},
      {"LocalButton", "local"},   {"VsCompButton", "vsComp"}, {"vsCompClose", nullptr},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.button);
    ASSERT_TRUE(Press(step.button));
    ExpectOpen(step.open);
  }
  // Hidden sub-panels offer nothing to tap.
  EXPECT_FALSE(Press("Quick2Button"));
  EXPECT_FALSE(Press("vsCompClose"));
  // The record was not read during the loop, so this covers all six presses and the two refused
  // ones.
  EXPECT_THAT(Sounds(), IsEmpty());
  EXPECT_THAT(arrivals, IsEmpty());
}

// The buttons pressed before the back key, and how many times the key is then needed to get home.
struct BackCase {
  const char* name;
  std::vector<const char*> pressed;
  int backsToHome;  // 2: the first back key only closes the open sub-panel
};
void PrintTo(const BackCase& c, std::ostream* os) { *os << c.name; }

class BackKey : public GameSelectionScreen, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKey, ClosesTheOpenSubPanelFirstThenGoesHomeAtOnce) {
  const BackCase& c = GetParam();
  for (const char* button : c.pressed) ASSERT_TRUE(Press(button));
  // A panel already closed with its button must not use up a back key, which is why that case
  // expects 1 like the untouched screen.
  if (c.backsToHome == 2) {
    Back();
    EXPECT_EQ(engine.scenes().activeScene(), "GameSelection");
    ExpectOpen(nullptr);
  }
  Back();
  EXPECT_EQ(engine.scenes().activeScene(), "HomeScreen");
  EXPECT_THAT(arrivals, ElementsAre("HomeScreen"));
  // No click; the home screen's music starts on arrival.
  EXPECT_THAT(Sounds(), ElementsAre("bgMusic"));
  // An empty list means the overlay took no part: this way home loads the scene directly, unlike
  // the way into a match.
  EXPECT_THAT(Overlay().TakeFiredTriggers(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    GameSelectionScreen, BackKey,
    ::testing::Values(BackCase{"NothingOpened", {}, 1}, BackCase{"VsCompOpen", {"VsCompButton"}, 2},
                      BackCase{"LocalOpen", {"LocalButton"}, 2},
                      BackCase{"ClosedWithItsButton", {"VsCompButton", "vsCompClose"}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameSelectionScreen, BackButtonClicksAndGoesHomeAtOnce) {
  // With a sub-panel open the on-screen button still goes straight home, whereas the back key
  // would close the panel first. No frame runs between the press and the checks.
  ASSERT_TRUE(Press("LocalButton"));
  ASSERT_TRUE(Press("BackButton"));
  EXPECT_EQ(engine.scenes().activeScene(), "HomeScreen");
  EXPECT_THAT(arrivals, ElementsAre("HomeScreen"));
  EXPECT_TRUE(Clicked());
  EXPECT_THAT(Overlay().TakeFiredTriggers(), IsEmpty());
}

TEST_F(GameSelectionScreen, OtherAppLinksOpenOnlyPlainHttpsAddresses) {
  EXPECT_EQ(engine.handlers().ArgOf("GameSelection.OpenMoreAppLink"), platform::HandlerArg::Text);
  struct Case {
    const char* url;
    bool opened;
  };
  const Case cases[] = {
      {"https://example.com/apps", true},
      {"http://example.com/apps", false},
      {"file:///etc/passwd", false},
      {"https://example.com/a b", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // True means the handler was found and called, not that the link was opened; refused addresses
    // return true as well.
    ASSERT_TRUE(
        engine.handlers().CallInScene(engine.scenes(), "GameSelection.OpenMoreAppLink", c.url));
    const std::vector<std::string> opened = engine.system().openedUrls();
    // The record of opened addresses keeps growing, so only its last entry is compared. The empty
    // test comes first because back() on an empty vector is undefined.
    EXPECT_EQ(!opened.empty() && opened.back() == c.url, c.opened);
    // Opening a link logs nothing and refusing one does log, so the two outcomes are told apart
    // twice.
    EXPECT_EQ(Log().empty(), c.opened);
  }
  const size_t before = engine.system().openedUrls().size();
  ASSERT_TRUE(Press("MoreAppsButton"));
  // Compared with the count before the press, since the loop has already opened an address.
  EXPECT_EQ(engine.system().openedUrls().size(), before + 1);
  EXPECT_THAT(Sounds(), IsEmpty());
  EXPECT_EQ(engine.scenes().activeScene(), "GameSelection");
}

}  // namespace
