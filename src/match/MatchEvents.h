// A listener that sees the main events of a match as they happen: rolls, rolls with nothing
// to move, moves and captures. Nothing listens during normal play; simulations count and
// check with it.
#pragma once

#include "platform/Engine.h"

class Player;

class MatchEvents {
 public:
  virtual ~MatchEvents() = default;
  virtual void Rolled(int /*value*/) {}
  virtual void NothingToMove() {}
  virtual void MoveStarted(const Player& /*piece*/, int /*from*/, int /*to*/) {}
  virtual void Captured(const Player& /*attacker*/, const Player& /*captured*/) {}

  // The listener of the match being played, or none.
  static MatchEvents*& listener() { return platform::ClassWide<State>().listener; }

 private:
  // The class-wide state above, one record per match world.
  struct State {
    MatchEvents* listener = nullptr;
  };
};
