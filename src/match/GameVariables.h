// The match registry (pieces, blocks, colours in play, the dice's counters, the safe labels,
// the quick-match size and the base piece scale) as class-wide state, and the match scene
// object that holds the scene's authored references and runs the start of a match.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "match/BoardIndex.h"
#include "match/Lists.h"
#include "match/Player.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "turn/GameController.h"

class GameVariables : public platform::Component {
 public:
  std::string_view ClassName() const override { return "GameVariables"; }

  // --- class-wide registry ---
  static GameVariables* Instance;
  static List<platform::GameObject*> allPlayers;
  static List<Player*> allPlayerObjects;  // empty pointer after DestroyPlayerObjects
  static List<Player*> bluePlayers;
  static List<Player*> yellowPlayers;
  static List<Player*> greenPlayers;
  static List<Player*> redPlayers;
  static List<platform::GameObject*> allBlocks;
  static platform::Vec2 originalPlayerScale;
  static List<std::string> teams;
  static List<int> sixCounter;
  static List<std::string> safeBlocks;
  static int quickWinCount;
  static platform::GameObject* RewardAdBtn;

  static void InitAllVariables();
  static void DestroyPlayerObjects();
  static void SetCurrentTeams(const std::vector<std::string>& arr);
  static void SetSixCounter(int index, int value);
  static const List<std::string>& GetCurrentTeams() { return teams; }
  static const List<int>& GetSixCounter() { return sixCounter; }
  static const List<std::string>& GetSafeBlocks() { return safeBlocks; }
  static int GetQuickWinCount() { return quickWinCount; }
  static const List<platform::GameObject*>& GetAllPlayers() { return allPlayers; }
  static const List<platform::GameObject*>& GetAllBlocks() { return allBlocks; }
  static const List<Player*>& GetAllPlayerObjects() { return allPlayerObjects; }
  static const List<Player*>& GetBluePlayers() { return bluePlayers; }
  static const List<Player*>& GetYellowPlayers() { return yellowPlayers; }
  static const List<Player*>& GetGreenPlayers() { return greenPlayers; }
  static const List<Player*>& GetRedPlayers() { return redPlayers; }
  static platform::Vec2 GetOriginalPlayerScale() { return originalPlayerScale; }

  // The colour list of a colour text (exact comparison); an empty list for anything else.
  static const List<Player*>& PlayersOfColour(std::string_view colour);

  // The board questions below that also take a `board` answer, in that form, with the
  // tables that Board() gives at the time: for callers asking several in a row with nothing
  // in between that could change the blocks, the safe labels or TOTAL_MOVES, which then
  // read Board() once.

