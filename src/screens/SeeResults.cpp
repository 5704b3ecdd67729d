// Playing the rest of a decided match at once.
#include "screens/SeeResults.h"

#include <algorithm>

#include "match/GameSelection.h"
#include "match/GameVariables.h"
#include "match/MatchSave.h"
#include "match/RemoteSeats.h"
#include "platform/Engine.h"
#include "sound/UISoundController.h"
#include "turn/GameController.h"

namespace {

bool VictoryShown() {
  const GameVariables* gv = GameVariables::Instance();
  return gv && gv->victoryScreen && gv->victoryScreen->activeInHierarchy();
}

}  // namespace

void SeeResults::Awake() {
  MatchEvents::Listen<&MatchEvents::Opening, &MatchEvents::TurnPassing, &MatchEvents::RollStarted,
                      &MatchEvents::Ended>(*this);
}

void SeeResults::OnDestroy() { MatchEvents::StopListening(*this); }

void SeeResults::Opening() {
  asked_ = false;
  if (button) button->SetActive(false);
}

void SeeResults::Ended() {
  if (button) button->SetActive(false);
}

void SeeResults::Offer() {
  if (button && !asked_ && !button->activeSelf() && Decided()) button->SetActive(true);
}

bool SeeResults::Decided() {
  // An online match is played by the server, at its own pace.
  if (RemoteSeats::following()) return false;
  if (!GameVariables::Instance() || VictoryShown() || !GameController::winningTeam().empty())
    return false;
  const auto& teams = *GameVariables::teams();
  if (teams.empty()) return false;
  return std::all_of(teams.begin(), teams.end(),
                     [](const std::string& c) { return GameSelection::IsComputerSeat(c); });
}

void SeeResults::SeeResultsClicked() {
  platform::Engine& engine = platform::Engine::Current();
  if (!Decided()) {
    engine.log().Write("SeeResults.SeeResultsClicked ignored: a person still plays");
    return;
  }
  UISoundController::ButtonSound();
  asked_ = true;
  if (button) button->SetActive(false);
  // The match is as good as over: nothing of the rest is kept to be continued.
  MatchSave::End();
  engine.log().Write("SeeResults: the rest of the match played at once");
  engine.RunAhead(VictoryShown, kLimitSeconds);
}
