// The match registry and the start of a match: preferences applied, registry reset and
// filled, colours seated by game type, dice placed, first turn handed out.
#include "match/GameVariables.h"

#include <algorithm>

#include "dice/AIController.h"
#include "dice/DiceController.h"
#include "match/Colours.h"
#include "match/GameSelection.h"
#include "motion/PlayerKillController.h"
#include "motion/PlayerScaleController.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "screens/BackController.h"
#include "services/AdmobAdManager.h"
#include "turn/GameController.h"

using platform::Engine;
using platform::GameObject;

GameVariables* GameVariables::Instance = nullptr;
List<GameObject*> GameVariables::allPlayers = NewList<GameObject*>();
List<Player*> GameVariables::allPlayerObjects = NewList<Player*>();
List<Player*> GameVariables::bluePlayers = NewList<Player*>();
List<Player*> GameVariables::yellowPlayers = NewList<Player*>();
List<Player*> GameVariables::greenPlayers = NewList<Player*>();
List<Player*> GameVariables::redPlayers = NewList<Player*>();
List<GameObject*> GameVariables::allBlocks = NewList<GameObject*>();
platform::Vec2 GameVariables::originalPlayerScale{};
List<std::string> GameVariables::teams = NewList<std::string>({"Blue", "Yellow", "Green", "Red"});
List<int> GameVariables::sixCounter = NewList<int>({0, 0, 0, 0});
List<std::string> GameVariables::safeBlocks = NewList<std::string>();
int GameVariables::quickWinCount = 4;
GameObject* GameVariables::RewardAdBtn = nullptr;
std::vector<std::unique_ptr<Player>> GameVariables::ownedPlayers;
BoardIndex GameVariables::boardIndex;
uint64_t GameVariables::piecesVersion = 0;

