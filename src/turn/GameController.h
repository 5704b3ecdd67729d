// The turn controller: whose turn it is, which pieces may move with the roll, handing out
// the move (at once, to the computer player, or as a choice for a person), passing the
// turn, and the win checks with the match standings. All state is class-wide.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "match/Lists.h"
#include "match/Player.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

class GameController {
 public:
  // The step of the finish, where every path ends; TOTAL_MOVES starts at it.
  static constexpr int kFinishStep = 57;

  static std::string& currentTeam() {
    return platform::ClassWide<State>().currentTeam;
  }  // empty when none
  static std::string& winningTeam() {
    return platform::ClassWide<State>().winningTeam;
  }  // empty when none
  static List<Player*>& currentTeamList() { return platform::ClassWide<State>().currentTeamList; }
  static int& TOTAL_MOVES() { return platform::ClassWide<State>().TOTAL_MOVES; }
  static List<Player*>& eligiblePlayersList() {
    return platform::ClassWide<State>().eligiblePlayersList;
  }
  static List<platform::GameObject*>& eligiblePlayersBlocksList() {
    return platform::ClassWide<State>().eligiblePlayersBlocksList;
  }
  static List<std::string>& quickWinners() { return platform::ClassWide<State>().quickWinners; }

  static void InitAllVariables();
  // Lets go of the match scene's pieces and blocks as the scene goes; the turn and the
  // standings stay as they were.
  static void ReleaseScene();
  static void InitGameController();
  static void SelectPlayers();
  static void SetListeners(const List<Player*>& players);
  static bool CheckSafeBlock(std::string_view destBlockName);
  static void RemoveListeners();
  static void AddEligiblePlayerIndicators(const List<Player*>& eligiblePlayers);
  static void SwitchPlayer(bool forceSwitch);
  // Gives the turn to the current colour: its banner lit, the reward button live for a
  // person and dimmed for the computer, then the roll awaited.
  static void HandTurn();
  // A stable point: the dice enabled for a person, or the computer's roll requested; the
  // match is saved here.
  static void AwaitRoll();
  // Shows the badge of the n-th finisher (from 1) at the colour's corner.
  static void MarkFinisher(size_t n, const std::string& colour);
  // Shows the dice spots of these colours.
  static void ShowDiceSpots(const std::vector<std::string>& colours);

  static void CheckWin(Player* currentPlayer);
  static void CheckTwoPlayerWin(Player* currentPlayer);
  static void CheckQuickWin(Player* currentPlayer);
  static void ShowVictory();

  static const std::string& GetCurrentTeam() { return currentTeam(); }
  static const List<Player*>& GetCurrentTeamPlayersList() { return currentTeamList(); }
  static const List<platform::GameObject*>& GetEligiblePlayersBlocksList() {
    return eligiblePlayersBlocksList();
  }
  static const std::string& GetWinningTeam() { return winningTeam(); }
  static const List<std::string>& GetQuickWinners() { return quickWinners(); }

  // Enables or disables the tap handler of a piece's scene object.
  static void SetTapHandler(platform::GameObject* piece, bool enabled);

 private:
  // The same colour rolls again: a computer seat after "aiTurn", a person with the dice.
  static void RollAgain();
  // Whether the colour has every piece on the block its latest piece has reached.
  static bool HasFinished(Player* currentPlayer);

  // The class-wide state above, one record per match world.
  struct State {
    std::string currentTeam{};
    std::string winningTeam{};
    List<Player*> currentTeamList = NewList<Player*>();
    int TOTAL_MOVES = kFinishStep;
    List<Player*> eligiblePlayersList = NewList<Player*>();
    List<platform::GameObject*> eligiblePlayersBlocksList = NewList<platform::GameObject*>();
    List<std::string> quickWinners = NewList<std::string>();
  };
};
