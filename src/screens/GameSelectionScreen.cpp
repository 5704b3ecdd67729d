// The game selection screen: the local and versus-computer sub-panels, the computer's level,
// the back key, and the game-type buttons that write the match options and open the match.
#include <string>

#include "match/GameSelection.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "screens/MenuChoices.h"
#include "screens/SeatNamesPanel.h"
#include "screens/TransitionManager.h"
#include "services/FirebaseAnalyticsHandler.h"
#include "sound/UISoundController.h"

using platform::Engine;
using platform::GameObject;

void GameSelection::Awake() { Engine::Current().system().SetKeepAwake(true); }

void GameSelection::Start() {
  vsComp->SetActive(false);
  local->SetActive(false);
  playerPanel->SetActive(false);
  activeObject = nullptr;
  MarkLevel();
}

void GameSelection::LevelClicked(const std::string& level) {
  if (!menu_choices::StoreLevel(level)) return;
  UISoundController::ButtonSound();
  MarkLevel();
}

// The chosen level's button is lit gold, the others are drawn plain.
void GameSelection::MarkLevel() { menu_choices::MarkLevel(levelButtons); }

void GameSelection::OnBackKey() {
  // The names panel, opened over a sub-panel, closes first.
  if (SeatNamesPanel::CloseIfOpen()) return;
  if (activeObject && activeObject->activeInHierarchy()) {
    CloseSubPanel();
    return;
  }
  Engine::Current().scenes().LoadScene("HomeScreen");
}

void GameSelection::localClicked() { OpenSubPanel(local, vsComp); }

void GameSelection::vsCompClicked() { OpenSubPanel(vsComp, local); }

void GameSelection::backClicked() { CloseSubPanel(); }

void GameSelection::OpenSubPanel(GameObject* panel, GameObject* other) {
  panel->SetActive(true);
  other->SetActive(false);
  playerPanel->SetActive(true);
  activeObject = panel;
}

void GameSelection::CloseSubPanel() {
  if (activeObject) activeObject->SetActive(false);
  playerPanel->SetActive(false);
  activeObject = nullptr;
}

void GameSelection::BackFromGameSelection() {
  UISoundController::ButtonSound();
  Engine::Current().scenes().LoadScene("HomeScreen");
}

// The classic game keeps the computer colours as they are, and neither clicks nor reports.
void GameSelection::TwoPlayerAIGame() {
  ApplyGameType(GameType::Classic());
  OpenMatch();
}

void GameSelection::QuickAI2pGame() { StartQuickGame(*GameType::Quick(true, 2)); }
void GameSelection::QuickAI3pGame() { StartQuickGame(*GameType::Quick(true, 3)); }
void GameSelection::QuickAIGame() { StartQuickGame(*GameType::Quick(true, 4)); }
void GameSelection::Quick2PGame() { StartQuickGame(*GameType::Quick(false, 2)); }
void GameSelection::Quick3PGame() { StartQuickGame(*GameType::Quick(false, 3)); }
void GameSelection::Quick4PGame() { StartQuickGame(*GameType::Quick(false, 4)); }

void GameSelection::OpenMoreAppLink(std::string url) {
  // The platform opens plain https addresses only and logs anything else.
  Engine::Current().system().OpenUrl(url);
}

void GameSelection::StartQuickGame(const GameType& type) {
  ApplyGameType(type);
  UISoundController::ButtonSound();
  FirebaseAnalyticsHandler::instance()->LogMatchEvent("GameStarted", type.reportedColours,
                                                      isComputer());
  OpenMatch();
}

void GameSelection::OpenMatch() {
  TransitionManager::instance()->LoadNextScene("GamePlay");
  TransitionManager::instance()->showTransition = true;
}
