// The home screen, the game's main menu: the entry points its buttons call (play, the quick
// start, the sound toggles, the exit pop-up, rating and other apps) and the toggles' set-up
// from the stored sound switches when the screen opens.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"

namespace platform {
class AudioSource;
}

class HomeScreen : public platform::Component {
 public:
  HomeScreen() { EnableBackKey(); }
  std::string_view ClassName() const override { return "HomeScreen"; }

  // Authored references of the home scene, and the quick start's two selections.
  platform::GameObject* ExitPopUp = nullptr;
  platform::GameObject* playerSelection = nullptr;
  bool isComputer = false;  // the quick start's mode: true plays against the computer
  platform::Image* Sfx = nullptr;
  platform::Image* Music = nullptr;
  std::string SfxOn, SfxOff;      // sprite names of the effects toggle's faces
  std::string MusicOn, MusicOff;  // sprite names of the music toggle's faces
  int32_t noOfPlayer = 0;         // the quick start's colour count
  // Shown only while a saved match can be continued.
  platform::GameObject* continueButton = nullptr;
  platform::GameObject* howToPlay = nullptr;   // the How to play panel
  platform::GameObject* statistics = nullptr;  // the Statistics panel
  platform::GameObject* linkNote = nullptr;    // the line saying a link could not be opened

  // Keeps the device's screen awake.
  void Awake() override;
  // Hides the pop-ups, shows Continue when a saved match can be continued, and sets the toggles and
  // the music player from the stored switches, writing absent ones as "On". When the game's
  // address named a room to join, the online screen opens at the next frame.
  void Start() override;
  // The back key closes the review card, How to play or Statistics when one is open, and
  // otherwise shows the exit pop-up when hidden and hides it when shown.
  void OnBackKey() override;

  // The settings panel's buttons only click: the content opens and closes the panel.
  void settingClicked();
  void cancelClicked();
  // Click (while effects are on), then flip "SfxPref" and save.
  void SfxClicked();
  // Click, then flip "MusicPref", save, and mute or unmute the music without restarting it.
  void MusicClicked();
  void onYesClick();
  void onNoClick();

  // The quick start: the mode, then the colour count, which starts the match.
  void ModeSelected(bool vsComp);
  void NoOfPlayerSelected(int NoOfPlayer);
  // Writes the match options of the chosen quick game and opens "GamePlay". Counts other
  // than 2, 3 and 4 write nothing and open it with the options left from before.
  void SetUpPlayers();

  // Click, then the saved match's options and "GamePlay" through the overlay, where the
  // match start puts the saved match back. Hides Continue when the match can no longer be
  // continued.
  void ContinueClicked();
  // Opens "GameSelection" at once, without the overlay.
  void PlayClicked();
  // Click, then the online screen at once.
  void PlayOnlineClicked();
  // Runs the store review prompt as a routine of this screen's object.
  void RateUsClicked();
  // Opens another app's page; only plain https addresses are opened. When it cannot be
  // opened, one line says so.
  void OpenMoreAppLink(std::string url);
  // Click, then the panel shown (Statistics with the stored figures) or hidden.
  void HowToPlayClicked();
  void closeHowToPlayClicked();
  void StatisticsClicked();
  void closeStatisticsClicked();

 private:
  // The first audio player of "MusicGameObject", or nullptr.
  static platform::AudioSource* MusicPlayer();
};
