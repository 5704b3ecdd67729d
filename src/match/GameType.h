// The table of game types: for each, the options its menu writes, the colours it seats in turn
// order, how many finishers end it, how many colours its result counts, and whether it is the
// classic game. Every question about a game type is answered here; nothing else compares names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct GameType {
  std::string game;  // the name the options hold
  bool isComputer;   // the computer flag its menu writes
  std::vector<std::string>
      aiColor;  // the computer colours its menu writes; empty: kept as they are
  // The colours seated, in turn order; of two seatings one is drawn at the match start.
  std::vector<std::vector<std::string>> seatings;
  int quickWinCount;    // a quick match ends when one fewer colours than this have finished
  int reportedColours;  // the colours the victory screen and the match report count
  bool classic;         // the first colour home wins, and the dice swaps between two spots
  bool logsSeatedPieces = false;  // the match start logs the name of every piece

  // Every game type, in the order the tools list them.
  static const std::vector<GameType>& All();
  // The type of that name, or nullptr.
  static const GameType* Find(std::string_view game);
  // The classic game, which also seats every combination of options no type seats.
  static const GameType& Classic();
  // The type whose seating a match of these options gets: the named one when its computer flag
  // is the one given, otherwise the classic game.
  static const GameType& SeatedAs(std::string_view game, bool isComputer);
  // The quick type for `colours` colours, against the computer or local; nullptr for a count
  // no quick type has.
  static const GameType* Quick(bool isComputer, int colours);
};
