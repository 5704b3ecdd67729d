// Saving the match at its stable points, offering it, and putting it back.
#include "match/MatchSave.h"

#include <cstdio>
#include <random>

#include "dice/DiceController.h"
#include "match/BoardIndex.h"
#include "match/GameSelection.h"
#include "match/GameVariables.h"
#include "match/RemoteSeats.h"
#include "motion/Placement.h"
#include "platform/Engine.h"
#include "turn/GameController.h"
#include "turn/MatchCheck.h"

using platform::Engine;
using platform::GameObject;
using platform::ReadStatus;
using platform::SaveSlot;

namespace {

void Log(const std::string& line) { Engine::Current().log().Write("Saved match: " + line); }

// Moves the saved match aside, saying why in one line.
void KeepAside(SaveSlot& slot, const std::string& problem) {
  std::string keptAs, why;
  if (slot.KeepAside(keptAs, why))
    Log(slot.where() + " " + problem + "; moved to " + keptAs);
  else
    Log(slot.where() + " " + problem + ", and cannot be moved aside (" + why + ")");
}

// What the slot holds: a match, or nothing with the reason (empty when the slot is empty).
std::optional<SavedMatch> ReadSlot(const SaveSlot& slot, ReadStatus& status, std::string& why) {
  std::string text;
  status = slot.Read(text, why);
  if (status == ReadStatus::kTooLarge) why = "too large";
  if (status != ReadStatus::kRead) return std::nullopt;
  return SavedMatch::FromJson(text, why);
}

// A match id from the system's entropy, never from the game's random source: drawing it must
// not change the dice.
std::string NewMatchId() {
  std::random_device entropy;
  char text[17];
  std::snprintf(text, sizeof text, "%08x%08x", entropy(), entropy());
  return text;
}

}  // namespace

void MatchSave::Begin() {
  // A match that follows a server is kept by the server, never in the slot of the match
  // this screen plays by itself.
  saving() = !RemoteSeats::following();
  matchId().clear();  // drawn at the first save: a match kept nowhere needs none
}

void MatchSave::Save() {
  SaveSlot& slot = Engine::Current().saveSlot();
  if (!saving() || !slot.keeps()) return;
  std::string why;
  if (matchId().empty()) matchId() = NewMatchId();
  SavedMatch match = SavedMatch::Take();
  match.id = matchId();
  if (slot.Write(match.ToJson(), why)) {
    warned() = false;
  } else if (!warned()) {
    Log("cannot save " + slot.where() + " (" + why + ")");
    warned() = true;
  }
}

void MatchSave::End() {
  saving() = false;
  SaveSlot& slot = Engine::Current().saveSlot();
  ReadStatus status;
  std::string why;
  const std::optional<SavedMatch> saved = ReadSlot(slot, status, why);
  if (saved && !matchId().empty() && saved->id == matchId()) slot.Remove();
}

std::optional<SavedMatch> MatchSave::Offer() {
  SaveSlot& slot = Engine::Current().saveSlot();
  ReadStatus status;
  std::string why;
  std::optional<SavedMatch> saved = ReadSlot(slot, status, why);
  if (status == ReadStatus::kUnusable)
    Log("cannot read " + slot.where() + " (" + why + "); not offered");
  else if (status != ReadStatus::kMissing && !saved)
    KeepAside(slot, "cannot be continued (" + why + ")");
  return saved;
}

bool MatchSave::CanContinue() {
  ReadStatus status;
  std::string why;
  return ReadSlot(Engine::Current().saveSlot(), status, why).has_value();
}

bool MatchSave::Resume(const SavedMatch& saved) {
  // Everything is checked against the board before anything moves.
  std::vector<MatchCheck::Standing> standing;
  for (const SavedMatch::Colour& colour : saved.pieces) {
    const List<Player*> list = GameVariables::PlayersOfColour(colour.name);
    bool fits = list->size() == colour.steps.size();
    for (size_t k = 0; fits && k < colour.steps.size(); ++k) {
      GameObject* block = BoardIndex::BlockFor((*list)[k]->GetTeamCode(), colour.steps[k]);
      fits = colour.steps[k] == 0 || block != nullptr;
      standing.push_back({colour.name, colour.steps[k] == 0 ? nullptr : block});
    }
    if (!fits || MatchCheck::seated() != saved.seated) {
      KeepAside(Engine::Current().saveSlot(), "does not fit this board");
      return false;
    }
  }
  if (const std::string fault = MatchCheck::SharedBlockFault(standing); !fault.empty()) {
    KeepAside(Engine::Current().saveSlot(), "is no position a match can reach (" + fault + ")");
    return false;
  }
  for (const SavedMatch::Colour& colour : saved.pieces) {
    const List<Player*> list = GameVariables::PlayersOfColour(colour.name);
    for (size_t k = 0; k < colour.steps.size(); ++k) PlacePiece(*(*list)[k], colour.steps[k]);
  }

  GameVariables::SetCurrentTeams(saved.teams);
  GameVariables::sixCounter() = NewListFrom(saved.sixCounter);
  DiceController::diceNo() = saved.diceNo;
  DiceController::maximumSixCounter() = saved.maximumSixCounter;
  GameController::quickWinners() = NewListFrom(saved.quickWinners);
  for (size_t n = 1; n <= saved.quickWinners.size(); ++n)
    GameController::MarkFinisher(n, saved.quickWinners[n - 1]);
  if (!saved.quickWinners.empty()) GameController::ShowDiceSpots(saved.seated);

  // The dice goes where the turns have taken it: beside the colour to play, or in the
  // two-spot classic game, across once for every colour after the first.
  GameController::currentTeam() = saved.currentTeam;
  if (!GameSelection::IsClassic()) {
    DiceController::SwapDice(saved.currentTeam);
  } else {
    const auto& teams = saved.teams;
    const auto at = std::find(teams.begin(), teams.end(), saved.currentTeam) - teams.begin();
    if (at % 2 == 1) DiceController::SwapDice(saved.currentTeam);
  }
  DiceController::SetEnabled(false);
  DiceController::ResetDice();

  if (!saved.id.empty()) matchId() = saved.id;
  Engine::Current().random().Restore(saved.random);
  GameController::HandTurn();
  return true;
}
