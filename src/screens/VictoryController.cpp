// The victory panel's opening and its two buttons.
#include "screens/VictoryController.h"

#include <algorithm>
#include <vector>

#include "match/GameSelection.h"
#include "match/GameVariables.h"
#include "match/SeatNames.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "screens/TransitionManager.h"
#include "services/AdmobAdManager.h"
#include "services/FirebaseAnalyticsHandler.h"
#include "services/InAppReview.h"
#include "sound/VictorySoundController.h"
#include "turn/GameController.h"

using platform::Engine;
using platform::GameObject;

// Lays out the end of a match from the results held by GameController, GameVariables and
// GameSelection. Start logs the match, hides the panels of the colours that did not win, moves the
// winner's to the gold place and calls ShowStandings, which writes the rows from the list
// FinishingOrder builds. ColourCount decides where the winner comes from: the winning team when it
// gives 2, otherwise the first of the quick winners. The button handlers request an interstitial
// and then the next scene from the TransitionManager.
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
    // A panel stays when its name contains the winner's. An empty winner is found in any name, so
    // it would hide none of them.
    for (GameObject* panel : panels)
      if (panel->name().find(winner) == std::string::npos) panel->SetActive(false);
    moveToGold(winner);
  } else {
    // Hides the panels of colours that have not finished. Later finishers are hidden below, so
    // with A and then B finished only A's panel is left, on the gold place.
    for (GameObject* panel : panels)
      if (std::find(finishers.begin(), finishers.end(), panel->name()) == finishers.end())
        panel->SetActive(false);
    if (!finishers.empty()) moveToGold(finishers.front());
    for (size_t i = 1; i < finishers.size(); ++i)
      if (GameObject* later = scenes.Find(finishers[i])) later->SetActive(false);
  }
  ShowStandings(count == 2 ? GameController::GetWinningTeam()
                           : (finishers.empty() ? std::string() : finishers.front()));

  if (!vsComputer) return;
  const auto& teams = *GameVariables::GetCurrentTeams();
  if (teams.empty()) return;
  // The review is requested only when the first of the current teams is among the finishers; the
  // empty list has to be ruled out before front() is read.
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

std::string VictoryController::Ordinal(int place) {
  // Index 0 serves the places outside 1 to 3: 2 picks "nd", while 4 falls back to "th".
  static constexpr const char* kSuffixes[] = {"th", "st", "nd", "rd"};
  return std::to_string(place) + kSuffixes[place >= 1 && place <= 3 ? place : 0];
}

// Builds the order in stages: the winning team of a two-colour game, the quick winners, then the
// remaining teams ranked by progress. The listed check keeps a colour that turns up in more than
// one source from being entered twice.
std::vector<std::string> VictoryController::FinishingOrder() {
  std::vector<std::string> order;
  auto listed = [&order](const std::string& colour) {
    return std::find(order.begin(), order.end(), colour) != order.end();
  };
  if (ColourCount(GameSelection::game()) == 2 && !GameController::GetWinningTeam().empty())
    order.push_back(GameController::GetWinningTeam());
  for (const std::string& colour : *GameController::GetQuickWinners())
    if (!listed(colour)) order.push_back(colour);

  // The colours still in turn that have not finished, as far as they got.
  struct Progress {
    std::string colour;
    int home = 0, steps = 0;
  };
  std::vector<Progress> rest;
  for (const std::string& colour : *GameVariables::GetCurrentTeams())
    if (!listed(colour)) rest.push_back({colour});
  for (const Player* p : *GameVariables::GetAllPlayerObjects()) {
    auto it = std::find_if(rest.begin(), rest.end(),
                           [p](const Progress& r) { return r.colour == p->GetTeamName(); });
    // Pieces of colours already placed have no entry in rest and are passed over.
    if (it == rest.end()) continue;
    // A piece without a block counts as step 0 and adds nothing to its colour.
    const int step = p->GetPlayerBlock() ? p->GetPlayerBlockNumber() : 0;
    it->steps += step;
    // A piece on the last step counts as home, and its steps stay in the sum as well.
    if (step == GameController::TOTAL_MOVES()) ++it->home;
  }
  std::stable_sort(rest.begin(), rest.end(), [](const Progress& a, const Progress& b) {
    // Steps matter only between colours with equally many pieces home: two home beats one home,
    // however far the other pieces of the second colour have gone.
    return a.home != b.home ? a.home > b.home : a.steps > b.steps;
  });
  for (const Progress& r : rest) order.push_back(r.colour);
  return order;
}

namespace {

// A line of the finishing order: its name at most this tall.
constexpr float kNameHeight = 0.6f;

}  // namespace

void VictoryController::ShowStandings(const std::string& goldColour) {
  auto& scenes = Engine::Current().scenes();
  places_ = FinishingOrder();
  if (GameObject* winner = goldColour.empty() ? nullptr : scenes.Find(goldColour))
    if (auto* words = winner->GetComponent<platform::Text>())
      SeatNames::FitInto(*words, SeatNames::Name(goldColour), words->height(), 4.4f, 0.6f);
  // Goes by the authored rows, not by the colours: with four rows and three places the fourth is
  // hidden, and places beyond the last row are not shown.
  for (size_t i = 0; i < standings.size(); ++i) {
    const StandingRow& row = standings[i];
    const bool used = i < places_.size();
    if (row.row) row.row->SetActive(used);
    if (!used) continue;
    const std::string& colour = places_[i];
    // The chip takes the look of the colour's own panel.
    const GameObject* panel = scenes.Find(colour);
    const auto* look = panel ? panel->GetComponent<platform::Image>() : nullptr;
    if (row.chip && look) {
      row.chip->SetColor(look->color());
      row.chip->SetVariant(look->variant());
    }
    if (row.place) row.place->SetText(Ordinal(static_cast<int>(i) + 1));
    if (row.name) SeatNames::FitInto(*row.name, SeatNames::Name(colour), kNameHeight, 5.6f, 0.5f);
  }
  // Against the computer the title speaks to the person: their best place among the seats.
  if (!title || !GameSelection::isComputer()) return;
  const auto you = std::find_if(places_.begin(), places_.end(), SeatNames::IsYou);
  // With no seat that IsYou accepts, the title keeps the words it had.
  if (you == places_.end()) return;
  // The index counts from 0, so index 0 is place 1, "You won!", and index 2 gives "You came 3rd".
  const int place = static_cast<int>(you - places_.begin()) + 1;
  title->SetText(place == 1 ? "You won!" : "You came " + Ordinal(place));
}
