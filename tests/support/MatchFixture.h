// A test fixture that opens the real match scene in a headless session, with helpers to set
// up positions, force rolls and advance game time frame by frame or to the next deadline.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Content.h"
#include "dice/DiceController.h"
#include "match/GameSelection.h"
#include "match/GameVariables.h"
#include "motion/Placement.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/Input.h"
#include "session/AutoPlayer.h"
#include "session/Session.h"
#include "turn/GameController.h"

class MatchFixture : public ::testing::Test {
 protected:
  MatchFixture() { content::RegisterContent(engine); }

  // Opens "GamePlay" with these options (the computer colours only when given).
  void Open(const std::string& game, bool isComputer, std::vector<std::string> aiColours = {},
            uint64_t seed = 1) {
    GameSelection::InitAllVariables();
    GameSelection::SetGameType(game);
    GameSelection::isComputer() = isComputer;
    if (!aiColours.empty()) GameSelection::SetAiColor(aiColours);
    engine.random().Seed(seed);
    engine.scenes().LoadScene("GamePlay");
  }

  Player& Piece(const std::string& colour, int k) {
    return *(*GameVariables::PlayersOfColour(colour))[static_cast<size_t>(k)];
  }
  void Place(const std::string& colour, int k, int step) {
    ASSERT_TRUE(PlacePiece(Piece(colour, k), step));
  }
  int Step(const std::string& colour, int k) {
    Player& p = Piece(colour, k);
    return p.GetPlayerBlock() ? p.GetPlayerBlockNumber() : 0;
  }
  void Force(int value) { DiceController::forcedValues().push_back(value); }

  platform::TapArea* TapOf(platform::GameObject* o) { return o->GetComponent<platform::TapArea>(); }
  bool DiceEnabled() { return app::AutoPlayer::DiceAwaited(engine); }
  // Taps the dice if it can be tapped; returns whether it could.
  bool Roll() {
    auto* tap = TapOf(engine.scenes().Find("Dice"));
    return tap && tap->Activate(engine.handlers());
  }
  bool Tap(const std::string& colour, int k) {
    auto* tap = TapOf(Piece(colour, k).GetPlayerGameObject());
    return tap && tap->Activate(engine.handlers());
  }
  bool Tappable(const std::string& colour, int k) {
    return TapOf(Piece(colour, k).GetPlayerGameObject())->enabled();
  }

  // Advances game time in frames of 1/60 s.
  void Wait(double seconds) { platform::RunFor(engine, seconds); }
  // Advances frames until nothing is pending or a person's input is awaited.
  void Settle(double limit = 600) {
    platform::RunUntil(
        engine,
        [this] { return engine.Idle() || DiceEnabled() || app::AutoPlayer::ChoiceAwaited(); },
        limit);
  }
  std::vector<std::string> Sounds() { return engine.audio().recorder().TakeStartedClips(); }
  std::vector<std::string> Log() { return engine.log().Take(); }

  // The session installs its engine on this thread for the test's lifetime.
  app::Session session;
  platform::Engine& engine = session.engine();
};
