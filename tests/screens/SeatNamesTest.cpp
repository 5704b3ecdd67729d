// The seats' names: typed on the names panel of the game selection screen through the same
// events the window's keys and the page's text box send, kept in the preferences, and used by
// the banners of a game among people; "You" against the computer.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "match/GameSelection.h"
#include "match/SeatNames.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "screens/SeatNamesPanel.h"
#include "session/GameSetup.h"
#include "session/Session.h"
#include "support/BlankScreen.h"
#include "support/MatchFixture.h"

namespace {

using platform::InputEvent;

InputEvent Typed(InputEvent::Edit edit, std::string text = {}) {
  return {InputEvent::Kind::Text, {}, {}, edit, std::move(text)};
}

std::string RowText(platform::Engine& engine, const std::string& colour) {
  return engine.scenes().Find(colour + "NameButton")->GetComponent<platform::Text>()->text();
}

TEST(SeatNamesTest, NamesTypedOnThePanelAreKeptAndShownOnItsRows) {
  app::Session session;
  BlankScreen screen;
  screen.shown = false;  // the session's turns need a screen, not frames
  platform::Engine& engine = session.engine();
  session.Attach({nullptr, nullptr, &screen, {}});
  session.Start([](platform::Engine& e) { app::OpenScene(e, "GameSelection", "", 1); }, 0);
  double now = 0;
  // One turn of the session's loop, as a front end runs it with what came in.
  auto send = [&session, &now](InputEvent e) { ASSERT_TRUE(session.Turn(now += 0.02, {e})); };
  auto& handlers = engine.handlers();
  auto& scenes = engine.scenes();
  ASSERT_TRUE(handlers.CallInScene(scenes, "GameSelection.localClicked"));
  ASSERT_TRUE(handlers.CallInScene(scenes, "SeatNamesPanel.OpenClicked"));
  EXPECT_EQ(RowText(engine, "Red"), "Red") << "the colour until a name is given";

  ASSERT_TRUE(handlers.CallInScene(scenes, "SeatNamesPanel.EditClicked", "Red"));
  ASSERT_TRUE(engine.textEntry().active());
  // The window's keys: typed text, Backspace; Space and the digits come as text, never as
  // keys of keyboard play; Enter ends the line.
  send(Typed(InputEvent::Edit::Type, "Zoë"));
  send(Typed(InputEvent::Edit::Erase));
  send({InputEvent::Kind::Key, {}, platform::Key::Choice1});
  send(Typed(InputEvent::Edit::Type, "e 1"));
  EXPECT_EQ(RowText(engine, "Red"), "Zoe 1|");
  send({InputEvent::Kind::Key, {}, platform::Key::Enter});
  EXPECT_FALSE(engine.textEntry().active());
  EXPECT_EQ(engine.prefs().Get("SeatName.Red"), "Zoe 1");
  EXPECT_EQ(RowText(engine, "Red"), "Zoe 1");

  // The page's text box hands over the whole line; a name emptied, or the colour itself,
  // is forgotten.
  ASSERT_TRUE(handlers.CallInScene(scenes, "SeatNamesPanel.EditClicked", "Blue"));
  send(Typed(InputEvent::Edit::Set, "  Sam  "));
  send(Typed(InputEvent::Edit::Finish));
  EXPECT_EQ(engine.prefs().Get("SeatName.Blue"), "Sam");
  ASSERT_TRUE(handlers.CallInScene(scenes, "SeatNamesPanel.EditClicked", "Blue"));
  send(Typed(InputEvent::Edit::Set, "Blue"));
  // The back key ends the line, and a second one closes the panel, not the sub-panel.
  send({InputEvent::Kind::Back});
  ASSERT_TRUE(session.Turn(now += 0.02, {}));
  EXPECT_FALSE(engine.prefs().Has("SeatName.Blue"));
  EXPECT_TRUE(SeatNamesPanel::instance()->panel->activeInHierarchy());
  send({InputEvent::Kind::Back});
  ASSERT_TRUE(session.Turn(now += 0.02, {}));
  EXPECT_FALSE(SeatNamesPanel::instance()->panel->activeInHierarchy());
  EXPECT_TRUE(scenes.FindComponent<GameSelection>()->local->activeInHierarchy());
  session.Detach();
}

class SeatNamesInMatch : public MatchFixture {};

TEST_F(SeatNamesInMatch, BannersCallTheSeatsByTheirNamesAmongPeopleAndYouAgainstTheComputer) {
  SeatNames::Store("Red", "Ann");
  struct Case {
    const char* game;
    std::vector<std::string> computer;
    const char* redBanner;
    const char* blueName;
    const char* redName;
  };
  const Case cases[] = {{"Quick4", {}, "Ann", "Blue", "Ann"},
                        {"QuickAI", {"Yellow", "Green", "Red"}, "Red", "You", "Red"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game);
    Open(c.game, !c.computer.empty(), c.computer);
    engine.Frame(platform::kFrameSeconds);
    EXPECT_EQ(engine.scenes().Find("RedPlayer")->GetComponent<platform::Text>()->text(),
              c.redBanner);
    EXPECT_EQ(SeatNames::Name("Blue"), c.blueName);
    EXPECT_EQ(SeatNames::Name("Red"), c.redName);
  }
}

TEST(SeatNamesFit, ANameShrinksToItsPlaceThenIsCutShort) {
  struct Case {
    const char* name;
    float width;
    const char* shown;
    float height;
  };
  // Lines 0.5 tall, never under 0.25: a letter takes about 0.7 of the height.
  const Case cases[] = {
      {"Ann", 3.0f, "Ann", 0.5f},
      {"Alexandra", 2.8f, "Alexandra", 2.8f / (0.7f * 9)},
      {"Christopher", 1.4f, "Christo…", 0.25f},
  };
  for (const Case& c : cases) {
    platform::Text text("", 1.0f);
    SeatNames::FitInto(text, c.name, 0.5f, c.width, 0.25f);
    EXPECT_EQ(text.text(), c.shown) << c.name;
    EXPECT_FLOAT_EQ(text.height(), c.height) << c.name;
  }
}

}  // namespace
