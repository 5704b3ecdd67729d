// The victory panel's opening and its two buttons.
#include "screens/VictoryController.h"

#include <algorithm>
#include <vector>

#include "match/GameSelection.h"
#include "match/GameVariables.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "screens/TransitionManager.h"
#include "services/AdmobAdManager.h"
#include "services/FirebaseAnalyticsHandler.h"
#include "services/InAppReview.h"
#include "sound/VictorySoundController.h"
#include "turn/GameController.h"

using platform::Engine;
using platform::GameObject;

int VictoryController::ColourCount(std::string_view game) {
  const GameType* type = GameType::Find(game);
  return type ? type->reportedColours : 4;
}

void VictoryController::Awake() { Engine::Current().system().SetKeepAwake(true); }

void VictoryController::Start() {
  Engine& engine = Engine::Current();
  auto& scenes = engine.scenes();
  const int count = ColourCount(GameSelection::game());
  const bool vsComputer = GameSelection::isComputer();

  FirebaseAnalyticsHandler::instance()->LogMatchEvent("GameCompleted", count, vsComputer);

  std::vector<GameObject*> panels;
  for (GameObject* panel : scenes.FindAllWithTag("Colors_panel"))
    if (panel->activeInHierarchy()) panels.push_back(panel);
  GameObject* gold = scenes.Find("Gold");
  auto moveToGold = [gold, &scenes](const std::string& colour) {
    GameObject* winner = scenes.Find(colour);
    if (winner && gold) winner->SetPosition(gold->position());
  };

  const auto& finishers = *GameController::GetQuickWinners();
  if (count == 2) {
    const std::string& winner = GameController::GetWinningTeam();
    for (GameObject* panel : panels)
      if (panel->name().find(winner) == std::string::npos) panel->SetActive(false);
    moveToGold(winner);
  } else {
    for (GameObject* panel : panels)
      if (std::find(finishers.begin(), finishers.end(), panel->name()) == finishers.end())
        panel->SetActive(false);
    if (!finishers.empty()) moveToGold(finishers.front());
    for (size_t i = 1; i < finishers.size(); ++i)
      if (GameObject* later = scenes.Find(finishers[i])) later->SetActive(false);
  }

  if (!vsComputer) return;
  const auto& teams = *GameVariables::GetCurrentTeams();
  if (teams.empty()) return;
  if (std::find(finishers.begin(), finishers.end(), teams.front()) != finishers.end())
    engine.scheduler().Start(gameObject(), InAppReview::RequestInAppReview());
}

void VictoryController::ReplayGame() {
  AdmobAdManager::instance()->ShowInterstitialAd();
  TransitionManager::instance()->LoadNextScene("GamePlay");
}

void VictoryController::ReturnHome() {
  VictorySoundController::StopAudio();
  AdmobAdManager::instance()->ShowInterstitialAd();
  TransitionManager::instance()->LoadNextScene("HomeScreen");
}