namespace {

void FireTrigger(GameObject* object, std::string_view trigger) {
  if (!object) return;
  if (auto* animator = object->GetComponent<platform::Animator>()) animator->SetTrigger(trigger);
}

bool Contains(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

void GameVariables::InitAllVariables() {
  BackController::backPressed = false;
  allPlayers = NewList<GameObject*>();
  allPlayerObjects = NewList<Player*>();
  bluePlayers = NewList<Player*>();
  yellowPlayers = NewList<Player*>();
  greenPlayers = NewList<Player*>();
  redPlayers = NewList<Player*>();
  allBlocks = NewList<GameObject*>();
  ownedPlayers.clear();
  originalPlayerScale = {0, 0};
  quickWinCount = 4;
  teams = NewList<std::string>({"Blue", "Yellow", "Green", "Red"});
  safeBlocks = NewList<std::string>();
  for (auto label : colours::kSafeLabels) safeBlocks->emplace_back(label);
  sixCounter = NewList<int>({0, 0, 0, 0});
  GameController::InitAllVariables();
  AIController::InitAllVariables();
  DiceController::InitAllVariables();
  PlayerKillController::InitAllVariables();
  PlayerScaleController::InitAllVariables();
}

void GameVariables::DestroyPlayerObjects() {
  if (allPlayerObjects)
    for (auto& p : *allPlayerObjects) p = nullptr;
  allPlayerObjects = nullptr;
}

void GameVariables::SetCurrentTeams(const std::vector<std::string>& arr) {
  teams = NewListFrom(arr);
}

void GameVariables::SetSixCounter(int index, int value) {
  if (index >= 0 && static_cast<size_t>(index) < sixCounter->size())
    (*sixCounter)[static_cast<size_t>(index)] = value;
}

const List<Player*>& GameVariables::PlayersOfColour(std::string_view colour) {
  if (colour == "Blue") return bluePlayers;
  if (colour == "Yellow") return yellowPlayers;
  if (colour == "Green") return greenPlayers;
  if (colour == "Red") return redPlayers;
  static const List<Player*> none = NewList<Player*>();
  none->clear();  // nobody may keep anything in it
  return none;
}

const BoardIndex* GameVariables::RebuildBoard() {
  if (!allBlocks || !safeBlocks) return nullptr;
  if (!boardIndex.BuiltFor(allBlocks.get(), allBlocks->size(), safeBlocks.get(),
                           GameController::TOTAL_MOVES)) {
    boardIndex.Build(*allBlocks, *safeBlocks, GameController::TOTAL_MOVES);
    boardIndex.SetKeys(allBlocks, safeBlocks);
  }
  return boardIndex.valid() ? &boardIndex : nullptr;
}

GameVariables::Occupancy GameVariables::occupancy;

namespace {

bool RegistryUnchanged(const std::vector<Player*>& registry, const std::vector<Player*>& players) {
  return std::equal(registry.begin(), registry.end(), players.begin(), players.end());
}

}  // namespace

void GameVariables::ReadOccupancy(const BoardIndex& board) {
  Occupancy& o = occupancy;
  const std::vector<Player*>& players = *allPlayerObjects;
  o.version = piecesVersion;
  o.labels = board.generation();
  o.players = &players;
  o.hold = allPlayerObjects;
  o.count = players.size();
  o.complete = true;
  o.followed = true;
  o.registry.assign(players.begin(), players.end());
  if (o.byBlock.size() < board.size()) {
    o.byBlock.resize(board.size());
    o.slotsByBlock.resize(board.size());
  }
  for (auto& list : o.byBlock) list.clear();
  for (auto& slots : o.slotsByBlock) slots.clear();
  for (size_t i = 0; i < players.size(); ++i)
    if (players[i]) players[i]->registrySlot_ = static_cast<int32_t>(i);
  for (size_t i = 0; i < players.size(); ++i) {
    Player* p = players[i];
    if (!p) continue;
    // A record listed twice cannot be followed by its single slot.
    if (p->registrySlot_ != static_cast<int32_t>(i)) o.followed = false;
    GameObject* at = p->GetPlayerBlock();
    if (!at) continue;
    if (!board.Knows(at)) {
      o.complete = false;
      continue;
    }
    o.byBlock[static_cast<size_t>(at->userIndex())].push_back(p);
    o.slotsByBlock[static_cast<size_t>(at->userIndex())].push_back(static_cast<int32_t>(i));
  }
  if (!o.complete) o.followed = false;
}

void GameVariables::PieceMoved(Player& piece, const GameObject* from) {
  ++piecesVersion;
  Occupancy& o = occupancy;
  if (!o.followed) return;
  const GameObject* to = piece.GetPlayerBlock();
  // Set again on the block it left: no list changes. (While the lists follow the moves, a
  // piece of the registry is on the list of its block; any other piece is on none.) The
  // count above still tells the next question to compare the registry.
  if (to == from) return;
  // Moves the piece from its old block's list to its new one's, at its registry place;
  // gives up, leaving the next question to read everything again, when it cannot tell.
  // Only the moving record is looked at: the others are known by their slots.
  o.followed = false;
  const BoardIndex& board = boardIndex;
  if (!board.valid() || o.labels != board.generation()) return;
  const int32_t slot = piece.registrySlot_;
  if (slot < 0 || static_cast<size_t>(slot) >= o.registry.size() ||
      o.registry[static_cast<size_t>(slot)] != &piece)
    return;
  if (to && !board.Knows(to)) return;
  // The lists are short: plain loops shift their few entries.
  if (from) {
    if (!board.Knows(from)) return;
    auto& list = o.byBlock[static_cast<size_t>(from->userIndex())];
    auto& slots = o.slotsByBlock[static_cast<size_t>(from->userIndex())];
    const size_t n = slots.size();
    size_t i = 0;
    while (i < n && slots[i] != slot) ++i;
    if (i == n) return;
    for (; i + 1 < n; ++i) {
      list[i] = list[i + 1];
      slots[i] = slots[i + 1];
    }
    list.pop_back();
    slots.pop_back();
  }
  if (to) {
    auto& list = o.byBlock[static_cast<size_t>(to->userIndex())];
    auto& slots = o.slotsByBlock[static_cast<size_t>(to->userIndex())];
    list.push_back(&piece);
    slots.push_back(slot);
    size_t j = slots.size() - 1;
    for (; j > 0 && slots[j - 1] > slot; --j) {
      list[j] = list[j - 1];
      slots[j] = slots[j - 1];
    }
    list[j] = &piece;
    slots[j] = slot;
  }
  o.followed = true;
}

void GameVariables::RefreshOccupancy(const BoardIndex& board) {
  Occupancy& o = occupancy;
  if (o.labels != board.generation() || o.players != allPlayerObjects.get() ||
      o.count != allPlayerObjects->size())
    ReadOccupancy(board);
  else if (o.version != piecesVersion) {
    // Pieces have moved: the lists followed them unless the registry changed meanwhile.
    if (o.followed && RegistryUnchanged(o.registry, *allPlayerObjects))
      o.version = piecesVersion;
    else
      ReadOccupancy(board);
  }
}

bool GameVariables::LabelHasEntry(const GameObject* block, std::string_view teamCode, int step) {
  return Contains(block->name(), colours::StepEntry(teamCode, step));
}

bool GameVariables::LabelTextMentionsFinish(const GameObject* block, bool withUnderscore) {
  const std::string finish = std::to_string(GameController::TOTAL_MOVES);
  return Contains(block->name(), withUnderscore ? finish + "_" : finish);
}

GameObject* GameVariables::FindBlockForStepInLabels(std::string_view teamCode, int step) {
  const std::string entry = colours::StepEntry(teamCode, step);
  for (GameObject* block : *allBlocks)
    if (Contains(block->name(), entry)) return block;
  return nullptr;
}

bool GameVariables::IsSafeBlockName(std::string_view name) {
  return std::find(safeBlocks->begin(), safeBlocks->end(), name) != safeBlocks->end();
}

void GameVariables::Awake() {
  Engine::Current().system().SetKeepAwake(true);
  Instance = this;
  if (victoryScreen) victoryScreen->SetActive(false);
}

void GameVariables::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void GameVariables::Start() {
  Engine& engine = Engine::Current();
  auto& scenes = engine.scenes();
  auto& prefs = engine.prefs();

  RewardAdBtn = scenes.Find("rewardBtn");
  for (GameObject* w : WinnerArray) w->SetActive(false);

  if (const std::string* sfx = prefs.Find("SfxPref"); sfx && *sfx == "On") {
    if (Sfx) Sfx->SetSprite(SfxOn);
    prefs.Set("SfxPref", "On");
  } else {
    if (Sfx) Sfx->SetSprite(SfxOff);
    prefs.Set("SfxPref", "Off");
  }
  prefs.Save();

  GameObject* music = scenes.Find("MusicGameObject");
  auto* musicPlayer = music ? music->GetComponent<platform::AudioSource>() : nullptr;
  if (const std::string* music = prefs.Find("MusicPref"); music && *music == "Off") {
    if (Music) Music->SetSprite(MusicOff);
    if (musicPlayer) musicPlayer->SetMute(true);
  } else {
    if (Music) Music->SetSprite(MusicOn);
    if (musicPlayer) musicPlayer->SetMute(false);
  }
  prefs.Save();

  for (GameObject* panel : clrPanelArr) panel->SetActive(false);
  for (GameObject* banner : PlayerTurnArr) FireTrigger(banner, "Idle");
  if (RewardAdBtn) RewardAdBtn->SetActive(false);
  if (exitPopUp) exitPopUp->SetActive(false);
  if (SettingPanel) SettingPanel->SetActive(false);

  InitAllVariables();

  for (GameObject* piece : scenes.FindAllWithTag("Player")) {
    ownedPlayers.push_back(std::make_unique<Player>(piece));
    Player* record = ownedPlayers.back().get();
    record->SetPlayerBlock(nullptr);
    const std::string& name = piece->name();
    if (Contains(name, "Blue"))
      bluePlayers->push_back(record);
    else if (Contains(name, "Yellow"))
      yellowPlayers->push_back(record);
    else if (Contains(name, "Green"))
      greenPlayers->push_back(record);
    else if (Contains(name, "Red"))
      redPlayers->push_back(record);
    allPlayerObjects->push_back(record);
    allPlayers->push_back(piece);
  }
  for (GameObject* block : scenes.FindAllWithTag("Blocks")) allBlocks->push_back(block);
  for (GameObject* indicator : indicatorArray) indicator->SetActive(false);

  RotateQuickGame();

  if (!allPlayers->empty()) originalPlayerScale = allPlayers->front()->localScale().xy();
  GameController::InitGameController();
  GameController::RemoveListeners();
  UpdateTurnBanners((*teams)[0]);
  if (AdmobAdManager::instance) AdmobAdManager::instance->ShowInterstitialAd();
  engine.scheduler().Invoke(gameObject(), "GameVariables.CallTurnAnimation", 0.2);
}

void GameVariables::UpdateTurnBanners(std::string_view colour) {
  for (size_t i = 0; i < clrPanelArr.size() && i < PlayerTurnArr.size(); ++i) {
    if (Contains(PlayerTurnArr[i]->name(), colour)) {
      clrPanelArr[i]->SetActive(true);
      FireTrigger(PlayerTurnArr[i], "Turn");
    } else {
      clrPanelArr[i]->SetActive(false);
      FireTrigger(PlayerTurnArr[i], "Idle");
    }
  }
}

void GameVariables::CallTurnAnimation() {
  if (teams->empty()) return;
  FireTrigger(Engine::Current().scenes().Find((*teams)[0] + "Player"), "Turn");
}

void GameVariables::RotateQuickGame() {
  Engine& engine = Engine::Current();
  auto& scenes = engine.scenes();
  const std::string& game = GameSelection::game;
  const bool computer = GameSelection::isComputer;

  auto hidePieces = [](std::initializer_list<std::string_view> words) {
    for (GameObject* piece : *allPlayers)
      for (auto w : words)
        if (Contains(piece->name(), w)) {
          piece->SetActive(false);
          break;
        }
  };
  auto hideSpots = [&scenes](std::initializer_list<std::string_view> names) {
    for (auto n : names)
      if (GameObject* spot = scenes.Find(n)) spot->SetActive(false);
  };

  if (computer && game == "QuickAI2p") {
    quickWinCount = 2;
    teams = NewList<std::string>({"Blue", "Green"});
    hidePieces({"Red", "Yellow"});
    hideSpots({"Dice_Red", "Dice_Yellow"});
  } else if (computer && game == "QuickAI3p") {
    quickWinCount = 3;
    teams = NewList<std::string>({"Blue", "Red", "Green"});
    for (GameObject* piece : *allPlayers) {
      engine.log().Write("gameObj.name " + piece->name());
      if (Contains(piece->name(), "Yellow")) piece->SetActive(false);
    }
    hideSpots({"Dice_Yellow"});
  } else if (computer && game == "QuickAI") {
    quickWinCount = 4;
    teams = NewList<std::string>({"Blue", "Red", "Green", "Yellow"});
  } else if (!computer && game == "Quick2") {
    quickWinCount = 2;
    if (engine.random().Range(1, 3) == 1) {
      teams = NewList<std::string>({"Blue", "Green"});
      hidePieces({"Yellow", "Red"});
      hideSpots({"Dice_Yellow", "Dice_Red"});
      engine.log().Write("First Set");
    } else {
      teams = NewList<std::string>({"Yellow", "Red"});
      hidePieces({"Green", "Blue"});
      hideSpots({"Dice_Blue", "Dice_Green"});
      engine.log().Write("Second Set");
    }
  } else if (!computer && game == "Quick3") {
    quickWinCount = 3;
    teams = NewList<std::string>({"Blue", "Red", "Green"});
    hidePieces({"Yellow"});
    hideSpots({"Dice_Yellow"});
  } else if (!computer && game == "Quick4") {
    quickWinCount = 4;
    teams = NewList<std::string>({"Blue", "Red", "Green", "Yellow"});
  }

  if (Instance)
    for (GameObject* banner : Instance->PlayerTurnArr) {
      const bool inPlay = std::any_of(teams->begin(), teams->end(), [banner](const std::string& t) {
        return Contains(banner->name(), t);
      });
      if (!inPlay) banner->SetActive(false);
    }

  GameObject* spot = scenes.Find("Dice_" + (*teams)[0]);
  if (spot)
    if (auto* image = spot->GetComponent<platform::Image>()) image->SetEnabled(true);
  GameObject* dice = scenes.Find("Dice");
  if (dice && spot && spot->child(0)) dice->SetPosition(spot->child(0)->position());
}
