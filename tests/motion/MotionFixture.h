// Helpers shared by the rule tests of this folder: blocks by colour and step, placing a
// piece by where Blue counts the block, and advancing game time to exact instants.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "match/BoardIndex.h"
#include "match/Colours.h"
#include "match/GameVariables.h"
#include "platform/FrameLoop.h"
#include "platform/Math.h"
#include "support/MatchFixture.h"

namespace motion_test {

class MotionFixture : public MatchFixture {
 protected:
  static platform::GameObject* Block(const std::string& colour, int step) {
    return BoardIndex::BlockFor(colours::TeamCode(colour), step);
  }

  // Puts piece k of `colour` on the block that is Blue's step `blueStep`.
  void PlaceAtBlue(const std::string& colour, int k, int blueStep) {
    platform::GameObject* block = Block("Blue", blueStep);
    ASSERT_NE(block, nullptr) << "no Blue step " << blueStep;
    const int own = BoardIndex::StepOn(block, colours::TeamCode(colour));
    ASSERT_GT(own, 0) << colour << " has no step on " << block->name();
    Place(colour, k, own);
  }

  // Game time now.
  double Now() { return engine.time().time(); }

  // Runs frames that end exactly at every deadline up to game time t, then one up to t.
  void RunUntil(double t) {
    for (int guard = 0; guard < 100000; ++guard) {
      auto next = engine.NextDeadline();
      if (!next || *next > t || *next < Now() - 1e-9) break;
      if (!engine.JumpToNextDeadline()) break;
    }
    if (t > Now()) engine.Frame(t - Now());
  }

  // Runs from deadline to deadline until `done` holds (or nothing is left to run).
  bool RunUntilTrue(const std::function<bool()>& done) { return platform::JumpUntil(engine, done); }

  // Local position of a piece, without depth.
  platform::Vec2 LocalAt(const std::string& colour, int k) {
    return Piece(colour, k).GetPlayerGameObject()->localPosition().xy();
  }
  platform::Vec2 WorldAt(const std::string& colour, int k) {
    return Piece(colour, k).GetPlayerGameObject()->position().xy();
  }
  platform::Vec2 ScaleOf(const std::string& colour, int k) {
    return Piece(colour, k).GetPlayerGameObject()->localScale().xy();
  }
  bool InYard(const std::string& colour, int k) {
    Player& p = Piece(colour, k);
    const platform::Vec2 at = LocalAt(colour, k);
    const platform::Vec2 spot = p.GetPlayerInitialPosition();
    return !p.GetPlayerBlock() && at.x == spot.x && at.y == spot.y;
  }

  // Started clips, leaving out the background music.
  std::vector<std::string> Effects() {
    std::vector<std::string> out;
    for (std::string& clip : Sounds())
      if (clip != "bgMusic") out.push_back(std::move(clip));
    return out;
  }
};

#define EXPECT_VEC2_NEAR(actual, expected, tolerance)        \
  do {                                                       \
    const platform::Vec2 a_ = (actual), e_ = (expected);     \
    EXPECT_NEAR(a_.x, e_.x, tolerance) << #actual << " (x)"; \
    EXPECT_NEAR(a_.y, e_.y, tolerance) << #actual << " (y)"; \
  } while (0)

}  // namespace motion_test
