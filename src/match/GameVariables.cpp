// The match registry and the start of a match: preferences applied, registry reset and
// filled, colours seated by game type, dice placed, first turn handed out.
#include "match/GameVariables.h"

#include <algorithm>
#include <utility>

#include "dice/AIController.h"
#include "dice/DiceController.h"
#include "match/BoardIndex.h"
#include "match/Colours.h"
#include "match/GameSelection.h"
#include "match/MatchEvents.h"
#include "match/MatchSave.h"
#include "motion/PlayerKillController.h"
#include "motion/PlayerScaleController.h"
#include "platform/Animator.h"
#include "platform/ContentFault.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "turn/GameController.h"
#include "turn/MatchCheck.h"

using platform::Engine;
using platform::GameObject;

namespace {

// Fills the match registry from the scene and hands out the first turn. Start resets the
// class-wide state, makes a Player record for each tagged piece, indexes the blocks, seats the
// colours through RotateQuickGame, and then resumes a pending match or saves the new one.
// ownedPlayers owns the records, while the colour lists and the common list hold plain pointers to
// them, so all are replaced together. OnDestroy releases them if this object is still the current
// instance.
void FireTrigger(GameObject* object, std::string_view trigger) {
  if (!object) return;
  if (auto* animator = object->GetComponent<platform::Animator>()) animator->SetTrigger(trigger);
}

bool Contains(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

// Start calls this before it collects pieces and blocks: NewPieceLists discards the records and
// lists, so a later call would empty a filled registry.
void GameVariables::InitAllVariables() {
  MatchEvents::Raise<&MatchEvents::Resetting>();
  NewPieceLists();
  originalPlayerScale() = {0, 0};
  // This count and the teams below are only starting values; RotateQuickGame overwrites both from
  // the game type.
  quickWinCount() = 4;
  teams() = NewList<std::string>({"Blue", "Yellow", "Green", "Red"});
  safeBlocks() = NewList<std::string>();
  for (auto label : colours::kSafeLabels) safeBlocks()->emplace_back(label);
  sixCounter() = NewList<int>({0, 0, 0, 0});
  BoardIndex::InitAllVariables();
  GameController::InitAllVariables();
  AIController::InitAllVariables();
  DiceController::InitAllVariables();
  PlayerKillController::InitAllVariables();
  PlayerScaleController::InitAllVariables();
}

// Only the common list is replaced; the colour lists and the records themselves stay until
// NewPieceLists runs.
void GameVariables::DestroyPlayerObjects() {
  // A new empty list rather than none: whatever still reads the registry while the scene
  // goes finds no pieces instead of nothing at all.
  allPlayerObjects() = NewList<Player*>();
}

void GameVariables::NewPieceLists() {
  allPlayers() = NewList<GameObject*>();
  allPlayerObjects() = NewList<Player*>();
  bluePlayers() = NewList<Player*>();
  yellowPlayers() = NewList<Player*>();
  greenPlayers() = NewList<Player*>();
  redPlayers() = NewList<Player*>();
  allBlocks() = NewList<GameObject*>();
  // Destroys the Player records, so it comes after the lists that pointed at them have been
  // replaced.
  ownedPlayers().clear();
}

// Lets go of what points into the closing scene. The teams, the win count and the six counters are
// not reset here but by the next InitAllVariables.
void GameVariables::ReleaseScene() {
  BoardIndex::InitAllVariables();
  GameController::ReleaseScene();
  AIController::InitAllVariables();
  PlayerKillController::InitAllVariables();
  PlayerScaleController::InitAllVariables();
  RewardAdBtn() = nullptr;
  // Last: the lists above held these records.
  NewPieceLists();
}

void GameVariables::SetCurrentTeams(const std::vector<std::string>& arr) {
  teams() = NewListFrom(arr);
}

// An index outside the list is ignored. The sign is tested before the cast, which would turn -1
// into a huge size.
void GameVariables::SetSixCounter(int index, int value) {
  if (index >= 0 && static_cast<size_t>(index) < sixCounter()->size())
    (*sixCounter())[static_cast<size_t>(index)] = value;
}

// Compares addresses, so the piece must be the registry's own record; a copy of it gives -1, as
// does a piece of an unknown colour.
int GameVariables::PieceIndex(const Player& piece) {
  const List<Player*> list = PlayersOfColour(piece.GetTeamName());
  const auto it = std::find(list->begin(), list->end(), &piece);
  return it == list->end() ? -1 : static_cast<int>(it - list->begin());
}

// Any other text gets a fresh empty list rather than a null one, so callers can go through the
// result without a test.
List<Player*> GameVariables::PlayersOfColour(std::string_view colour) {
  if (colour == "Blue") return bluePlayers();
  if (colour == "Yellow") return yellowPlayers();
  if (colour == "Green") return greenPlayers();
  if (colour == "Red") return redPlayers();
  return NewList<Player*>();
}

// Reads the block and safe-label lists, so both must be filled first; each message from Build is
// reported on its own.
void GameVariables::IndexBoard() {
  for (const std::string& fault :
       BoardIndex::Build(*allBlocks(), *safeBlocks(), GameController::TOTAL_MOVES()))
    platform::ReportContentFault(fault);
}

void GameVariables::Awake() {
  Engine::Current().system().SetKeepAwake(true);
  Instance() = this;
  if (victoryScreen) victoryScreen->SetActive(false);
}

void GameVariables::OnDestroy() {
  // If another object has already taken over as the instance, the registry belongs to it and must
  // not be wiped by this one.
  if (Instance() != this) return;
  Instance() = nullptr;
  ReleaseScene();
}

void GameVariables::Start() {
  Engine& engine = Engine::Current();
  auto& scenes = engine.scenes();

  RewardAdBtn() = scenes.Find("rewardBtn");
  for (GameObject* w : WinnerArray) w->SetActive(false);

  // The menus close their panels and bring the sound switches in line with the stored
  // preferences.
  MatchEvents::Raise<&MatchEvents::Opening>();

  for (GameObject* panel : clrPanelArr) panel->SetActive(false);
  for (GameObject* banner : PlayerTurnArr) FireTrigger(banner, "Idle");
  if (RewardAdBtn()) RewardAdBtn()->SetActive(false);

  InitAllVariables();

  for (GameObject* piece : scenes.FindAllWithTag("Player")) {
    ownedPlayers().push_back(std::make_unique<Player>(piece));
    // The record lives on the heap, so this pointer stays valid when ownedPlayers grows and moves
    // its elements.
    Player* record = ownedPlayers().back().get();
    record->SetPlayerBlock(nullptr);
    const std::string& name = piece->name();
    // The first colour found in the object's name decides the list. A piece whose name holds none
    // of the four still enters the two common lists below.
    if (Contains(name, "Blue"))
      bluePlayers()->push_back(record);
    else if (Contains(name, "Yellow"))
      yellowPlayers()->push_back(record);
    else if (Contains(name, "Green"))
      greenPlayers()->push_back(record);
    else if (Contains(name, "Red"))
      redPlayers()->push_back(record);
    allPlayerObjects()->push_back(record);
    allPlayers()->push_back(piece);
  }
  for (GameObject* block : scenes.FindAllWithTag("Blocks")) allBlocks()->push_back(block);
  IndexBoard();
  for (GameObject* indicator : indicatorArray) indicator->SetActive(false);

  // A continued match seats the colours it was saved with.
  const SavedMatch* resumed = MatchSave::pending() ? &*MatchSave::pending() : nullptr;
  RotateQuickGame(resumed ? &resumed->seated : nullptr);
  MatchCheck::MatchStarted();

  // Taken after the reset, which sets the scale to zero; without pieces it stays zero.
  if (!allPlayers()->empty()) originalPlayerScale() = allPlayers()->front()->localScale().xy();
  GameController::InitGameController();
  GameController::RemoveListeners();
  UpdateTurnBanners((*teams())[0]);
  MatchEvents::Raise<&MatchEvents::Started>();
  engine.scheduler().Invoke(gameObject(), "GameVariables.CallTurnAnimation", 0.2);

  // The first stable point: the first colour's dice is ready, unless a continued match
  // takes its place.
  MatchSave::Begin();
  // Empties the pending slot while taking the match, so a later start does not resume it again.
  // The pointer resumed led into that slot and must not be used from here on.
  const std::optional<SavedMatch> saved = std::exchange(MatchSave::pending(), std::nullopt);
  // Saves at once when there is nothing to continue, and also when Resume returns false.
  if (!saved || !MatchSave::Resume(*saved)) MatchSave::Save();
}

// Panels and banners are paired by index, so the two arrays must be in the same order; entries
// beyond the shorter one are left alone. For "Red", panel i is shown when the name of banner i
// contains "Red".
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
  // Without a current team the search below would be for plain "Player", which names no colour.
  if (GameController::currentTeam().empty()) return;
  FireTrigger(Engine::Current().scenes().Find(GameController::currentTeam() + "Player"), "Turn");
}

// The second seating is used only where there is one: with firstPair false, "Quick2" gives Yellow
// and Red, while "Quick3" still gives its single seating.
GameVariables::Seating GameVariables::SeatingFor(std::string_view game, bool computer,
                                                 bool firstPair) {
  const GameType& type = GameType::SeatedAs(game, computer);
  const auto& seats = type.seatings;
  return {type.quickWinCount, firstPair || seats.size() < 2 ? seats.front() : seats[1]};
}

bool GameVariables::DrawsSeating(std::string_view game, bool computer) {
  return GameType::SeatedAs(game, computer).seatings.size() > 1;
}

// Needs the game options written and allPlayers filled, since it hides the pieces of unseated
// colours. A null seats means a new match, whose pair may be drawn at random.
void GameVariables::RotateQuickGame(const std::vector<std::string>* seats) {
  Engine& engine = Engine::Current();
  auto& scenes = engine.scenes();
  const std::string& game = GameSelection::game();
  const bool computer = GameSelection::isComputer();

  const bool draws = DrawsSeating(game, computer);
  bool firstPair = true;
  // Saved seats are compared with the first pair instead of drawing: a saved Yellow and Red
  // differs from Blue and Green, so firstPair becomes false and the second seating is used.
  if (draws)
    firstPair =
        seats ? *seats == SeatingFor(game, computer, true).teams : engine.random().Range(1, 3) == 1;
  const Seating seating = SeatingFor(game, computer, firstPair);
  quickWinCount() = seating.quickWinCount;
  teams() = NewListFrom(seating.teams);

  if (GameType::SeatedAs(game, computer).logsSeatedPieces)
    for (GameObject* piece : *allPlayers()) engine.log().Write("gameObj.name " + piece->name());
  // A colour left out has neither pieces nor a dice spot on the board.
  for (std::string_view colour : colours::kDefaultOrder) {
    // With Blue and Green seated, the rest of the loop runs for Yellow and Red. Their pieces are
    // made inactive but stay in the registry lists.
    if (std::find(teams()->begin(), teams()->end(), colour) != teams()->end()) continue;
    for (GameObject* piece : *allPlayers())
      if (Contains(piece->name(), colour)) piece->SetActive(false);
    if (GameObject* spot = scenes.Find("Dice_" + std::string(colour))) spot->SetActive(false);
  }
  if (draws) engine.log().Write(firstPair ? "First Set" : "Second Set");

  if (Instance())
    for (GameObject* banner : Instance()->PlayerTurnArr) {
      // The banner's name only has to contain a seated colour, the same test UpdateTurnBanners
      // uses.
      const bool inPlay =
          std::any_of(teams()->begin(), teams()->end(),
                      [banner](const std::string& t) { return Contains(banner->name(), t); });
      if (!inPlay) banner->SetActive(false);
    }

  GameObject* spot = scenes.Find("Dice_" + (*teams())[0]);
  if (spot)
    if (auto* image = spot->GetComponent<platform::Image>()) image->SetEnabled(true);
  GameObject* dice = scenes.Find("Dice");
  // The dice goes to the first child of the starting colour's spot; if the dice, the spot or that
  // child is missing, it stays where it is.
  if (dice && spot && spot->child(0)) dice->SetPosition(spot->child(0)->position());
}
