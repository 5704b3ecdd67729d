// Keyboard play on the real scenes: the order of the offered pieces, the dice's keys, the
// number keys, Tab's focus over pieces and buttons, Enter on a button, and pop-ups keeping
// what lies under them out of the focus; and the page's keys by their KeyboardEvent.code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/KeyboardFocus.h"
#include "support/MatchFixture.h"

namespace {

using platform::Key;
using platform::KeyboardFocus;

class KeyboardPlay : public MatchFixture {
 protected:
  // A match in which Blue is the person and moves first.
  void OpenMatch() {
    Open("QuickAI", true, {"Yellow", "Green", "Red"});
    Wait(0.1);
  }
  // Blue's pieces stand at these steps (0: the yard) and a six offers them all.
  void OfferAfterSix(const std::vector<int>& steps) {
    OpenMatch();
    for (int k = 0; k < static_cast<int>(steps.size()); ++k)
      if (steps[static_cast<size_t>(k)] > 0) Place("Blue", k, steps[static_cast<size_t>(k)]);
    Force(6);
    ASSERT_TRUE(Roll());
    Settle();
    ASSERT_TRUE(app::AutoPlayer::ChoiceAwaited());
  }
  void OpenHome() {
    engine.prefs().Set("SfxPref", "On");
    engine.prefs().Set("MusicPref", "On");
    ASSERT_TRUE(engine.scenes().LoadScene("HomeScreen"));
    Wait(0.1);
  }
  enum class Moment { HomeScreen, DiceWaits, ExitPopUpOpen, ChoiceWaits };
  void Reach(Moment m) {
    focus = KeyboardFocus();
    // An exit pop-up left open before pauses the clock, which a new scene does not restart.
    engine.time().SetTimeScale(1);
    switch (m) {
      case Moment::HomeScreen:
        OpenHome();
        break;
      case Moment::DiceWaits:
        OpenMatch();
        break;
      case Moment::ExitPopUpOpen:
        OpenMatch();
        ASSERT_TRUE(engine.handlers().CallInScene(engine.scenes(), "GameVariables.onBackClick"));
        break;
      case Moment::ChoiceWaits:
        OfferAfterSix({0, 1, 4, 9});
        break;
    }
  }
  bool Press(Key key) { return focus.Press(key, engine.scenes(), engine.handlers()); }
  std::vector<platform::Tappable*> Offered() {
    return KeyboardFocus::OfferedChoices(engine.scenes());
  }
  std::vector<platform::Tappable*> Buttons() { return KeyboardFocus::Buttons(engine.scenes()); }
  platform::Tappable* Focused() { return focus.Focused(engine.scenes()); }
  // The places the eligible pieces stand in: the yard counts once, and so does a block.
  size_t EligiblePlaces() {
    std::vector<const platform::GameObject*> places;
    for (const Player* p : *GameController::eligiblePlayersList())
      if (std::find(places.begin(), places.end(), p->GetPlayerBlock()) == places.end())
        places.push_back(p->GetPlayerBlock());
    return places.size();
  }
  // Which of Blue's pieces a tap area belongs to, -1 for none.
  int BlueIndex(const platform::Tappable* t) {
    for (int k = 0; k < 4; ++k)
      if (t && Piece("Blue", k).GetPlayerGameObject() == &t->gameObject()) return k;
    return -1;
  }

