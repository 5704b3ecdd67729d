// The home screen's opening, back key, sound toggles, pop-up, quick start, links, How to play
// and Statistics.
#include "screens/HomeScreen.h"

#include "match/GameSelection.h"
#include "match/MatchSave.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "screens/OnlineScreen.h"
#include "screens/StatisticsScreen.h"
#include "screens/TransitionManager.h"
#include "services/FirebaseAnalyticsHandler.h"
#include "services/InAppReview.h"
#include "services/ReviewCard.h"
#include "sound/SoundPreferences.h"
#include "sound/UISoundController.h"

using platform::Engine;
using platform::GameObject;

namespace {

// Runs the main menu from two stored sound switches and a handful of panels. Start hides the
// panels and brings the toggles and the music player in line with the preferences; later clicks
// flip a preference first and then redraw from it. The quick start gathers its mode and colour
// count in this screen's fields over two clicks, and SetUpPlayers passes them on to GameSelection.
// ContinueClicked fills the match options from a saved match instead. Both write the options
// before they ask for "GamePlay".
constexpr std::string_view kSfx = SoundPreferences::kSfx;
constexpr std::string_view kMusic = SoundPreferences::kMusic;

void ShowFace(platform::Image* toggle, const std::string& sprite) {
  if (toggle) toggle->SetSprite(sprite);
}

void SetShown(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

platform::AudioSource* HomeScreen::MusicPlayer() {
  GameObject* music = Engine::Current().scenes().Find("MusicGameObject");
  return music ? music->GetComponent<platform::AudioSource>() : nullptr;
}

void HomeScreen::Awake() { Engine::Current().system().SetKeepAwake(true); }

void HomeScreen::Start() {
  platform::Preferences& prefs = Engine::Current().prefs();
  SetShown(ExitPopUp, false);
  SetShown(playerSelection, false);
  SetShown(howToPlay, false);
  SetShown(statistics, false);
  SetShown(linkNote, false);
  SetShown(continueButton, MatchSave::Offer().has_value());

  if (!prefs.Has(kMusic)) {
    ShowFace(Music, MusicOn);
    prefs.Set(kMusic, "On");
    prefs.Save();
  }
  if (!prefs.Has(kSfx)) {
    ShowFace(Sfx, SfxOn);
    prefs.Set(kSfx, "On");
    prefs.Save();
  }

  // Any effects value but "On" is stored back as "Off".
  const bool sfxOn = SoundPreferences::Is(prefs, kSfx, "On");
  ShowFace(Sfx, sfxOn ? SfxOn : SfxOff);
  prefs.Set(kSfx, sfxOn ? "On" : "Off");
  prefs.Save();

  // Any music value but "Off" counts as on and is left as stored.
  platform::AudioSource* music = MusicPlayer();
  const bool musicOff = SoundPreferences::Is(prefs, kMusic, "Off");
  ShowFace(Music, musicOff ? MusicOff : MusicOn);
  SoundPreferences::ApplyMusic(prefs, music);
  prefs.Save();
  // A player that is off at opening is stopped as well as muted, so the track does not run on
  // silently. MusicClicked has no such step and leaves the player to ApplyMusic.
  if (musicOff && music) {
    music->SetMute(true);
    music->Stop();
  }
  // The load is handed to the scheduler with no delay instead of being made here, so Start
  // finishes before the scene is replaced.
  if (OnlineScreen::InvitationWaiting())
    Engine::Current().scheduler().After(gameObject(), 0,
                                        [] { Engine::Current().scenes().LoadScene("Online"); });
}

void HomeScreen::OnBackKey() {
  if (ReviewCard::Close()) return;
  // One press closes one thing: the first open panel in this order is hidden and the exit pop-up
  // is left alone. With both panels open, How to play goes first and Statistics needs a second
  // press.
  for (GameObject* panel : {howToPlay, statistics})
    if (panel && panel->activeSelf()) {
      panel->SetActive(false);
      return;
    }
  if (ExitPopUp) ExitPopUp->SetActive(!ExitPopUp->activeSelf());
}

void HomeScreen::settingClicked() { UISoundController::ButtonSound(); }

void HomeScreen::cancelClicked() { UISoundController::ButtonSound(); }

void HomeScreen::SfxClicked() {
  Engine& engine = Engine::Current();
  engine.log().Write("SfxClicked");
  SoundPreferences::Toggle(engine.prefs(), kSfx);
  // The face is read back from the preference after the flip, so it shows what was stored. Unlike
  // Start, a value other than "Off" shows the on face here.
  ShowFace(Sfx, SoundPreferences::Is(engine.prefs(), kSfx, "Off") ? SfxOff : SfxOn);
}

void HomeScreen::MusicClicked() {
  Engine& engine = Engine::Current();
  engine.log().Write("MusicClicked");
  SoundPreferences::Toggle(engine.prefs(), kMusic);
  ShowFace(Music, SoundPreferences::Is(engine.prefs(), kMusic, "Off") ? MusicOff : MusicOn);
  // This must follow the toggle, since the player is set from the preference as it now stands.
  SoundPreferences::ApplyMusic(engine.prefs(), MusicPlayer());
}

void HomeScreen::onYesClick() {
  UISoundController::ButtonSound();
  Engine::Current().system().Quit();
}

void HomeScreen::onNoClick() {
  UISoundController::ButtonSound();
  SetShown(ExitPopUp, false);
}

void HomeScreen::ModeSelected(bool vsComp) {
  // The mode is only remembered here; the match options stay untouched until a colour count is
  // chosen.
  isComputer = vsComp;
  UISoundController::ButtonSound();
  SetShown(playerSelection, true);
}

void HomeScreen::NoOfPlayerSelected(int NoOfPlayer) {
  noOfPlayer = NoOfPlayer;
  UISoundController::ButtonSound();
  SetUpPlayers();
}

void HomeScreen::SetUpPlayers() {
  Engine& engine = Engine::Current();
  // Quick yields null for a count that has no quick game, such as the initial 0; the options, the
  // report and the overlay are then skipped, and only the plain load below runs.
  if (const GameType* quick = GameType::Quick(isComputer, noOfPlayer)) {
    GameSelection::ApplyGameType(*quick);

    UISoundController::ButtonSound();
    // The mode reported is the one held by GameSelection, so it is read after ApplyGameType and
    // not taken from this screen's field of the same name.
    FirebaseAnalyticsHandler::instance()->LogMatchEvent("GameStarted", noOfPlayer,
                                                        GameSelection::isComputer());
    if (TransitionManager* transition = TransitionManager::instance()) {
      transition->showTransition = true;
      transition->LoadNextScene("GamePlay");
    }
  }
  // Loaded at once as well. While the overlay is closing, this load takes the place of the
  // request above: the match starts once, and the overlay opens on arrival. This screen is
  // gone afterwards, so nothing may follow.
  engine.scenes().LoadScene("GamePlay");
}

void HomeScreen::ContinueClicked() {
  UISoundController::ButtonSound();
  // The saved match is looked up again, because the button was shown on the strength of the answer
  // Start got, which may no longer hold.
  std::optional<SavedMatch> saved = MatchSave::Offer();
  if (!saved) {
    SetShown(continueButton, false);
    return;
  }
  GameSelection::SetGameType(saved->game);
  GameSelection::isComputer() = saved->isComputer;
  GameSelection::SetAiColor(saved->aiColor);
  GameSelection::aiLevels() = saved->aiLevels;
  // This comes last because it moves the saved match away: the options above are read from
  // `saved`, which must not be used afterwards. It also has to be in place before the scene
  // change, as the match start picks it up from there.
  MatchSave::pending() = std::move(saved);
  if (TransitionManager* transition = TransitionManager::instance()) {
    transition->showTransition = true;
    transition->LoadNextScene("GamePlay");
  } else {
    // With no transition manager around, the scene is loaded directly, so Continue still works
    // without the overlay.
    Engine::Current().scenes().LoadScene("GamePlay");
  }
}

void HomeScreen::PlayClicked() {
  UISoundController::ButtonSound();
  Engine::Current().scenes().LoadScene("GameSelection");
}

void HomeScreen::PlayOnlineClicked() {
  UISoundController::ButtonSound();
  Engine::Current().scenes().LoadScene("Online");
}

void HomeScreen::RateUsClicked() {
  Engine::Current().scheduler().Start(gameObject(), InAppReview::RequestInAppReview());
}

void HomeScreen::OpenMoreAppLink(std::string url) {
  // The note follows the latest attempt: a link that fails to open shows it, and a later one that
  // opens hides it again.
  SetShown(linkNote, !Engine::Current().system().OpenUrl(url));
}

void HomeScreen::HowToPlayClicked() {
  UISoundController::ButtonSound();
  SetShown(howToPlay, true);
}

void HomeScreen::closeHowToPlayClicked() {
  UISoundController::ButtonSound();
  SetShown(howToPlay, false);
}

void HomeScreen::StatisticsClicked() {
  UISoundController::ButtonSound();
  Engine& engine = Engine::Current();
  // The figures are filled in before the panel is shown, and anew on each click, so it appears
  // with the values stored at that moment.
  StatisticsScreen::Fill(engine.scenes(), engine.prefs());
  SetShown(statistics, true);
}

void HomeScreen::closeStatisticsClicked() {
  UISoundController::ButtonSound();
  SetShown(statistics, false);
}
