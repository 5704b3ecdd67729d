// The game's authored content and its bindings.
#include "content/Content.h"

#include "content/GamePlayScene.h"
#include "content/GameSelectionScene.h"
#include "content/GameSpeedRow.h"
#include "content/HomeScreenScene.h"
#include "content/OnlineScene.h"
#include "content/PuffEffect.h"
#include "content/ReviewCardScene.h"
#include "content/SoundClips.h"
#include "content/Sprites.h"
#include "dice/DiceController.h"
#include "match/GameVariables.h"
#include "motion/LandingMark.h"
#include "motion/PlayerScript.h"
#include "screens/BackController.h"
#include "screens/CameraSizeHandler.h"
#include "screens/MatchMenu.h"
#include "screens/TransitionManager.h"
#include "screens/VictoryController.h"
#include "sound/UISoundController.h"
#include "sound/VictorySoundController.h"

namespace content {

namespace {

// Makes a handler that calls one fixed method on the component it is given. The method is a
// template argument, so the lambda captures nothing, and it must take no parameters and return
// void; the binding's text is dropped.
template <class T, void (T::*Method)()>
platform::HandlerRegistry::Handler On() {
  return [](platform::Component* self, const std::string&) {
    // The cast gives null both for a null component and for one of another type, so a binding on
    // the wrong object does nothing and reports nothing.
    if (auto* t = dynamic_cast<T*>(self)) (t->*Method)();
  };
}

// The match menu's entry points, called by the match object's name: they reach the menu on
// the match object.
template <void (MatchMenu::*Method)()>
platform::HandlerRegistry::Handler OnMenu() {
  // A cast as in On would fail here when the component is the GameVariables beside the menu, so
  // the handler goes through the owning object; AddGameManager puts both components on
  // "GameManager".
  return [](platform::Component* self, const std::string&) {
    // The component is tested first because gameObject() is called through it; an object without a
    // MatchMenu is passed over as well.
    if (auto* menu = self ? self->gameObject().GetComponent<MatchMenu>() : nullptr)
      (menu->*Method)();
  };
}

// The content's entry points and sprite kinds, built on first use (which the language makes
// safe across threads) and never changed after: every engine of the process shares them.
const platform::HandlerRegistry& SharedHandlers() {
  // Filled as a local and then returned, so the shared registry is const from the moment callers
  // can see it; entries have to be added in RegisterHandlers.
  static const platform::HandlerRegistry shared = [] {
    platform::HandlerRegistry h;
    RegisterHandlers(h);
    return h;
  }();
  return shared;
}

const platform::SpriteKinds& SharedSpriteKinds() {
  static const platform::SpriteKinds shared = [] {
    platform::SpriteKinds kinds;
    RegisterSpriteKinds(kinds);
    return kinds;
  }();
  return shared;
}

}  // namespace

// Each name must match, letter for letter, the string a scene or animation binds, such as
// "DiceController.DiceClicked" on the dice's tap area. The part before the dot need not be the
// class that does the work.
void RegisterHandlers(platform::HandlerRegistry& h) {
  RegisterHomeScreenHandlers(h);
  RegisterGameSelectionHandlers(h);
  RegisterOnlineHandlers(h);
  RegisterReviewCardHandlers(h);
  RegisterGameSpeedHandlers(h);
  h.Register("DiceController.DiceClicked", On<DiceController, &DiceController::DiceClicked>());
  h.Register("DiceController.SetDice", On<DiceController, &DiceController::SetDice>());
  h.Register("GameVariables.CallTurnAnimation",
             On<GameVariables, &GameVariables::CallTurnAnimation>());
  // Written out because onPlayerClicked takes an object, which On cannot supply; the piece passes
  // its own.
  h.Register("PlayerScript.onPlayerClicked", [](platform::Component* self, const std::string&) {
    if (auto* script = dynamic_cast<PlayerScript*>(self))
      script->onPlayerClicked(&script->gameObject());
  });
  h.Register("PlayerScript.StartEnemyDieAnimation",
             On<PlayerScript, &PlayerScript::StartEnemyDieAnimation>());
  h.Register("PlayerScript.AfterKill", On<PlayerScript, &PlayerScript::AfterKill>());
  h.Register("PuffEffect.Finish", On<PuffEffect, &PuffEffect::Finish>());
  // These keep the GameVariables prefix that the scene's buttons use, though the methods belong to
  // MatchMenu.
  h.Register("GameVariables.onBackClick", OnMenu<&MatchMenu::onBackClick>());
  h.Register("GameVariables.onYesClick", OnMenu<&MatchMenu::onYesClick>());
  h.Register("GameVariables.onNoClick", OnMenu<&MatchMenu::onNoClick>());
  h.Register("GameVariables.settingClicked", OnMenu<&MatchMenu::settingClicked>());
  h.Register("GameVariables.cancelClicked", OnMenu<&MatchMenu::cancelClicked>());
  h.Register("GameVariables.SfxClicked", OnMenu<&MatchMenu::SfxClicked>());
  h.Register("GameVariables.MusicClicked", OnMenu<&MatchMenu::MusicClicked>());
  h.Register("GameVariables.RewardAdBtnClicked", OnMenu<&MatchMenu::RewardAdBtnClicked>());
  h.Register("GameVariables.CloseBtnClicked", OnMenu<&MatchMenu::CloseBtnClicked>());
  // The link comes from the binding's text, which OnMenu would drop, so this entry has its own
  // lambda and asks for a Text argument.
  h.Register(
      "GameVariables.OpenMoreAppLink",
      [](platform::Component* self, const std::string& url) {
        if (auto* menu = self ? self->gameObject().GetComponent<MatchMenu>() : nullptr)
          menu->OpenMoreAppLink(url);
      },
      false, platform::HandlerArg::Text);
  h.Register("MatchMenu.HowToPlayClicked", OnMenu<&MatchMenu::HowToPlayClicked>());
  h.Register("MatchMenu.HowToPlayClosed", OnMenu<&MatchMenu::HowToPlayClosed>());
  h.Register("BackController.BackFromGamePlay",
             On<BackController, &BackController::BackFromGamePlay>());
  h.Register("VictoryController.ReplayGame",
             On<VictoryController, &VictoryController::ReplayGame>());
  h.Register("VictoryController.ReturnHome",
             On<VictoryController, &VictoryController::ReturnHome>());
  h.Register("CameraSizeHandler.Fit", On<CameraSizeHandler, &CameraSizeHandler::Fit>());
  h.Register("LandingMark.Follow", On<LandingMark, &LandingMark::Follow>());
  h.Register("TransitionManager.TransitionComplete",
             On<TransitionManager, &TransitionManager::TransitionComplete>());
  h.Register("TransitionManager.OpenTransition",
             On<TransitionManager, &TransitionManager::OpenTransition>());
  // Class-wide: they play on the live click and jingle players, whichever object calls.
  h.Register(
      "UISoundController.ButtonSound",
      [](platform::Component*, const std::string&) { UISoundController::ButtonSound(); }, true);
  h.Register(
      "VictorySoundController.StopAudio",
      [](platform::Component*, const std::string&) { VictorySoundController::StopAudio(); }, true);
}

void RegisterContent(platform::Engine& engine) {
  RegisterSoundClips(engine.audio());
  // Assignment replaces the engine's whole set of kinds, so kinds meant for one engine alone would
  // have to be added after this.
  engine.sprites() = SharedSpriteKinds();
  engine.handlers().RegisterAll(SharedHandlers());
  engine.scenes().RegisterScene(kGamePlayScene, BuildGamePlayScene);
  RegisterHomeScreenScene(engine);
  RegisterGameSelectionScene(engine);
  RegisterOnlineScene(engine);
  // One template per colour, keyed by the lower-case name: "Red" becomes "Puff_effect_red".
  RegisterPuffTemplates(engine.scenes());
  ConnectReviewCard(engine);
  // Every match start clears the back flag of the menus.
  platform::EngineScope scope(engine);
  // Listen is given no engine, so the scope above has to be in place first to say which one this
  // listener belongs to.
  MatchEvents::Listen<&MatchEvents::Resetting>(BackController::FlagReset());
}

}  // namespace content
