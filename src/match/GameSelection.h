// The match options, written by the menus just before a match opens and read by the match
// from its start to its end: the game type, whether the computer plays, and its colours.
// They are class-wide and outlive every scene. An empty text means "none".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "match/Lists.h"
#include "platform/Component.h"

class GameSelection : public platform::Component {
 public:
  std::string_view ClassName() const override { return "GameSelection"; }

  static std::string game;          // the game type; empty when none
  static std::string quickPlayers;  // written only by InitAllVariables
  static std::string colorString;   // written only by InitAllVariables and SetColorString
  static bool isComputer;
  static bool rotateBoard;  // written only by InitAllVariables and SetRotateBoard
  static List<std::string> aiColor;

  static void InitAllVariables();
  static void SetAiColor(const std::vector<std::string>& color);
  static void SetRotateBoard(bool rotate) { rotateBoard = rotate; }
  static void SetColorString(std::string color) { colorString = std::move(color); }
  static const std::string& GetGameType() { return game; }
  static void SetGameType(std::string type) { game = std::move(type); }
  static const std::string& GetQuickPlayers() { return quickPlayers; }
  static bool GetMode() { return isComputer; }
  static void SetIsComputer(bool value) { isComputer = value; }
  static bool GetRotateBoard() { return rotateBoard; }
  static const List<std::string>& GetAiColor() { return aiColor; }

  // A colour is a computer seat when the computer plays and the colour is in aiColor.
  static bool IsComputerSeat(std::string_view colour);

  // The options that the menus write for one game type.
  struct GameType {
    std::string game;
    bool isComputer;
    std::vector<std::string> aiColor;  // empty: aiColor is not written
  };
  // The seven game types, in the order the tools list them.
  static const std::vector<GameType>& GameTypes();
  // The game type of that name, or nullptr.
  static const GameType* FindGameType(std::string_view game);
  // Opens the way to a match of that type as the tools do: every option back to its
  // initial value, then the type's own.
  static void SelectGameType(const GameType& type);
};
