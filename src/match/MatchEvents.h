// What a match tells whatever follows it, as it happens: its start, rolls, moves and their
// steps, captures, pieces reaching home and each pass of the turn. The sound effects and the
// adverts follow every match through it, the menus its reset, and simulations count and check
// with it; the rules call none of them directly. Listeners hear each event in the order they
// started listening.
#pragma once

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
  // Our person tapped the dice of a match that follows a server: the server is to roll.
  virtual void RollAsked() {}
  // Our person chose `piece` in a match that follows a server: the server is to move it.
  virtual void PieceAsked(const Player& /*piece*/) {}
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
  // The match is over and its victory panel is up.
  virtual void Ended() {}

  // `listener` hears the events named, of this world's matches, from now on until it stops:
  // `Listen<&MatchEvents::Rolled, &MatchEvents::Captured>(*this)`. Each event keeps its own
  // list of followers, so an event reaches only the listeners that act on it.
  template <auto Event, auto... More>
  static void Listen(MatchEvents& listener) {
    Followers<Event>().push_back(&listener);
    (Followers<More>().push_back(&listener), ...);
  }
  // `listener` hears no event any more.
  static void StopListening(MatchEvents& listener) {
    Unfollow<&MatchEvents::Opening, &MatchEvents::Resetting, &MatchEvents::Started,
             &MatchEvents::RollAsked, &MatchEvents::PieceAsked, &MatchEvents::RollStarted,
             &MatchEvents::Rolled, &MatchEvents::NothingToMove, &MatchEvents::Choosing,
             &MatchEvents::MoveStarted, &MatchEvents::Stepped, &MatchEvents::Captured,
             &MatchEvents::CapturedPieceFalls, &MatchEvents::PieceHome, &MatchEvents::TurnPassing,
             &MatchEvents::Ended>(listener);
  }
  // Tells the followers of the event, in the order they started: `Raise<&MatchEvents::Rolled>(6)`.
  template <auto Event, class... Args>
  static void Raise(Args&&... args) {
    const std::vector<MatchEvents*>& followers = Followers<Event>();
    for (size_t i = 0; i < followers.size(); ++i) (followers[i]->*Event)(args...);
  }

 private:
  // The followers of one event, one record per match world.
  template <auto Event>
  struct FollowerList {
    std::vector<MatchEvents*> followers;
  };
  template <auto Event>
  static std::vector<MatchEvents*>& Followers() {
    return platform::ClassWide<FollowerList<Event>>().followers;
  }
  template <auto... Events>
  static void Unfollow(MatchEvents& listener) {
    (std::erase(Followers<Events>(), &listener), ...);
  }
};
