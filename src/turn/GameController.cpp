// Eligibility of pieces, handing out moves, passing the turn, and the end of a match.
#include "turn/GameController.h"

#include <algorithm>
#include <charconv>

#include "dice/AIController.h"
#include "dice/AddDelay.h"
#include "dice/DiceController.h"
#include "dice/RollNotes.h"
#include "match/BoardIndex.h"
#include "match/Colours.h"
#include "match/GameSelection.h"
#include "match/GameVariables.h"
#include "match/MatchEvents.h"
#include "match/MatchSave.h"
#include "match/MatchStats.h"
#include "match/RemoteSeats.h"
#include "motion/PlayerScaleController.h"
#include "motion/PlayerScript.h"
#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "platform/Input.h"

using platform::GameObject;

// Drives a match from roll to roll over class-wide state. SelectPlayers hands the current colour's
// pieces to SetListeners, which uses the dice to pass the turn, start a move or wait for a choice.
// CheckWin then grants another roll, ends the match or drops a finished colour and passes the
// turn. Both RollAgain and HandTurn lead to AwaitRoll, where the next roll is asked for.
// InitAllVariables empties the current colour, so it has to run before InitGameController sets it.
void GameController::InitAllVariables() {
  currentTeam().clear();
  winningTeam().clear();
  currentTeamList() = NewList<Player*>();
  quickWinners() = NewList<std::string>();
  TOTAL_MOVES() = kFinishStep;
  eligiblePlayersList() = NewList<Player*>();
  eligiblePlayersBlocksList() = NewList<GameObject*>();
}

void GameController::ReleaseScene() {
  currentTeamList() = NewList<Player*>();
  eligiblePlayersList() = NewList<Player*>();
  eligiblePlayersBlocksList() = NewList<GameObject*>();
}

void GameController::InitGameController() {
  // With no colours in the match the turn stays empty, and element 0 is not read.
  currentTeam() = GameVariables::teams()->empty() ? std::string() : (*GameVariables::teams())[0];
  DiceController::SetEnabled(true);
}

void GameController::SetTapHandler(GameObject* piece, bool enabled) {
  if (!piece) return;
  if (auto* tap = piece->GetComponent<platform::TapArea>()) tap->SetEnabled(enabled);
}

void GameController::SelectPlayers() {
  const auto& colours = colours::kDefaultOrder;
  // An empty or unknown colour leaves the lists and tap handlers as they were.
  if (std::find(colours.begin(), colours.end(), currentTeam()) == colours.end()) return;
  const List<Player*> list = GameVariables::PlayersOfColour(currentTeam());
  SetListeners(list);
  currentTeamList() = list;
}

