// The match's head-up menu, on the match scene's object beside the match itself: the pause
// pop-up (Resume, Leave, Choose another game, How to play), the settings panel with the two
// sound switches, and the buttons that only log. Its older buttons and scripts call it by the
// match object's name ("GameVariables.onBackClick"), How to play by its own
// ("MatchMenu.HowToPlayClicked").
#pragma once

#include <string>
#include <string_view>

#include "match/MatchEvents.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"

class MatchMenu : public platform::Component, public MatchEvents {
 public:
  std::string_view ClassName() const override { return "MatchMenu"; }

  // --- authored references of the match scene ---
  platform::GameObject* exitPopUp = nullptr;
  platform::GameObject* SettingPanel = nullptr;
  platform::GameObject* victoryScreen = nullptr;
  platform::GameObject* howToPlay = nullptr;  // How to play, opened from the pop-up
  platform::Image* Sfx = nullptr;
  platform::Image* Music = nullptr;
  std::string SfxOn, SfxOff, MusicOn, MusicOff;  // sprite names

  MatchMenu() { EnableBackKey(); }
  void Awake() override;
  void OnDestroy() override;
  // Every match start closes the exit pop-up and the settings panel, and shows the sound
  // switches as the stored preferences have them.
  void Opening() override;

  // The back key pauses behind the exit pop-up, or resumes from it; nothing once the
  // victory panel is up. It closes an open How to play (back to the pop-up) or review card
  // first.
  void OnBackKey() override;
  void onBackClick();
  // Leave: resumes the clock, asks for an interstitial and goes home; the saved match stays,
  // so the home screen offers Continue.
  void onYesClick();
  void onNoClick();
  void settingClicked();
  void cancelClicked();
  void SfxClicked();
  void MusicClicked();
  void RewardAdBtnClicked();
  void CloseBtnClicked();
  void OpenMoreAppLink(const std::string& url);
  // How to play takes the pop-up's place while the match stays paused; closing it brings the
  // pop-up back.
  void HowToPlayClicked();
  void HowToPlayClosed();
  // The settings panel's switches shown as the stored preferences have them, "SfxPref" stored
  // back as "On" or "Off", and the music muted as "MusicPref" says.
  void ShowSoundSwitches();
};
