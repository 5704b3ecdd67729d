// The match options, written by the menus just before a match opens and read by the match
// from its start to its end: the game type, whether the computer plays, and its colours.
// They are class-wide and outlive every scene. An empty text means "none". The same class
// is the game selection screen's object, whose buttons write them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "match/AiLevel.h"
#include "match/GameType.h"
#include "match/Lists.h"
#include "platform/Component.h"
#include "platform/Engine.h"

namespace platform {
class GameObject;
}

class GameSelection : public platform::Component {
 public:
  std::string_view ClassName() const override { return "GameSelection"; }

  static const std::string& game() {
    return platform::ClassWide<State>().game;
  }  // the game type; empty when none; written only by SetGameType
  static std::string& quickPlayers() {
    return platform::ClassWide<State>().quickPlayers;
  }  // written only by InitAllVariables
  static std::string& colorString() {
    return platform::ClassWide<State>().colorString;
  }  // written only by InitAllVariables and SetColorString
  static bool& isComputer() { return platform::ClassWide<State>().isComputer; }
  static bool& rotateBoard() {
    return platform::ClassWide<State>().rotateBoard;
  }  // written only by InitAllVariables and SetRotateBoard
  static List<std::string>& aiColor() { return platform::ClassWide<State>().aiColor; }
  // How strongly the computer plays each colour, in the registry's order of colours.
  static std::array<AiLevel, 4>& aiLevels() { return platform::ClassWide<State>().aiLevels; }

  static void InitAllVariables();
  static void SetAiColor(const std::vector<std::string>& color);
  static void SetRotateBoard(bool rotate) { rotateBoard() = rotate; }
  static void SetColorString(std::string color) { colorString() = std::move(color); }
  static const std::string& GetGameType() { return game(); }
  // Names the game type, and takes its record from the table (none for a name it lacks).
  static void SetGameType(std::string type);
  static const std::string& GetQuickPlayers() { return quickPlayers(); }
  static bool GetMode() { return isComputer(); }
  static void SetIsComputer(bool value) { isComputer() = value; }
  static bool GetRotateBoard() { return rotateBoard(); }
  static const List<std::string>& GetAiColor() { return aiColor(); }

  // A colour is a computer seat when the computer plays and the colour is in aiColor.
  static bool IsComputerSeat(std::string_view colour);

  // The level the computer plays `colour` at ("Normal" for anything that is not a colour).
  static AiLevel LevelOf(std::string_view colour);
  static void SetLevelOf(std::string_view colour, AiLevel level);
  // The colours of aiColor play at `level`, every other colour at "Normal".
  static void SetAiLevel(AiLevel level);
  // The level the stored preference "AiLevel" names.
  static AiLevel PreferredLevel();

  // The record of the game type the options name, or nullptr when they name none.
  static const GameType* Type();
  // Whether the options name the classic game.
  static bool IsClassic();
  // Writes the type's own options (game type, computer flag and, when it lists them, a new
  // computer-colour list); every other option keeps its value.
  static void ApplyGameType(const GameType& type);
  // Opens the way to a match of that type as the tools do: every option back to its
  // initial value, then the type's own.
  static void SelectGameType(const GameType& type);

  // --- the game selection screen (one object in the "GameSelection" scene) ---
  GameSelection() { EnableBackKey(); }

  platform::GameObject* vsComp = nullptr;        // sub-panel of the versus-computer types
  platform::GameObject* local = nullptr;         // sub-panel of the local types
  platform::GameObject* playerPanel = nullptr;   // container shown behind the open sub-panel
  platform::GameObject* activeObject = nullptr;  // the open sub-panel; nullptr when none is
  // The versus-computer sub-panel's level buttons, "Easy", "Normal" and "Hard" in this order.
  std::array<platform::GameObject*, 3> levelButtons{};

  // Keeps the screen awake.
  void Awake() override;
  // Hides both sub-panels and the container.
  void Start() override;
  // The back key closes the open sub-panel, or else goes back to the home screen.
  void OnBackKey() override;

  void localClicked();
  void vsCompClicked();
  void backClicked();
  // Click, then `level` ("Easy", "Normal" or "Hard") kept in the preference "AiLevel" for
  // the matches chosen from now on, and marked; any other text changes nothing.
  void LevelClicked(const std::string& level);
  // Marks the level button of the stored preference.
  void MarkLevel();
  // Click, then back to the home screen at once.
  void BackFromGameSelection();

  // The game-type buttons: each writes its options and opens the match through the overlay.
  void TwoPlayerAIGame();
  void QuickAI2pGame();
  void QuickAI3pGame();
  void QuickAIGame();
  void Quick2PGame();
  void Quick3PGame();
  void Quick4PGame();

  // Opens another app's store page; only plain https addresses are opened.
  void OpenMoreAppLink(std::string url);

 private:
  // Shows `panel` in the container and hides the `other` sub-panel.
  void OpenSubPanel(platform::GameObject* panel, platform::GameObject* other);
  // Hides the open sub-panel and the container.
  void CloseSubPanel();
  // A quick match of `type`: options, click, start event, then the match.
  static void StartQuickGame(const GameType& type);
  // Opens "GamePlay" through the transition overlay, opening on arrival.
  static void OpenMatch();

  // The class-wide state above, one record per match world.
  struct State {
    std::string game{};
    const GameType* type = nullptr;  // the table's record of `game`, kept with it
    std::string quickPlayers{};
    std::string colorString = "Blue";
    bool isComputer = false;
    bool rotateBoard = false;
    List<std::string> aiColor = NewList<std::string>({"Green", "Yellow", "Red"});
    std::array<AiLevel, 4> aiLevels{AiLevel::Normal, AiLevel::Normal, AiLevel::Normal,
                                    AiLevel::Normal};
  };
};
