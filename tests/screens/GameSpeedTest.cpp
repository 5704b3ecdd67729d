// The game speed: the stored preference and what it falls back to, the timings it changes
// (the computer's pauses and rolls, every walking piece) and those it keeps (a person's own
// roll and pause), and the settings rows that choose it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dice/GameSpeed.h"
#include "match/MatchEvents.h"
#include "support/MatchFixture.h"

namespace {

using Level = GameSpeed::Level;

class GameSpeedTest : public MatchFixture {};

TEST_F(GameSpeedTest, TheStoredSpeedFallsBackToNormal) {
  const std::pair<const char*, Level> cases[] = {
      {nullptr, Level::Normal}, {"Normal", Level::Normal}, {"Fast", Level::Fast},
      {"Turbo", Level::Turbo},  {"turbo", Level::Normal},  {"Turbo ", Level::Normal},
      {"", Level::Normal},      {"4", Level::Normal},      {"Warp", Level::Normal},
  };
  for (const auto& [stored, level] : cases) {
    SCOPED_TRACE(stored ? stored : "absent");
    if (stored)
      engine.prefs().Set(GameSpeed::kKey, stored);
    else
      engine.prefs().Delete(GameSpeed::kKey);
    EXPECT_EQ(GameSpeed::Stored(engine.prefs()), level);
  }
  EXPECT_EQ(GameSpeed::Factor(Level::Normal), 1);
  EXPECT_EQ(GameSpeed::Factor(Level::Fast), 2);
  EXPECT_EQ(GameSpeed::Factor(Level::Turbo), 4);
}

// The game time of each roll, move and pass of the turn, from the person's roll on.
struct Timeline : MatchEvents {
  platform::Engine* engine = nullptr;
  double start = 0;
  std::vector<std::pair<std::string, double>> events;
  void Note(const char* what) { events.emplace_back(what, engine->time().time() - start); }
  void RollStarted() override { Note("roll"); }
  void MoveStarted(const Player&, int, int) override { Note("move"); }
  void TurnPassing() override { Note("pass"); }
};

TEST_F(GameSpeedTest, TheComputersTurnsAndEveryWalkGoAtTheChosenSpeed) {
  for (const Level level : GameSpeed::kLevels) {
    const double f = GameSpeed::Factor(level);
    SCOPED_TRACE(std::string(GameSpeed::Name(level)));
    engine.prefs().Set(GameSpeed::kKey, GameSpeed::Name(level));
    Open("QuickAI", true);
    Settle();
    // The person (Blue, all in the yard) rolls a 5 and cannot move; the computer seat after
    // it rolls a 2 for its only piece on the board.
    const std::string computer = (*GameVariables::teams())[1];
    ASSERT_TRUE(GameSelection::IsComputerSeat(computer));
    Place(computer, 0, 10);
    Force(5);
    Force(2);
    Timeline timeline;
    timeline.engine = &engine;
    timeline.start = engine.time().time();
    MatchEvents::Listen<&MatchEvents::RollStarted, &MatchEvents::MoveStarted,
                        &MatchEvents::TurnPassing>(timeline);
    ASSERT_TRUE(Roll());
    platform::JumpUntil(engine, [&] { return timeline.events.size() >= 5; });
    MatchEvents::StopListening(timeline);

    // The person's roll (0.6 s) and the pause of a roll that moves nothing (0.5 s) keep
    // their time; the computer's pause (0.5 s), roll (0.6 s) and two steps (0.2 s each) are
    // f times as fast.
    const std::vector<std::pair<std::string, double>> expected = {
        {"roll", 0},
        {"pass", 1.1},
        {"roll", 1.1 + 0.5 / f},
        {"move", 1.1 + 1.1 / f},
        {"pass", 1.1 + 1.5 / f},
    };
    ASSERT_EQ(timeline.events.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(timeline.events[i].first, expected[i].first) << i;
      EXPECT_NEAR(timeline.events[i].second, expected[i].second, 1e-5) << i;
    }
    EXPECT_EQ(Step(computer, 0), 12);
  }
}

TEST_F(GameSpeedTest, BothSettingsPanelsStoreAndMarkTheChosenSpeed) {
  const platform::Color plain{};
  for (const char* scene : {"HomeScreen", "GamePlay"}) {
    SCOPED_TRACE(scene);
    engine.prefs().Set(GameSpeed::kKey, "Warp");
    ASSERT_TRUE(engine.scenes().LoadScene(scene));
    engine.scenes().Find("SettingPanel")->SetActive(true);
    Wait(platform::kFrameSeconds);
    auto face = [this](const char* speed) {
      return engine.scenes()
          .Find(std::string("Speed") + speed + "Button")
          ->GetComponent<platform::Image>()
          ->color();
    };
    // An unknown stored value reads as Normal, whose button alone keeps its own face.
    EXPECT_EQ(face("Normal"), plain);
    EXPECT_NE(face("Fast"), plain);
    EXPECT_NE(face("Turbo"), plain);

    auto* turbo = engine.scenes().Find("SpeedTurboButton")->GetComponent<platform::Button>();
    ASSERT_TRUE(turbo->Activate(engine.handlers()));
    EXPECT_EQ(engine.prefs().Get(GameSpeed::kKey), "Turbo");
    EXPECT_NE(face("Normal"), plain);
    EXPECT_EQ(face("Turbo"), plain);

    // A name that is no speed changes nothing.
    engine.handlers().CallInScene(engine.scenes(), "GameSpeedSwitch.SpeedChosen", "Warp");
    EXPECT_EQ(engine.prefs().Get(GameSpeed::kKey), "Turbo");
  }
}

}  // namespace