// Collects the pieces that can use the roll, then acts on how many there are: none passes the
// turn, one moves by itself, several need a choice. Tap handlers go on as pieces qualify and are
// switched off again in every branch except the one where a person chooses here.
void GameController::SetListeners(const List<Player*>& players) {
  const int d = DiceController::diceNo();
  eligiblePlayersList() = NewList<Player*>();
  auto& eligible = *eligiblePlayersList();
  eligible.reserve(players->size());
  for (Player* p : *players) {
    GameObject* piece = p->GetPlayerGameObject();
    // A piece without a block is still in its yard, and only a six brings it out.
    if (!p->GetPlayerBlock()) {
      if (d == 6) {
        SetTapHandler(piece, true);
        eligible.push_back(p);
      }
      continue;
    }
    if (BoardIndex::IsFinish(p->GetPlayerBlock())) continue;
    // The finish needs an exact roll: from step 55 a 2 gives 57 and counts, while a 3 gives 58 and
    // does not.
    const int destination = p->GetPlayerBlockNumber() + d;
    if (destination <= TOTAL_MOVES()) {
      SetTapHandler(piece, true);
      eligible.push_back(p);
    }
    // Barriers do not count on a safe destination, so the piece keeps the eligibility it has just
    // been given.
    if (BoardIndex::IsSafeDestination(p->GetTeamCode(), destination)) continue;
    // Two or more pieces of other colours on the destination form a barrier.
    GameObject* landing = BoardIndex::BlockFor(p->GetTeamCode(), destination);
    int others = 0;
    if (landing)
      for (Player* other : *GameVariables::allPlayerObjects())
        if (other->GetPlayerBlock() == landing && !other->SameColour(*p)) ++others;
    // The pieces need not share a colour: one each of two other colours also bars the way. A
    // single one does not, and the piece stays eligible.
    if (others >= 2) {
      SetTapHandler(piece, false);
      auto it = std::find(eligible.begin(), eligible.end(), p);
      if (it != eligible.end()) eligible.erase(it);
    }
  }

  if (eligible.empty()) {
    MatchEvents::Raise<&MatchEvents::NothingToMove>();
    RollNotes::ShowNoMove(*players, d);
    RemoveListeners();
    AddDelay::Delay("switchPlayer");
  } else if (eligible.size() == 1) {
    // Taps go off before the move starts, so no piece can be picked by hand while it runs.
    RemoveListeners();
    PlayerScript::StartAutomaticMove(eligible[0]);
  } else if (RemoteSeats::following() && !RemoteSeats::PlaysHere(currentTeam())) {
    // The choice comes from the server.
    RemoveListeners();
    RemoteSeats::SetWaiting(RemoteSeats::Wait::Choice);
  } else if (RemoteSeats::following() || !GameSelection::IsComputerSeat(currentTeam())) {
    RemoteSeats::SetWaiting(RemoteSeats::Wait::Choice);
    eligiblePlayersBlocksList() = NewList<GameObject*>();
    // One piece stands for each block: if two eligible pieces share a block and a third is
    // elsewhere, the list holds the first and the third. Yard pieces have no block and are left
    // out.
    List<Player*> representatives = NewList<Player*>();
    for (Player* p : eligible) {
      GameObject* block = p->GetPlayerBlock();
      auto& blocks = *eligiblePlayersBlocksList();
      if (!block || std::find(blocks.begin(), blocks.end(), block) != blocks.end()) continue;
      blocks.push_back(block);
      representatives->push_back(p);
    }
    PlayerScaleController::EligibleCharactersScale(representatives);
    AddEligiblePlayerIndicators(eligiblePlayersList());
  } else {
    RemoveListeners();
    PlayerScript::StartAutomaticMove(AIController::InitAIPlayers(eligiblePlayersList()));
  }
}

// Splits the name into its first character and a number, so "R14" is asked about as code "R", step
// 14.
bool GameController::CheckSafeBlock(std::string_view destBlockName) {
  // A destination is a team code and a step number, as in a label entry.
  const std::string_view code = destBlockName.substr(0, 1);
  const std::string_view digits = destBlockName.substr(code.size());
  int step = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), step);
  // An empty name, a number too large for an int or trailing characters, as in "R14x", all count
  // as not safe.
  if (error != std::errc() || end != digits.data() + digits.size()) return false;
  return BoardIndex::IsSafeDestination(code, step);
}

void GameController::RemoveListeners() {
  // Covers the pieces of every colour, not just the one in turn.
  for (GameObject* piece : *GameVariables::allPlayers()) SetTapHandler(piece, false);
}

