// The match in progress as it is kept between runs: the options, the colours seated and in
// turn, whose turn it is, every piece's step, the dice's counters, the finishers and the
// random source, written as a small JSON document and read back only when it describes a
// position a match can reach.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "match/AiLevel.h"
#include "platform/Random.h"

struct SavedMatch {
  // Raised whenever the layout changes; a document of another version is not read.
  static constexpr int kVersion = 1;

  struct Colour {
    std::string name;
    std::vector<int> steps;  // one per piece, in the colour's list order; 0 in the yard
  };

  // Which match this is, drawn when it starts and kept while it is continued, so that a game
  // removes the file only while it still holds its own match. Empty in files of older builds.
  std::string id;
  std::string game;
  bool isComputer = false;
  std::vector<std::string> aiColor;
  // The computer's level per colour, in the registry's order of colours; written only when
  // one is not "Normal", and "Normal" in files that have none.
  std::array<AiLevel, 4> aiLevels{AiLevel::Normal, AiLevel::Normal, AiLevel::Normal,
                                  AiLevel::Normal};
  std::vector<std::string> seated;  // the colours the match start seated, in turn order
  std::vector<std::string> teams;   // the colours still in turn, in turn order
  std::string currentTeam;
  int diceNo = 0;
  int maximumSixCounter = 0;
  std::vector<int> sixCounter;
  std::vector<Colour> pieces;  // one per seated colour, in seated order
  std::vector<std::string> quickWinners;
  platform::Random::State random;

  // The match as the class-wide state holds it now, with the engine's random source.
  static SavedMatch Take();

  std::string ToJson() const;
  // The match in `text`; nothing, with the reason in `why`, when the text is not a saved
  // match of this version or describes no position a match can reach.
  static std::optional<SavedMatch> FromJson(std::string_view text, std::string& why);
  // The first way in which the match contradicts itself or its game type, or an empty text.
  std::string Fault() const;
};
