// Leaving a match straight back to the game selection screen.
#include "screens/BackController.h"

#include "match/GameSelection.h"
#include "match/GameVariables.h"
#include "match/MatchSave.h"
#include "match/RemoteSeats.h"
#include "online/OnlineClient.h"
#include "platform/Engine.h"
#include "sound/UISoundController.h"

MatchEvents& BackController::FlagReset() {
  // Holds nothing of its own: the flag it clears is the current world's.
  static struct : MatchEvents {
    void Resetting() override { backPressed() = false; }
  } reset;
  return reset;
}

void BackController::BackFromGamePlay() {
  platform::Engine& engine = platform::Engine::Current();
  MatchSave::End();
  // An online match goes on without us: the computer takes our seat.
  if (RemoteSeats::following()) online::OnlineClient::Get().LeaveRoom();
  GameSelection::InitAllVariables();
  backPressed() = true;
  UISoundController::ButtonSound();
  GameVariables::DestroyPlayerObjects();
  GameSelection::SetAiColor({"Green"});
  GameSelection::rotateBoard() = false;
  // The pop-up that offers this pauses the match; the selection screen's overlay and the
  // next match run on game time, so they would stand still at a time scale of 0.
  engine.time().SetTimeScale(1);
  engine.scenes().LoadScene("GameSelection");
}
