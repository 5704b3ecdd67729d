// The session's turn as both front ends run it, on a screen of the test's own: frames drawn
// only while the screen is shown, a tap at a button the layout lists reaching it, the back
// key and closing, the player's return noted for the network link, and the layout file kept up
// to date or its failure ending the session.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/InputEvent.h"
#include "session/GameSetup.h"
#include "session/Session.h"
#include "support/BlankScreen.h"

namespace {

using platform::InputEvent;
using platform::render::PixelRect;

class SessionTest : public testing::Test {
 protected:
  // Starts `session` on the home screen at time 0, with the test's screen and no sound.
  void Start(app::Session& session) {
    session.engine().log().SetCapture(true);
    session.Attach({nullptr, nullptr, &screen, {}});
    session.Start([](platform::Engine& e) { app::OpenScene(e, "HomeScreen", "", 1); }, 0);
  }
  BlankScreen screen;
};

TEST_F(SessionTest, DrawsWhileShownAndEndsWhenClosed) {
  app::Session session;
  Start(session);
  EXPECT_TRUE(session.Turn(0.02, {}));
  EXPECT_EQ(screen.frames, 1);
  screen.shown = false;
  EXPECT_TRUE(session.Turn(0.04, {}));
  EXPECT_EQ(screen.frames, 1);
  screen.shown = true;
  EXPECT_FALSE(session.Turn(0.06, {{InputEvent::Kind::Close}}));
}

TEST_F(SessionTest, ThePlayersReturnIsNotedForTheNetworkLink) {
  app::Session session;
  Start(session);
  ASSERT_TRUE(session.Turn(0.02, {{InputEvent::Kind::Tap, {-1, -1}}}));
  EXPECT_FALSE(session.engine().net().TakeVisible());
  ASSERT_TRUE(session.Turn(0.04, {{InputEvent::Kind::Regained}}));
  EXPECT_TRUE(session.engine().net().TakeVisible());
}

TEST_F(SessionTest, ATapAtAListedButtonReachesIt) {
  app::Session session;
  Start(session);
  ASSERT_TRUE(session.Turn(0.02, {}));
  const app::Layout before = session.ReadLayout(session.engine());
  ASSERT_FALSE(before.items.empty());
  const PixelRect at = before.items.front().rect;
  const platform::Vec2 centre{at.x + at.w / 2.0f, at.y + at.h / 2.0f};
  ASSERT_TRUE(session.Turn(0.04, {{InputEvent::Kind::Tap, centre}}));
  EXPECT_EQ(session.ReadLayout(session.engine()).presses, 1u);
  const std::vector<std::string>& log = session.engine().log().lines();
  EXPECT_NE(std::find(log.begin(), log.end(), "Pressed: " + before.items.front().name), log.end());
}

// A tap that closes a panel holds taps off for a moment: the second of two quick taps reaches
// nothing the close uncovered, the layout lists nothing meanwhile, and a turn comes when taps
// are let through again.
TEST_F(SessionTest, ATapThatClosesAPanelHoldsTapsOffForAMoment) {
  app::Session session;
  Start(session);
  ASSERT_TRUE(session.Turn(0.02, {}));
  const auto centreOf = [&session](const std::string& name) {
    for (const app::LayoutItem& item : session.ReadLayout(session.engine()).items)
      if (item.name == name)
        return platform::Vec2{item.rect.x + item.rect.w / 2.0f, item.rect.y + item.rect.h / 2.0f};
    ADD_FAILURE() << "no " << name << " in the layout";
    return platform::Vec2{};
  };
  const auto pressed = [&session](const std::string& name) {
    const std::vector<std::string>& log = session.engine().log().lines();
    return std::count(log.begin(), log.end(), "Pressed: " + name);
  };
  const platform::Vec2 gear = centreOf("SettingsButton");
  ASSERT_TRUE(session.Turn(0.04, {{InputEvent::Kind::Tap, gear}}));
  ASSERT_TRUE(session.Turn(0.06, {{InputEvent::Kind::Tap, centreOf("CancelButton")}}));
  EXPECT_TRUE(session.ReadLayout(session.engine()).items.empty());
  const std::optional<double> next = session.NextTurnIn(0.06);
  ASSERT_TRUE(next.has_value());
  EXPECT_LE(*next, app::Presses::kHoldAfterClose + 1e-9);

  ASSERT_TRUE(
      session.Turn(0.06 + app::Presses::kHoldAfterClose / 2, {{InputEvent::Kind::Tap, gear}}));
  EXPECT_EQ(pressed("SettingsButton"), 1) << "the second quick tap reached the gear";
  ASSERT_TRUE(session.Turn(0.1 + app::Presses::kHoldAfterClose, {}));
  EXPECT_FALSE(session.ReadLayout(session.engine()).items.empty());
  ASSERT_TRUE(session.Turn(0.12 + app::Presses::kHoldAfterClose, {{InputEvent::Kind::Tap, gear}}));
  EXPECT_EQ(pressed("SettingsButton"), 2);
}

TEST_F(SessionTest, KeepsTheLayoutFileOrEndsWhenItCannotBeWritten) {
  const std::filesystem::path folder = testing::TempDir() + "session-layout";
  std::filesystem::create_directories(folder);
  {
    app::Session session(1, (folder / "layout.json").string());
    Start(session);
    ASSERT_TRUE(session.Turn(0.02, {}));
    EXPECT_TRUE(std::filesystem::exists(folder / "layout.json"));
  }
  app::Session session(1, (folder / "missing" / "layout.json").string());
  Start(session);
  EXPECT_FALSE(session.Turn(0.02, {}));
  EXPECT_FALSE(session.dumpError().empty());
  std::filesystem::remove_all(folder);
}

}  // namespace