  KeyboardFocus focus;
};

// Blue's pieces before a six: in the yard, on the start block, further round the board.
const std::vector<std::vector<int>> kPlacements = {
    {0, 0, 0, 0}, {0, 1, 4, 0}, {9, 0, 20, 1}, {14, 27, 33, 40}};

TEST_F(KeyboardPlay, OfferedPiecesRunLeftToRightThenBottomToTop) {
  for (const std::vector<int>& steps : kPlacements) {
    SCOPED_TRACE(::testing::PrintToString(steps));
    OfferAfterSix(steps);
    // One offered piece for each place: the yard's pieces are reached through its first.
    const std::vector<platform::Tappable*> offered = Offered();
    EXPECT_EQ(offered.size(), EligiblePlaces());
    for (size_t i = 0; i + 1 < offered.size(); ++i) {
      const platform::Vec3 a = offered[i]->gameObject().position();
      const platform::Vec3 b = offered[i + 1]->gameObject().position();
      const bool sameColumn = std::fabs(a.x - b.x) < 0.01f;
      EXPECT_TRUE(a.x < b.x || (sameColumn && a.y <= b.y)) << "pieces " << i << " and " << i + 1;
    }
  }
}

TEST_F(KeyboardPlay, NumberKeysChooseThePieceInThatPlace) {
  // The yard (pieces 0 and 3), step 1 and step 4.
  const Key keys[] = {Key::Choice1, Key::Choice2, Key::Choice3};
  for (int n = 0; n < 3; ++n) {
    SCOPED_TRACE("key " + std::to_string(n + 1));
    OfferAfterSix(kPlacements[1]);
    const int chosen = BlueIndex(Offered()[static_cast<size_t>(n)]);
    ASSERT_GE(chosen, 0);
    std::vector<int> before;
    for (int k = 0; k < 4; ++k) before.push_back(Step("Blue", k));
    EXPECT_TRUE(Press(keys[n]));
    EXPECT_FALSE(app::AutoPlayer::ChoiceAwaited());
    Wait(1.5);
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(Step("Blue", k) != before[static_cast<size_t>(k)], k == chosen) << "piece " << k;
  }
}

TEST_F(KeyboardPlay, ANumberPastTheOfferedPiecesDoesNothing) {
  OfferAfterSix({0, 0, 55, 56});  // a six moves neither piece near home: the yard is offered
  ASSERT_EQ(Offered().size(), 1u);
  EXPECT_FALSE(Press(Key::Choice2));
  EXPECT_FALSE(Press(Key::Choice3));
  EXPECT_FALSE(Press(Key::Choice4));
  EXPECT_TRUE(app::AutoPlayer::ChoiceAwaited());
}

// The dice rolls from Space or Enter only while a tap could reach it.
TEST_F(KeyboardPlay, SpaceAndEnterRollOnlyWhenTheDiceCanBeTapped) {
  const struct {
    const char* name;
    Moment moment;
    bool rolls;
  } cases[] = {{"the dice waits", Moment::DiceWaits, true},
               {"the exit pop-up is open", Moment::ExitPopUpOpen, false},
               {"a choice waits", Moment::ChoiceWaits, false}};
  for (const auto& c : cases)
    for (Key key : {Key::Roll, Key::Enter}) {
      SCOPED_TRACE(std::string(c.name) + (key == Key::Roll ? ", Space" : ", Enter"));
      Reach(c.moment);
      const bool choosing = app::AutoPlayer::ChoiceAwaited();
      const bool waited = DiceEnabled();
      Press(key);
      // A roll takes the dice's tap away at once.
      EXPECT_EQ(waited && !DiceEnabled(), c.rolls);
      EXPECT_EQ(app::AutoPlayer::ChoiceAwaited(), choosing);
      EXPECT_TRUE(focus.shown());
    }
}

// Tab runs through everything in line and wraps round; Shift+Tab runs back.
TEST_F(KeyboardPlay, TabCyclesWithWrapAroundAndShiftTabGoesBack) {
  for (Moment m : {Moment::HomeScreen, Moment::ChoiceWaits, Moment::ExitPopUpOpen}) {
    SCOPED_TRACE(static_cast<int>(m));
    Reach(m);
    const std::vector<platform::Tappable*> line = KeyboardFocus::Focusable(engine.scenes());
    ASSERT_GE(line.size(), 2u);
    EXPECT_EQ(Focused(), nullptr);
    for (size_t i = 0; i <= line.size(); ++i) {
      ASSERT_TRUE(Press(Key::Next));
      EXPECT_EQ(Focused(), line[i % line.size()]) << "Tab " << i + 1;
    }
    ASSERT_TRUE(Press(Key::Previous));
    EXPECT_EQ(Focused(), line.back());
    ASSERT_TRUE(Press(Key::Previous));
    EXPECT_EQ(Focused(), line[line.size() - 2]);
    EXPECT_TRUE(focus.shown());
    focus.Hide();
    EXPECT_FALSE(focus.shown());
  }
}

TEST_F(KeyboardPlay, EnterOnTheFocusedPieceChoosesIt) {
  OfferAfterSix({0, 1, 4, 9});
  ASSERT_TRUE(Press(Key::Next));
  ASSERT_TRUE(Press(Key::Next));
  const int chosen = BlueIndex(Focused());
  ASSERT_EQ(chosen, BlueIndex(Offered()[1]));
  const int before = Step("Blue", chosen);
  EXPECT_TRUE(Press(Key::Enter));
  EXPECT_FALSE(app::AutoPlayer::ChoiceAwaited());
  Wait(1.5);
  EXPECT_NE(Step("Blue", chosen), before);
}

TEST_F(KeyboardPlay, EnterOnTheFocusedHomeButtonPlaysOpensTheSelection) {
  OpenHome();
  // Buttons run top to bottom: the settings button above the play button.
  const std::vector<platform::Tappable*> line = Buttons();
  ASSERT_GE(line.size(), 2u);
  EXPECT_EQ(line[0]->gameObject().name(), "SettingsButton");
  EXPECT_EQ(line[1]->gameObject().name(), "PlayButton");
  ASSERT_TRUE(Press(Key::Next));
  ASSERT_TRUE(Press(Key::Next));
  ASSERT_EQ(Focused()->gameObject().name(), "PlayButton");
  EXPECT_TRUE(Press(Key::Enter));
  Wait(0.2);
  EXPECT_EQ(engine.scenes().activeScene(), "GameSelection");
}

TEST_F(KeyboardPlay, ButtonsUnderAnOpenModalPanelAreNotFocusable) {
  OfferAfterSix({0, 0, 0, 0});
  ASSERT_FALSE(Offered().empty());
  ASSERT_TRUE(engine.handlers().CallInScene(engine.scenes(), "GameVariables.onBackClick"));
  platform::GameObject* popUp = engine.scenes().Find("ExitPopUp");
  ASSERT_TRUE(popUp->activeInHierarchy());
  EXPECT_TRUE(Offered().empty());
  const std::vector<platform::Tappable*> line = KeyboardFocus::Focusable(engine.scenes());
  ASSERT_FALSE(line.empty());
  for (const platform::Tappable* t : line) {
    bool inside = false;
    for (const platform::GameObject* o = &t->gameObject(); o; o = o->parent())
      inside = inside || o == popUp;
    EXPECT_TRUE(inside) << t->gameObject().name();
    EXPECT_FALSE(t->handler().empty());
  }
  EXPECT_FALSE(Press(Key::Choice1));
  EXPECT_TRUE(app::AutoPlayer::ChoiceAwaited());
}

}  // namespace

// The page's keys by their KeyboardEvent.code: the same keys the window reads, Shift only
// turning Tab back, and every other code none of the game's.
TEST(KeyOfCode, NamesTheKeysOfKeyboardPlay) {
  struct Case {
    const char* code;
    bool shift;
    std::optional<Key> key;
  };
  const Case cases[] = {
      {"Space", false, Key::Roll},       {"Enter", false, Key::Enter},
      {"NumpadEnter", true, Key::Enter}, {"Tab", false, Key::Next},
      {"Tab", true, Key::Previous},      {"Digit1", false, Key::Choice1},
      {"Digit4", true, Key::Choice4},    {"Numpad2", false, Key::Choice2},
      {"Numpad3", false, Key::Choice3},  {"Digit5", false, std::nullopt},
      {"KeyA", false, std::nullopt},     {"Escape", false, std::nullopt},
      {"", false, std::nullopt},         {"space", false, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::KeyOfCode(c.code, c.shift), c.key)
        << c.code << (c.shift ? " with Shift" : "");
}
