// The three timed steps and their routines.
#include "dice/AddDelay.h"

#include "dice/DiceController.h"
#include "dice/GameSpeed.h"
#include "platform/Engine.h"
#include "turn/GameController.h"

// Runs a named pause on the scheduler and then makes one call into the game. Awake registers the
// object that carries the waits, and Delay turns a name into a length and an action for Step.
void AddDelay::Awake() { instance() = this; }

void AddDelay::OnDestroy() {
  // A newer object may have registered since; its entry must stay.
  if (instance() == this) instance() = nullptr;
}

platform::Routine AddDelay::Step(double seconds, void (*action)()) {
  co_await platform::WaitForSeconds{seconds};
  action();
}

void AddDelay::Delay(std::string_view source) {
  if (source.empty() || !instance()) return;
  double seconds;
  void (*action)();
  if (source == "switchPlayer") {
    seconds = 0.5;
    action = [] { GameController::SwitchPlayer(true); };
  } else if (source == "aiTurn") {
    seconds = 0.5;
    action = [] { DiceController::RollDice(); };
  } else if (source == "victory") {
    seconds = 1.0;
    action = [] { GameController::ShowVictory(); };
  } else {
    return;
  }
  // A pause on a computer seat's turn goes at the chosen game speed.
  seconds /= GameSpeed::OnTurnOf(GameController::currentTeam());
  // An "aiTurn" pause of 0.5 s at factor 4 waits 0.125 s.
  platform::Engine::Current().scheduler().Start(instance()->gameObject(), Step(seconds, action));
}