void GameController::AddEligiblePlayerIndicators(const List<Player*>& eligiblePlayers) {
  eligiblePlayersBlocksList() = NewList<GameObject*>();
  GameVariables* gv = GameVariables::Instance();
  if (!gv) return;
  for (size_t k = 0; k < eligiblePlayers->size(); ++k) {
    Player* p = (*eligiblePlayers)[k];
    // Indicators go by position in the eligible list. If pieces 0 and 1 share a block and piece 2
    // is elsewhere, indicators 0 and 2 light up and 1 is left as it was.
    GameObject* indicator = k < gv->indicatorArray.size() ? gv->indicatorArray[k] : nullptr;
    GameObject* block = p->GetPlayerBlock();
    if (!block) {
      if (indicator) {
        indicator->SetActive(true);
        // Yard pieces share no block, so each gets its own indicator at its starting spot.
        const auto spot = p->GetPlayerInitialPosition();
        indicator->SetLocalPosition({spot.x, spot.y, 0});
      }
      continue;
    }
    auto& blocks = *eligiblePlayersBlocksList();
    if (std::find(blocks.begin(), blocks.end(), block) != blocks.end()) continue;
    blocks.push_back(block);
    if (indicator) {
      indicator->SetActive(true);
      const auto pos = p->GetPlayerGameObject()->localPosition();
      indicator->SetLocalPosition({pos.x, pos.y, 0});
    }
  }
}

// Passes the turn to the next colour in the list, wrapping at the end. After a six the same colour
// keeps it unless forceSwitch is set. HandTurn runs in both cases, so the banner, reward button
// and wait for a roll are renewed even when the colour stays.
void GameController::SwitchPlayer(bool forceSwitch) {
  RollNotes::HideNoMove();
  MatchEvents::Raise<&MatchEvents::TurnPassing>();
  DiceController::ResetDice();
  const auto& teams = *GameVariables::teams();
  // With no colour left in turn (only reachable by driving a finished match on through
  // its entry points) there is nobody to pass the turn to.
  if (teams.empty()) return;
  auto it = std::find(teams.begin(), teams.end(), currentTeam());
  // A colour not in the list gives -1, so the next index is 0 and the first colour takes over.
  // With three colours, index 2 gives 3, which wraps to 0.
  const int i = it == teams.end() ? -1 : static_cast<int>(it - teams.begin());
  if (DiceController::diceNo() != 6 || forceSwitch) {
    const size_t next = static_cast<size_t>(i + 1) == teams.size() ? 0 : static_cast<size_t>(i + 1);
    currentTeam() = teams[next];
    DiceController::SwapDice(currentTeam());
  }
  HandTurn();
}

void GameController::HandTurn() {
  if (GameVariables::Instance()) GameVariables::Instance()->UpdateTurnBanners(currentTeam());

  GameObject* reward = GameVariables::RewardAdBtn();
  auto* button = reward ? reward->GetComponent<platform::Button>() : nullptr;
  auto* image = reward ? reward->GetComponent<platform::Image>() : nullptr;
  const bool computer = GameSelection::IsComputerSeat(currentTeam());
  if (button) button->SetEnabled(!computer);
  if (image) {
    auto c = image->color();
    c.a = computer ? 0.5f : 1.0f;
    image->SetColor(c);
  }
  AwaitRoll();
}

void GameController::AwaitRoll() {
  // When following a server this returns before the computer's turn and the save, so neither is
  // started from here.
  if (RemoteSeats::following()) {
    // The roll comes from the server; our own seat's tap asks for it.
    RemoteSeats::SetWaiting(RemoteSeats::Wait::Roll);
    DiceController::SetEnabled(RemoteSeats::PlaysHere(currentTeam()));
    return;
  }
  if (GameSelection::IsComputerSeat(currentTeam()))
    AddDelay::Delay("aiTurn");
  else
    DiceController::SetEnabled(true);
  MatchSave::Save();
}

void GameController::CheckWin(Player* currentPlayer) {
  if (GameSelection::IsClassic())
    CheckTwoPlayerWin(currentPlayer);
  else
    CheckQuickWin(currentPlayer);
}

// Counts the colour's pieces on the same block as this one, itself included. The size of the blue
// list serves as the number needed for every colour.
bool GameController::HasFinished(Player* currentPlayer) {
  int count = 0;
  for (Player* p : *GameVariables::allPlayerObjects())
    if (p->SameColour(*currentPlayer) && p->GetPlayerBlock() == currentPlayer->GetPlayerBlock())
      ++count;
  return count == static_cast<int>(GameVariables::bluePlayers()->size());
}

