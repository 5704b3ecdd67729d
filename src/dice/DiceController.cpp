// Rolls of the dice and where the dice stands.
#include "dice/DiceController.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "dice/GameSpeed.h"
#include "dice/RollNotes.h"
#include "match/BoardIndex.h"
#include "match/GameSelection.h"
#include "match/GameVariables.h"
#include "match/MatchEvents.h"
#include "match/RemoteSeats.h"
#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "turn/GameController.h"

using platform::Engine;
using platform::GameObject;

// Takes a roll from its start to the choice of a piece. RollDice draws the value and RollGiven
// accepts one made elsewhere; both open with BeginRoll and end in ShowRoll, which marks the roll
// pending and starts the animation. SetDice then clears that mark and calls the turn controller.
// The value, the run of sixes and the pending mark are class-wide, so the static methods work
// without a dice component at hand.
void DiceController::InitAllVariables() {
  diceNo() = 0;
  normalArray() = NewList<int>({1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5});
  AiArray() = NewList<int>({1, 2, 4, 3, 2, 1, 2, 3, 1, 5, 6, 1, 2, 3, 3, 5});
  maximumSixCounter() = 0;
  rollPending() = false;
}

void DiceController::Start() { diceAnimator() = gameObject().GetComponent<platform::Animator>(); }

void DiceController::OnDestroy() {
  // The shared pointer is cleared only when it refers to this object's animator, so another dice
  // that has registered keeps its own.
  if (diceAnimator() && &diceAnimator()->gameObject() == &gameObject()) diceAnimator() = nullptr;
}

void DiceController::DiceClicked() {
  // Tapping the dice gives up the reward offer: its button stops working and its picture fades to
  // half.
  GameObject* reward = GameVariables::RewardAdBtn();
  if (reward && reward->activeInHierarchy()) {
    if (auto* button = reward->GetComponent<platform::Button>()) button->SetEnabled(false);
    if (auto* image = reward->GetComponent<platform::Image>()) {
      auto c = image->color();
      c.a = 0.5f;
      image->SetColor(c);
    }
  }
  // The dice is disabled before the request goes out, so a second tap cannot ask for another roll
  // while the answer is awaited.
  if (RemoteSeats::following()) {
    // The server rolls; the roll comes back with its answer.
    SetEnabled(false);
    MatchEvents::Raise<&MatchEvents::RollAsked>();
    return;
  }
  RollDice();
}

void DiceController::BeginRoll() {
  RollNotes::HideLastRoll();
  RemoteSeats::SetWaiting(RemoteSeats::Wait::Nothing);
  MatchEvents::Raise<&MatchEvents::RollStarted>();
}

void DiceController::RollGiven(int value, int sixes, int run) {
  BeginRoll();
  diceNo() = value;
  maximumSixCounter() = run;
  const auto& teams = *GameVariables::teams();
  const auto pos = std::find(teams.begin(), teams.end(), GameController::currentTeam());
  // A colour that is not among the teams has no counter, so `sixes` is dropped and the roll is
  // still shown.
  if (pos != teams.end())
    GameVariables::SetSixCounter(static_cast<int>(pos - teams.begin()), sixes);
  ShowRoll();
}

void DiceController::RollDice() {
  BeginRoll();
  Engine& engine = Engine::Current();
  auto& random = engine.random();

  const std::string& team = GameController::currentTeam();
  const auto& teams = *GameVariables::teams();
  auto pos = std::find(teams.begin(), teams.end(), team);
  // Against the computer the first team is the person's, so only the later teams draw from
  // AiArray.
  const bool computerRoll =
      GameSelection::isComputer() && pos != teams.end() && pos != teams.begin();

  const auto& pieces = *GameVariables::allPlayerObjects();
  const bool pieceInYard = std::any_of(pieces.begin(), pieces.end(), [&](const Player* p) {
    return !p->GetPlayerBlock() && p->GetTeamName() == team;
  });

  if (!forcedValues().empty()) {
    // A value set up by a test script replaces the draw and every rule that changes it;
    // it still counts in the run of sixes.
    diceNo() = forcedValues().front();
    forcedValues().pop_front();
    maximumSixCounter() = diceNo() == 6 ? maximumSixCounter() + 1 : 0;
    // A third forced six restarts the count but stays a six, unlike a drawn one.
    if (maximumSixCounter() >= 3) maximumSixCounter() = 0;
    ShowRoll();
    return;
  }

  // Repeated entries weight the draw: AiArray holds four 1s but a single 6.
  const auto& table = computerRoll ? *AiArray() : *normalArray();
  diceNo() = table[static_cast<size_t>(random.Range(0, static_cast<int>(table.size()) - 1))];

  const GameType* type = GameSelection::Type();
  // With a piece waiting in the yard, two rolls without a six make the next one a six: draws of 3
  // and 5 raise the counter to 2, and a following 2 is turned into 6. The barrier check below can
  // still replace that six.
  if (pieceInYard && type && !type->classic && pos != teams.end()) {
    const int k = static_cast<int>(pos - teams.begin());
    const int c = (*GameVariables::sixCounter())[static_cast<size_t>(k)];
    if (diceNo() == 6) {
      GameVariables::SetSixCounter(k, 0);
    } else if (c == 2) {
      diceNo() = 6;
      GameVariables::SetSixCounter(k, 0);
    } else {
      GameVariables::SetSixCounter(k, c + 1);
    }
  }

  // Roll again while the value would land a piece on a barrier. When every value is
  // rejected the last one drawn stands; the turn controller then offers no blocked piece.
  std::array<bool, 7> rejected{};
  // Counts different rejected values, not attempts, so repeats do not end the loop early and six
  // rejections do end it.
  int rejectedCount = 0;
  while (ChangeDiceNumberForSnl(diceNo())) {
    if (diceNo() >= 1 && diceNo() <= 6 && !rejected[static_cast<size_t>(diceNo())]) {
      rejected[static_cast<size_t>(diceNo())] = true;
      ++rejectedCount;
    }
    if (rejectedCount == 6) break;
    // The new draw gives 1 to 6 with equal chances, without the table's weights or the yard
    // counter.
    diceNo() = random.Range(1, 7);
  }

  if (diceNo() == 6)
    ++maximumSixCounter();
  else
    maximumSixCounter() = 0;
  if (maximumSixCounter() >= 3) {
    maximumSixCounter() = 0;
    // Range leaves out its upper bound, so a third six in a row becomes 1 to 5. The run is counted
    // after the barrier loop because only the value that stands may count.
    diceNo() = random.Range(1, 6);
  }
  ShowRoll();
}

