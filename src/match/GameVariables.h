// The match registry (pieces, blocks, colours in play, the dice's counters, the safe labels,
// the quick-match size and the base piece scale) as class-wide state, and the match scene
// object that holds the scene's authored references and runs the start of a match.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "match/Lists.h"
#include "match/MatchEvents.h"
#include "match/Player.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"

class GameVariables : public platform::Component {
 public:
  std::string_view ClassName() const override { return "GameVariables"; }

  // --- class-wide registry ---
  static GameVariables*& Instance() { return platform::ClassWide<State>().Instance; }
  static List<platform::GameObject*>& allPlayers() {
    return platform::ClassWide<State>().allPlayers;
  }
  static List<Player*>& allPlayerObjects() { return platform::ClassWide<State>().allPlayerObjects; }
  static List<Player*>& bluePlayers() { return platform::ClassWide<State>().bluePlayers; }
  static List<Player*>& yellowPlayers() { return platform::ClassWide<State>().yellowPlayers; }
  static List<Player*>& greenPlayers() { return platform::ClassWide<State>().greenPlayers; }
  static List<Player*>& redPlayers() { return platform::ClassWide<State>().redPlayers; }
  static List<platform::GameObject*>& allBlocks() { return platform::ClassWide<State>().allBlocks; }
  static platform::Vec2& originalPlayerScale() {
    return platform::ClassWide<State>().originalPlayerScale;
  }
  static List<std::string>& teams() { return platform::ClassWide<State>().teams; }
  static List<int>& sixCounter() { return platform::ClassWide<State>().sixCounter; }
  static List<std::string>& safeBlocks() { return platform::ClassWide<State>().safeBlocks; }
  static int& quickWinCount() { return platform::ClassWide<State>().quickWinCount; }
  static platform::GameObject*& RewardAdBtn() { return platform::ClassWide<State>().RewardAdBtn; }

  static void InitAllVariables();
  // Drops the piece records of a match being left (the list is emptied, not shared).
  static void DestroyPlayerObjects();
  // Empties every class-wide list and reference into the match scene as the scene goes, so
  // that nothing read after a match is left points at its freed objects. The options, the
  // colours in play and the standings stay for whatever reads them next.
  static void ReleaseScene();
  static void SetCurrentTeams(const std::vector<std::string>& arr);
  static void SetSixCounter(int index, int value);
  static const List<std::string>& GetCurrentTeams() { return teams(); }
  static const List<int>& GetSixCounter() { return sixCounter(); }
  static const List<std::string>& GetSafeBlocks() { return safeBlocks(); }
  static int GetQuickWinCount() { return quickWinCount(); }
  static const List<platform::GameObject*>& GetAllPlayers() { return allPlayers(); }
  static const List<platform::GameObject*>& GetAllBlocks() { return allBlocks(); }
  static const List<Player*>& GetAllPlayerObjects() { return allPlayerObjects(); }
  static const List<Player*>& GetBluePlayers() { return bluePlayers(); }
  static const List<Player*>& GetYellowPlayers() { return yellowPlayers(); }
  static const List<Player*>& GetGreenPlayers() { return greenPlayers(); }
  static const List<Player*>& GetRedPlayers() { return redPlayers(); }
  static platform::Vec2 GetOriginalPlayerScale() { return originalPlayerScale(); }

  // The colour list of a colour text (exact comparison); an empty list for anything else.
  static List<Player*> PlayersOfColour(std::string_view colour);
  // The piece's index in its colour's list (piece K of the colour); -1 when it is not there.
  static int PieceIndex(const Player& piece);
  // Reads the labels of allBlocks and the safe labels into the board table (BoardIndex),
  // once the match start has collected the blocks. A label fault stops the match with a
  // message naming the block where content faults stop (debug builds, tests); elsewhere
  // it is logged once and the block carries no entries.
  static void IndexBoard();

  // The colours a game type seats, in turn order, and how many colours end a quick match
  // (the match ends when one fewer than this have finished).
  struct Seating {
    int quickWinCount = 4;
    std::vector<std::string> teams;
  };
  // A type with two seatings has one drawn at the match start; `firstPair` picks it.
  static Seating SeatingFor(std::string_view game, bool computer, bool firstPair);
  // Whether the match start draws the game type's seating.
  static bool DrawsSeating(std::string_view game, bool computer);

  // --- authored references of the match scene ---
  std::vector<platform::GameObject*> clrPanelArr;
  std::vector<platform::GameObject*> PlayerTurnArr;
  std::vector<platform::GameObject*> VictoryPosArr;
  std::vector<platform::GameObject*> WinnerArray;
  std::vector<platform::GameObject*> indicatorArray;
  platform::GameObject* victoryScreen = nullptr;

  // Scene-object creation: keep the screen awake, register, hide the victory panel.
  void Awake() override;
  // The match start.
  void Start() override;
  void OnDestroy() override;
  // Fires "Turn" on the named banner of the colour to play (a delayed call of the match
  // start, when that is the first colour).
  void CallTurnAnimation();
  // Shows the panel of colour C's banner and sets it pulsing; idles every other banner.
  void UpdateTurnBanners(std::string_view colour);

 private:
  // Seats the colours of the game type (the ones in `seats` when a saved match is resumed,
  // else drawn where the type draws) and takes the others' pieces and dice spots away.
  static void RotateQuickGame(const std::vector<std::string>* seats);
  // Fresh, empty piece and block lists; the records the old ones held are freed.
  static void NewPieceLists();
  // Records owned by the registry; replaced at every reset.
  static std::vector<std::unique_ptr<Player>>& ownedPlayers() {
    return platform::ClassWide<State>().ownedPlayers;
  }

  // The class-wide state above, one record per match world.
  struct State {
    GameVariables* Instance = nullptr;
    List<platform::GameObject*> allPlayers = NewList<platform::GameObject*>();
    List<Player*> allPlayerObjects = NewList<Player*>();
    List<Player*> bluePlayers = NewList<Player*>();
    List<Player*> yellowPlayers = NewList<Player*>();
    List<Player*> greenPlayers = NewList<Player*>();
    List<Player*> redPlayers = NewList<Player*>();
    List<platform::GameObject*> allBlocks = NewList<platform::GameObject*>();
    platform::Vec2 originalPlayerScale{};
    List<std::string> teams = NewList<std::string>({"Blue", "Yellow", "Green", "Red"});
    List<int> sixCounter = NewList<int>({0, 0, 0, 0});
    List<std::string> safeBlocks = NewList<std::string>();
    int quickWinCount = 4;
    platform::GameObject* RewardAdBtn = nullptr;
    std::vector<std::unique_ptr<Player>> ownedPlayers{};
  };
};
