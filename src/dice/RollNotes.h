// What the dice's corner of the screen says besides the dice itself: "No move" while a roll
// that moves nothing waits for the turn to pass, and the last roll's face beside the spot it
// was rolled at, from when the dice is cleared until the next roll starts. Display only: it
// shows and hides the authored objects "NoMoveNote" and "LastRoll", and no rule reads them.
#pragma once

class RollNotes {
 public:
  // The roll just shown moves no piece: "No move" by the dice until the turn passes.
  static void ShowNoMove();
  static void HideNoMove();
  // The dice is cleared after a roll of `value`: its face stays readable beside the spot.
  static void ShowLastRoll(int value);
  // A new roll starts.
  static void HideLastRoll();

  // Where the notes stand: on the outer side of the dice at `diceY`, away from the board.
  static float OuterSide(float diceY, float distance) {
    return diceY < 0 ? diceY - distance : diceY + distance;
  }
};