void DiceController::ShowRoll() {
  MatchEvents::Raise<&MatchEvents::Rolled>(diceNo());
  // Set before the animation starts, since SetDice ignores an end of roll that finds no roll
  // pending.
  rollPending() = true;
  if (diceAnimator()) {
    // A computer seat's roll spins at the chosen game speed; a person's at its own.
    diceAnimator()->SetSpeed(GameSpeed::OnTurnOf(GameController::currentTeam()));
    diceAnimator()->Play("dice");
  }
  SetEnabled(false);
}

void DiceController::SetDice() {
  if (!rollPending()) {
    Engine::Current().log().Write("DiceController.SetDice ignored: no roll pending");
    return;
  }
  // Cleared before the pieces are offered, so a repeated end of the same animation cannot offer
  // them twice.
  rollPending() = false;
  if (diceAnimator()) diceAnimator()->SetInteger("DiceValue", diceNo());
  GameController::SelectPlayers();
}

void DiceController::ResetDice() {
  GameObject* dice = Engine::Current().scenes().Find("Dice");
  if (!dice) return;
  if (auto* animator = dice->GetComponent<platform::Animator>()) {
    // Only the picture returns to blank; diceNo keeps the roll for the note below.
    animator->SetInteger("DiceValue", 0);
    animator->Play("dice_idle");
  }
  // The cleared dice shows no face; the value stays readable beside it.
  RollNotes::ShowLastRoll(diceNo());
}

void DiceController::SetEnabled(bool state) {
  GameObject* dice = Engine::Current().scenes().Find("Dice");
  if (!dice) return;
  if (auto* tap = dice->GetComponent<platform::TapArea>()) tap->SetEnabled(state);
  if (state)
    RollNotes::ShowRollPrompt();
  else
    RollNotes::HideRollPrompt();
}

// Yard pieces are skipped, and a landing past the path or on a safe block cannot be barred. One
// foreign piece does not bar the block, as it can be captured; two do, even when they belong to
// different colours.
bool DiceController::ChangeDiceNumberForSnl(int value) {
  for (Player* p : *GameVariables::PlayersOfColour(GameController::currentTeam())) {
    if (!p->GetPlayerBlock()) continue;
    GameObject* block = BoardIndex::BlockFor(p->GetTeamCode(), p->GetPlayerBlockNumber() + value);
    if (!block || BoardIndex::IsSafe(block)) continue;
    int others = 0;
    for (Player* other : *GameVariables::allPlayerObjects())
      if (other->GetPlayerBlock() == block && !other->SameColour(*p)) ++others;
    if (others >= 2) return true;
  }
  return false;
}

void DiceController::SwapDice(std::string_view team) {
  auto& scenes = Engine::Current().scenes();
  GameObject* dice = scenes.Find("Dice");
  if (!dice) return;
  if (GameSelection::IsClassic()) {
    GameObject* idle = scenes.Find("Dice_idle");
    if (!idle || !idle->child(0)) return;
    // The dice and its idle holder trade places. The old spot is kept because the dice has already
    // left it when the holder moves there.
    const platform::Vec3 remembered = dice->position();
    dice->SetPosition(idle->child(0)->position());
    idle->SetPosition(remembered);
  } else {
    // Outside classic games each team has its own holder, which stays put; without one the dice
    // remains where it is.
    GameObject* spot = scenes.Find("Dice_" + std::string(team));
    if (spot && spot->child(0)) dice->SetPosition(spot->child(0)->position());
  }
}
