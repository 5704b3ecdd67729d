// The match's head-up menu: the pause pop-up that stops the match, the settings panel with the
// two sound toggles, and the buttons that only log.
#include "screens/MatchMenu.h"

#include "match/MatchSave.h"
#include "match/RemoteSeats.h"
#include "online/OnlineClient.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "screens/TransitionManager.h"
#include "services/AdmobAdManager.h"
#include "services/ReviewCard.h"
#include "sound/SoundPreferences.h"
#include "sound/UISoundController.h"

using platform::Engine;

namespace {

// Tests activeInHierarchy, so a panel switched on under a hidden parent counts as not shown, and
// so does a reference that is null.
bool Shown(const platform::GameObject* o) { return o && o->activeInHierarchy(); }

// A null reference is passed over, so the callers below can name any panel without a check of
// their own.
void SetShown(platform::GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

// Stops the game clock behind the exit pop-up. The pop-up takes the settings panel's place:
// two panels shown at once would be drawn through each other.
void Pause(platform::GameObject* exitPopUp, platform::GameObject* settingPanel) {
  // The clock stays at 0 until the back key closes the pop-up, onNoClick or onYesClick sets it to
  // 1 again; hiding the pop-up alone does not resume the match.
  Engine::Current().time().SetTimeScale(0);
  SetShown(settingPanel, false);
  SetShown(exitPopUp, true);
}

// Looks the player up by name at each call, so no pointer is held from one call to the next. The
// result is null when the scene has no such object.
platform::AudioSource* MusicPlayer() {
  platform::GameObject* music = Engine::Current().scenes().Find("MusicGameObject");
  return music ? music->GetComponent<platform::AudioSource>() : nullptr;
}

}  // namespace

// One press undoes one layer, the topmost first. With How to play open, the first press brings the
// pop-up back, the second resumes the match and a third pauses it again.
void MatchMenu::OnBackKey() {
  Engine& engine = Engine::Current();
  // A press that closed the review card ends here, so it does not also pause or resume the match.
  if (ReviewCard::Close()) return;
  if (Shown(howToPlay)) {
    SetShown(howToPlay, false);
    // The clock is left at 0 on this path, because the pop-up that returns is itself a paused
    // state.
    SetShown(exitPopUp, true);
  } else if (Shown(exitPopUp)) {
    engine.time().SetTimeScale(1);
    SetShown(exitPopUp, false);
  } else if (!Shown(victoryScreen)) {
    Pause(exitPopUp, SettingPanel);
  }
}

// Unlike the back key this does not toggle: with the pop-up already open, a further call leaves
// the match paused.
void MatchMenu::onBackClick() {
  UISoundController::ButtonSound();
  Pause(exitPopUp, SettingPanel);
}

void MatchMenu::onYesClick() {
  UISoundController::ButtonSound();
  MatchSave::Keep();
  // An online match goes on without us: the computer takes our seat.
  if (RemoteSeats::following()) online::OnlineClient::Get().LeaveRoom();
  // The time scale belongs to the engine and not to this menu, so the pause is lifted here before
  // the home screen is loaded.
  Engine::Current().time().SetTimeScale(1);
  AdmobAdManager::instance()->ShowInterstitialAd();
  TransitionManager::instance()->LoadNextScene("HomeScreen");
}

// Undoes the pause but not the whole of Pause: a settings panel that Pause hid stays hidden.
void MatchMenu::onNoClick() {
  UISoundController::ButtonSound();
  Engine::Current().time().SetTimeScale(1);
  SetShown(exitPopUp, false);
}

// The clock is not touched, so a running match runs on behind this panel, unlike behind the exit
// pop-up. That is why cancelClicked has nothing to resume.
void MatchMenu::settingClicked() {
  UISoundController::ButtonSound();
  SetShown(SettingPanel, true);
}

void MatchMenu::cancelClicked() {
  UISoundController::ButtonSound();
  SetShown(SettingPanel, false);
}

void MatchMenu::SfxClicked() {
  Engine& engine = Engine::Current();
  engine.log().Write("SfxClicked");
  // The toggle comes before the sprite is chosen, because the sprite is read back from the
  // preference and must show the new value.
  SoundPreferences::Toggle(engine.prefs(), SoundPreferences::kSfx);
  if (Sfx)
    Sfx->SetSprite(SoundPreferences::Is(engine.prefs(), SoundPreferences::kSfx, "On") ? SfxOn
                                                                                      : SfxOff);
}

void MatchMenu::MusicClicked() {
  Engine& engine = Engine::Current();
  engine.log().Write("MusicClicked");
  SoundPreferences::Toggle(engine.prefs(), SoundPreferences::kMusic);
  const bool on = SoundPreferences::Is(engine.prefs(), SoundPreferences::kMusic, "On");
  if (Music) Music->SetSprite(on ? MusicOn : MusicOff);
  // Comes after the toggle, since ApplyMusic works from the preferences it is handed.
  SoundPreferences::ApplyMusic(engine.prefs(), MusicPlayer());
}

void MatchMenu::RewardAdBtnClicked() {
  Engine::Current().log().Write("Reward AdBtn Clicked");
  UISoundController::ButtonSound();
}

void MatchMenu::CloseBtnClicked() {
  Engine::Current().log().Write("CloseBtnClicked");
  UISoundController::ButtonSound();
}

void MatchMenu::OpenMoreAppLink(const std::string& url) { Engine::Current().system().OpenUrl(url); }

void MatchMenu::HowToPlayClicked() {
  UISoundController::ButtonSound();
  // Paused as behind the pop-up, however it was reached.
  Engine::Current().time().SetTimeScale(0);
  // Both panels are hidden because How to play may be opened over either of them.
  SetShown(SettingPanel, false);
  SetShown(exitPopUp, false);
  SetShown(howToPlay, true);
}

// Ends at the exit pop-up wherever How to play was opened from, with the clock still at 0; the
// player resumes or leaves from there.
void MatchMenu::HowToPlayClosed() {
  UISoundController::ButtonSound();
  SetShown(howToPlay, false);
  SetShown(exitPopUp, true);
}

void MatchMenu::Awake() { MatchEvents::Listen<&MatchEvents::Opening>(*this); }

// Pairs with the Listen in Awake, so that no later match start is delivered to a menu that is
// gone.
void MatchMenu::OnDestroy() { MatchEvents::StopListening(*this); }

void MatchMenu::Opening() {
  SetShown(exitPopUp, false);
  SetShown(howToPlay, false);
  SetShown(SettingPanel, false);
  ShowSoundSwitches();
  // An online match goes on without us, so leaving keeps nothing for later.
  platform::GameObject* note = Engine::Current().scenes().Find("LeaveNote");
  // The wording is settled once, as the match opens. A scene without the note, or a note without a
  // text, is left as it is.
  if (auto* text = note ? note->GetComponent<platform::Text>() : nullptr)
    text->SetText(RemoteSeats::following() ? "Leave gives your seat to the computer."
                                           : "Leave keeps this match for later.");
}

void MatchMenu::ShowSoundSwitches() {
  Engine& engine = Engine::Current();
  auto& prefs = engine.prefs();
  // Only the exact text "On" counts as on. A missing preference gives null, takes the other branch
  // and is stored as "Off", so the next call finds a definite value.
  if (const std::string* sfx = prefs.Find("SfxPref"); sfx && *sfx == "On") {
    if (Sfx) Sfx->SetSprite(SfxOn);
    prefs.Set("SfxPref", "On");
  } else {
    if (Sfx) Sfx->SetSprite(SfxOff);
    prefs.Set("SfxPref", "Off");
  }
  prefs.Save();

  SoundPreferences::ApplyMusic(prefs, MusicPlayer());
  // Music leans the other way from the effects: it shows as on unless the stored value is "Off".
  if (Music)
    Music->SetSprite(SoundPreferences::Is(prefs, SoundPreferences::kMusic, "Off") ? MusicOff
                                                                                  : MusicOn);
  prefs.Save();
}
