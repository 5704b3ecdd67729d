// The consistency check of a match: every piece on the block of its step and no further than
// the finish, and the turn order, the finishers and the winner in step with the colours seated
// at the start. Checked simulations, tests, debug builds and the saved match's reading run it.
#pragma once

#include <string>
#include <vector>

#include "platform/Engine.h"

namespace platform {
class GameObject;
}

class MatchCheck {
 public:
  // The colours seated by the match start, in turn order.
  static std::vector<std::string>& seated() { return platform::ClassWide<State>().seated; }

  // Called by the match start once the colours are seated.
  static void MatchStarted();
  // The first fault found, or an empty text when the match is consistent.
  static std::string Check();
  // Who plays a match and how far it has gone, as plain lists of colours: the live match's
  // or a saved one's.
  struct Standings {
    const std::vector<std::string>& seated;     // by the match start, in turn order
    const std::vector<std::string>& teams;      // still in turn, in turn order
    const std::vector<std::string>& finishers;  // in finishing order
    const std::string& winner;                  // empty until the match is won
    const std::string& currentTeam;
  };
  // The first rule of the standings that they break, or an empty text: every finisher
  // seated and finished once, every colour in turn seated, every seated colour in turn
  // until it finishes (the winner may be both), and the colour to play in turn while the
  // match goes on. Check runs it on the live match, and a saved match is read back through it.
  static std::string StandingsFault(const Standings& s);
  // The fault of a move about to go from step `from` to step `to`, or an empty text.
  static std::string CheckMove(int from, int to);
  // A piece of a colour and the block it stands on (none in the yard).
  struct Standing {
    std::string colour;
    const platform::GameObject* block;
  };
  // The fault of a settled position in which pieces of two colours share an unsafe block, or
  // an empty text. No move ends so: landing by a lone enemy piece captures it, and two or more
  // form a barrier nothing lands on. (A piece on the move passes such blocks, so this is not
  // part of Check, which also runs mid-move.)
  static std::string SharedBlockFault(const std::vector<Standing>& pieces);
  // In debug builds, Check and CheckMove stop the run with the fault's message; elsewhere
  // these do nothing.
  static void DebugCheck();
  static void DebugCheckMove(int from, int to);

 private:
  // The class-wide state above, one record per match world.
  struct State {
    std::vector<std::string> seated{};
  };
};
