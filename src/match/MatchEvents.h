// What a match tells whatever follows it, as it happens: its start, rolls, moves and their
// steps, captures, pieces reaching home and each pass of the turn. The sound effects and the
// adverts follow every match through it, the menus its reset, and simulations count and check
// with it; the rules call none of them directly. Listeners hear each event in the order they
// started listening, one list per match world.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/Engine.h"

class Player;

class MatchEvents {
 public:
  virtual ~MatchEvents() = default;
  // The match scene is starting, before anything of the match is set up.
  virtual void Opening() {}
  // The match start is about to reset the registry.
  virtual void Resetting() {}
  // The colours are seated and the first colour's turn is lit.
  virtual void Started() {}
  virtual void RollStarted() {}
  virtual void Rolled(int /*value*/) {}
  virtual void NothingToMove() {}
  // The computer player is about to choose among these movable pieces of the current colour.
  virtual void Choosing(const std::vector<Player*>& /*movable*/) {}
  // A piece sets off from step `from` (0: its yard) for step `to`.
  virtual void MoveStarted(const Player& /*piece*/, int /*from*/, int /*to*/) {}
  // The moving piece sets off for its next block; `jump` for a step along the path.
  virtual void Stepped(bool /*jump*/) {}
  virtual void Captured(const Player& /*attacker*/, const Player& /*captured*/) {}
  // The captured piece falls, before it runs back to its yard.
  virtual void CapturedPieceFalls() {}
  virtual void PieceHome(const Player& /*piece*/) {}
  // The turn is about to pass on, or stay after a six.
  virtual void TurnPassing() {}

  // `listener` hears this world's matches from now on, until it stops.
  static void Listen(MatchEvents& listener) { listeners().push_back(&listener); }
  static void StopListening(MatchEvents& listener) {
    auto& all = listeners();
    all.erase(std::remove(all.begin(), all.end(), &listener), all.end());
  }
  // Tells every listener, in order: `Raise(&MatchEvents::Rolled, 6)`.
  template <class... Params, class... Args>
  static void Raise(void (MatchEvents::*event)(Params...), Args&&... args) {
    const std::vector<MatchEvents*>& all = listeners();
    for (size_t i = 0; i < all.size(); ++i) (all[i]->*event)(args...);
  }

 private:
  static std::vector<MatchEvents*>& listeners() { return platform::ClassWide<State>().listeners; }

  // The class-wide state above, one record per match world.
  struct State {
    std::vector<MatchEvents*> listeners;
  };
};
