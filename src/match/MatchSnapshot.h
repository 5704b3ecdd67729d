// What a match is at one moment, as plain values: the options, the colours in turn, every
// piece's step, the dice's value and counters and the standings. Read by the script
// runner's state, the simulator's position hash and anything else that reports a match.
#pragma once

#include <string>
#include <vector>

struct MatchSnapshot {
  struct Piece {
    std::string name;
    std::string team;
    int step = 0;  // 0 in the yard
  };

  std::string game;  // empty when none
  bool isComputer = false;
  std::vector<std::string> aiColor;
  std::vector<std::string> teams;
  std::string currentTeam;  // empty when none
  int diceNo = 0;
  int maximumSixCounter = 0;
  std::vector<int> sixCounter;
  std::vector<Piece> pieces;  // in the registry's order
  std::vector<std::string> quickWinners;
  std::string winningTeam;  // empty when none

  // The match now (the registry as it stands, with no pieces before a match start).
  static MatchSnapshot Take();
  // A hash of the position (the colours in turn, whose turn, the dice and its counters, every
  // piece's step, the standings) as 16 hexadecimal digits: the server and the clients that
  // follow it compare positions by it.
  std::string PositionHash() const;
};