void GameController::RollAgain() {
  DiceController::ResetDice();
  AwaitRoll();
}

// The first colour to bring all its pieces home ends the match; until then the same colour rolls
// again.
void GameController::CheckTwoPlayerWin(Player* currentPlayer) {
  if (!HasFinished(currentPlayer)) {
    RollAgain();
    return;
  }
  platform::Engine::Current().log().Write(currentPlayer->GetTeamName() + " Team Wins!!");
  winningTeam() = currentTeam();
  AddDelay::Delay("victory");
}

// Records each colour that finishes and plays on with the others until enough have finished. A
// colour with pieces still on the way rolls again.
void GameController::CheckQuickWin(Player* currentPlayer) {
  if (!HasFinished(currentPlayer)) {
    RollAgain();
    return;
  }
  auto& engine = platform::Engine::Current();
  engine.log().Write(currentPlayer->GetTeamName() + " Team Wins!!");
  quickWinners()->push_back(currentTeam());
  const size_t n = quickWinners()->size();
  MarkFinisher(n, currentTeam());
  // With a quickWinCount of 3, the first finisher gives 2 and play goes on; the second gives 3 and
  // ends the match.
  if (GameVariables::quickWinCount() == static_cast<int>(n) + 1) {
    winningTeam() = currentTeam();
    AddDelay::Delay("victory");
    return;
  }
  const std::vector<std::string> old = *GameVariables::teams();
  if (old.empty()) return;
  ShowDiceSpots(old);
  std::vector<std::string> remaining;
  for (const std::string& team : old)
    if (team != currentTeam()) remaining.push_back(team);
  auto it = std::find(old.begin(), old.end(), currentTeam());
  const size_t at_index = it == old.end() ? 0 : static_cast<size_t>(it - old.begin());
  // Steps back one colour so that SwitchPlayer lands on the one after the finisher. If the second
  // of three finishes, the turn goes back to the first, and the switch moves it to the third. If
  // the first finishes, it goes back to the last, and the switch wraps to the second.
  currentTeam() = at_index == 0 ? old.back() : old[at_index - 1];
  // The shortened list must be in place before the switch, which looks up its index there.
  GameVariables::SetCurrentTeams(remaining);
  SwitchPlayer(true);
}

void GameController::MarkFinisher(size_t n, const std::string& colour) {
  GameVariables* gv = GameVariables::Instance();
  // Testing n < 1 first keeps the unsigned n - 1 from wrapping round.
  if (!gv || n < 1 || n - 1 >= gv->WinnerArray.size()) return;
  // Used as it is when no marker's name contains the colour.
  platform::Vec2 at{0, 0};
  for (GameObject* marker : gv->VictoryPosArr)
    if (marker->name().find(colour) != std::string::npos) {
      at = marker->position().xy();
      break;
    }
  GameObject* winner = gv->WinnerArray[n - 1];
  winner->SetActive(true);
  winner->SetPosition({at.x, at.y, 0});
}

void GameController::ShowDiceSpots(const std::vector<std::string>& colours) {
  for (const std::string& colour : colours)
    if (GameObject* spot = platform::Engine::Current().scenes().Find("Dice_" + colour))
      if (auto* image = spot->GetComponent<platform::Image>()) image->SetEnabled(true);
}

void GameController::ShowVictory() {
  // A match counts when it ends, never when it is left, so a continued one counts once.
  MatchStats::CountEnded();
  MatchSave::End();
  if (GameVariables::Instance() && GameVariables::Instance()->victoryScreen)
    GameVariables::Instance()->victoryScreen->SetActive(true);
  // Raised last, when the match is counted, its save ended and the screen shown.
  MatchEvents::Raise<&MatchEvents::Ended>();
}