  // The block for step `step` of the colour with `teamCode`: the first block of allBlocks
  // whose name contains the code, the step and "_"; nullptr when there is none.
  static platform::GameObject* FindBlockForStep(std::string_view teamCode, int step) {
    const BoardIndex* board = Board();
    const int code = BoardIndex::CodeIndex(teamCode);
    if (board && code >= 0 && step >= 0) return board->BlockFor(code, step);
    return FindBlockForStepInLabels(teamCode, step);
  }
  // The same for the piece's colour (its colour index is the index of its team code).
  static platform::GameObject* FindBlockForStep(const Player& piece, int step) {
    return FindBlockForStep(Board(), piece, step);
  }
  static platform::GameObject* FindBlockForStep(const BoardIndex* board, const Player& piece,
                                                int step) {
    const int code = piece.GetColourIndex();
    if (board && code >= 0 && step >= 0) return board->BlockFor(code, step);
    return FindBlockForStepInLabels(piece.GetTeamCode(), step);
  }
  // Whether a block's whole name is one of safeBlocks.
  static bool IsSafeBlockName(std::string_view name);
  static bool IsSafeBlock(const platform::GameObject* block) { return IsSafeBlock(Board(), block); }
  static bool IsSafeBlock(const BoardIndex* board, const platform::GameObject* block) {
    if (board && board->Knows(block)) return board->IsSafe(block);
    return IsSafeBlockName(block->name());
  }
  // Whether two blocks bear the same name.
  static bool SameBlockName(const platform::GameObject* a, const platform::GameObject* b) {
    return SameBlockName(Board(), a, b);
  }
  static bool SameBlockName(const BoardIndex* board, const platform::GameObject* a,
                            const platform::GameObject* b) {
    if (a == b) return true;
    // Indexed blocks have distinct names.
    if (board && board->Knows(a) && board->Knows(b)) return false;
    return a->name() == b->name();
  }
  // The step that a block's label gives the piece's colour (see Player); 0 for no block.
  static int StepOnBlock(const BoardIndex* board, const platform::GameObject* block,
                         const Player& piece) {
    if (!block) return 0;
    const int code = piece.GetColourIndex();
    if (board && code >= 0 && board->Knows(block)) return board->StepOn(block, code);
    return StepNumberInLabel(block->name(), piece.GetTeamCode());
  }
  // Whether the block's label contains "<teamCode><step>_".
  static bool BlockHasEntry(const platform::GameObject* block, std::string_view teamCode,
                            int step) {
    const BoardIndex* board = Board();
    const int code = BoardIndex::CodeIndex(teamCode);
    if (board && code >= 0 && board->Knows(block)) return board->HasEntry(block, code, step);
    return LabelHasEntry(block, teamCode, step);
  }
  // The same for the piece's colour.
  static bool BlockHasEntry(const platform::GameObject* block, const Player& piece, int step) {
    return BlockHasEntry(Board(), block, piece, step);
  }
  static bool BlockHasEntry(const BoardIndex* board, const platform::GameObject* block,
                            const Player& piece, int step) {
    const int code = piece.GetColourIndex();
    if (board && code >= 0 && board->Knows(block)) return board->HasEntry(block, code, step);
    return LabelHasEntry(block, piece.GetTeamCode(), step);
  }
  // Whether the block's label contains the finish step (followed by "_" when asked).
  static bool LabelMentionsFinish(const platform::GameObject* block, bool withUnderscore) {
    return LabelMentionsFinish(Board(), block, withUnderscore);
  }
  static bool LabelMentionsFinish(const BoardIndex* board, const platform::GameObject* block,
                                  bool withUnderscore) {
    if (board && board->Knows(block))
      return withUnderscore ? board->HasFinishEntry(block) : board->MentionsFinish(block);
    return LabelTextMentionsFinish(block, withUnderscore);
  }
  // Called whenever a piece changes block, with the block it left.
  static void PieceMoved(Player& piece, const platform::GameObject* from);
  // The pieces standing on `block`, in the order of allPlayerObjects; nullptr when the
  // tables cannot tell (the block or a piece's block is not on the indexed board), and
  // the caller then looks at every piece.
  static const std::vector<Player*>* PiecesOn(const platform::GameObject* block) {
    return PiecesOn(Board(), block);
  }
  static const std::vector<Player*>* PiecesOn(const BoardIndex* board,
                                              const platform::GameObject* block) {
    if (!board || !block || !allPlayerObjects || !board->Knows(block)) return nullptr;
    const Occupancy& o = occupancy;
    if (o.version != piecesVersion || o.labels != board->generation() ||
        o.players != allPlayerObjects.get() || o.count != allPlayerObjects->size())
      RefreshOccupancy(*board);
    return o.complete ? &o.byBlock[static_cast<size_t>(block->userIndex())] : nullptr;
  }
  // The pieces worth looking at for `block`: those on it when the tables can tell, else
  // every piece of allPlayerObjects (none when it is absent). Callers still test each one.
  static const std::vector<Player*>& PiecesOnOrAll(const platform::GameObject* block) {
    return PiecesOnOrAll(Board(), block);
  }
  static const std::vector<Player*>& PiecesOnOrAll(const BoardIndex* board,
                                                   const platform::GameObject* block) {
    if (const auto* on = PiecesOn(board, block)) return *on;
    static const std::vector<Player*> none;
    return allPlayerObjects ? *allPlayerObjects : none;
  }
  // The labels read into tables for the current blocks, or nullptr when they cannot be.
  static const BoardIndex* Board() {
    // A missing safe list matches no valid index: its key is that of an existing list.
    const std::vector<platform::GameObject*>* blocks = allBlocks.get();
    if (blocks &&
        boardIndex.BuiltFor(blocks, blocks->size(), safeBlocks.get(), GameController::TOTAL_MOVES))
      return &boardIndex;
    return RebuildBoard();
  }

  // --- authored references of the match scene ---
  platform::GameObject* exitPopUp = nullptr;
  platform::GameObject* SettingPanel = nullptr;
  platform::Image* Sfx = nullptr;
  platform::Image* Music = nullptr;
  std::string SfxOn, SfxOff, MusicOn, MusicOff;  // sprite names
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
  // Fires "Turn" on the first colour's named banner (a delayed call of the match start).
  void CallTurnAnimation();
  // Shows the panel of colour C's banner and sets it pulsing; idles every other banner.
  void UpdateTurnBanners(std::string_view colour);

 private:
  static void RotateQuickGame();
  // Records owned by the registry; replaced at every reset.
  static std::vector<std::unique_ptr<Player>> ownedPlayers;
  static BoardIndex boardIndex;
  static uint64_t piecesVersion;
  static const BoardIndex* RebuildBoard();
  // The same questions answered from the label texts, for boards without tables.
  static platform::GameObject* FindBlockForStepInLabels(std::string_view teamCode, int step);
  static bool LabelHasEntry(const platform::GameObject* block, std::string_view teamCode, int step);
  static bool LabelTextMentionsFinish(const platform::GameObject* block, bool withUnderscore);
  // Who stands where: read from the pieces when asked after something it depends on
  // changed, and kept up to date move by move in between.
  struct Occupancy {
    uint64_t version = ~uint64_t{0};  // piecesVersion when the registry was last compared
    uint64_t labels = 0;
    const void* players = nullptr;
    std::weak_ptr<void> hold;  // keeps a new list from taking the old one's address
    size_t count = 0;
    bool complete = false;
    // Whether every move since the last reading has been applied to the lists. They then
    // hold what a new reading would give, as long as allPlayerObjects still holds `registry`.
    bool followed = false;
    std::vector<Player*> registry;  // allPlayerObjects as last read
    std::vector<std::vector<Player*>> byBlock;
    std::vector<std::vector<int32_t>> slotsByBlock;  // the registry slots of byBlock's entries
  };
  static Occupancy occupancy;
  // Brings the occupancy up to date for PiecesOn: compares, or reads everything again.
  static void RefreshOccupancy(const BoardIndex& board);
  // Reads who stands where from allPlayerObjects.
  static void ReadOccupancy(const BoardIndex& board);
};
