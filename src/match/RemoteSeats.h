// Whether this match is a copy that follows a game server (an online room). Then the match
// rolls and chooses for no seat by itself: every roll and choice arrives from the server and is
// played in by the match's feed, and a tap of our own seat only asks the server (the match
// raises RollAsked or PieceAsked). The match says what it waits for, so that the feed knows
// when to play the next roll or choice in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Engine.h"

class RemoteSeats {
 public:
  enum class Wait { Nothing, Roll, Choice };

  // Follows a server from the next match start: `own` is our person's colour (empty when
  // we only watch), `computer` the colours the computer plays.
  static void Follow(std::string own, std::vector<std::string> computer);
  // Plays matches by itself again.
  static void Stop();
  static bool following() { return State().following; }
  static const std::string& own() { return State().own; }
  // The server's computer stands in for our seat (or stops doing so).
  static void SetAway(bool away) { State().away = away; }
  static void SetComputer(std::vector<std::string> computer) {
    State().computer = std::move(computer);
  }
  // Whether the person at this screen rolls and chooses for `colour` now.
  static bool PlaysHere(std::string_view colour);
  static bool IsComputer(std::string_view colour);

  // What the match waits for now; written by the turn controller, read by the feed.
  static Wait waiting() { return State().waiting; }
  static void SetWaiting(Wait wait) { State().waiting = wait; }

 private:
  struct Record {
    bool following = false;
    std::string own;
    std::vector<std::string> computer;
    bool away = false;
    Wait waiting = Wait::Nothing;
  };
  static Record& State() { return platform::ClassWide<Record>(); }
};
