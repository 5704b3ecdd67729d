// The match's arrangement on phones and a tablet, upright and sideways: the back and gear
// buttons in the screen's top corners, the board filling the width upright, a piece is at least as
// large sideways as upright on the same phone, the dice and buttons are 44 points and more, nothing
// a press reaches lies over another, the dice keeps its seat when the phone turns, and the words
// are 14 points and more on a 360-wide phone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/MatchLayout.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "session/GameSetup.h"
#include "session/LayoutDump.h"
#include "support/LayoutChecks.h"
#include "support/MatchFixture.h"

namespace {

using platform::render::WindowSize;

class MatchLayoutTest : public MatchFixture {
 protected:
  // The match on a phone of `points`, drawn at 3 pixels a point.
  void Show(WindowSize points) {
    screen = points;
    app::FitScreen(engine, 3 * points.width, 3 * points.height);
  }
  app::Layout Read() {
    return app::ReadLayout(engine.scenes(), engine.adverts(), engine.system().orthographicSize(),
                           screen, {3 * screen.width, 3 * screen.height}, 0,
                           engine.system().cameraCentre());
  }
  // Points per world unit on the screen shown.
  float Unit() {
    return static_cast<float>(screen.height) / (2 * engine.system().orthographicSize());
  }
  WindowSize screen{390, 844};
};

TEST_F(MatchLayoutTest, EveryScreenGivesLargeTouchAreasThatDoNotOverlap) {
  Open("QuickAI", true, {"Yellow", "Green", "Red"});
  Wait(0.1);
  for (const WindowSize s : {WindowSize{390, 844}, WindowSize{844, 390}, WindowSize{360, 640},
                             WindowSize{640, 360}, WindowSize{768, 1024}}) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    Show(s);
    const app::Layout layout = Read();
    ASSERT_EQ(layout.items.size(), 3u) << "the dice, back and gear";
    for (const app::LayoutItem& item : layout.items) {
      EXPECT_GE(std::min(item.rect.w, item.rect.h), 44) << item.name;
      if (item.kind == "button") {
        EXPECT_LE(item.rect.y, 12) << item.name << " at the top";
      }
      EXPECT_GE(item.rect.x, 0) << item.name;
      EXPECT_LE(item.rect.x + item.rect.w, s.width) << item.name;
      EXPECT_GE(item.rect.y, 0) << item.name;
      for (const app::LayoutItem& other : layout.items) {
        if (&other == &item) continue;
        EXPECT_FALSE(test_support::Overlap(item, other)) << item.name << ", " << other.name;
      }
    }
  }
}

TEST_F(MatchLayoutTest, APieceIsAsLargeSidewaysAsUprightOnTheSamePhone) {
  Open("QuickAI", true, {"Yellow", "Green", "Red"});
  Wait(0.1);
  for (const WindowSize upright : {WindowSize{390, 844}, WindowSize{360, 640}}) {
    SCOPED_TRACE(std::to_string(upright.width));
    Show(upright);
    const float tall = Unit();
    // Upright the board (15 units and its rim) fills the width.
    EXPECT_GE(15.4f * tall, 0.99f * static_cast<float>(upright.width));
    Show({upright.height, upright.width});
    EXPECT_GE(Unit(), tall);
  }
}

TEST_F(MatchLayoutTest, TheDiceKeepsItsSeatWhenThePhoneTurns) {
  Open("QuickAI", true, {"Yellow", "Green", "Red"});
  Wait(0.1);
  const auto diceAt = [this] { return engine.scenes().Find("Dice")->position().xy(); };
  for (bool sideways : {true, false, true}) {
    Show(sideways ? WindowSize{844, 390} : WindowSize{390, 844});
    EXPECT_EQ(diceAt(), content::MatchDiceSpot("Blue", sideways)) << sideways;
  }
}

TEST_F(MatchLayoutTest, WordsAreFourteenPointsOnANarrowPhone) {
  Open("QuickAI", true, {"Yellow", "Green", "Red"});
  Wait(0.1);
  Show({360, 640});
  for (const char* name : {"BluePlayer", "BlueSeat", "LastRollCaption", "NoMoveNote"}) {
    const platform::GameObject* o = engine.scenes().Find(name);
    ASSERT_NE(o, nullptr) << name;
    const auto* text = o->GetComponent<platform::Text>();
    ASSERT_NE(text, nullptr) << name;
    EXPECT_GE(text->height() * o->lossyScale().y * Unit(), 14.0f) << name;
  }
}

}  // namespace
