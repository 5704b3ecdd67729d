// The "HomeScreen" scene: its layout, panels and buttons, and the entry points they call.
#include "content/HomeScreenScene.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "content/GameSpeedRow.h"
#include "content/HowToPlayScene.h"
#include "content/MenuLayout.h"
#include "content/Palette.h"
#include "content/ReviewCardScene.h"
#include "content/SceneParts.h"
#include "content/SoundObjects.h"
#include "content/StatisticsScene.h"
#include "content/TransitionOverlay.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "screens/HomeScreen.h"
#include "sound/UISoundController.h"

namespace content {

using platform::GameObject;
using platform::HandlerArg;
using platform::HandlerRegistry;
using platform::SceneManager;
using platform::Vec2;

namespace {

// The portrait frame is 16 x 25 world units round the origin; below y = -10 lies the
// banner advert's strip, which the menu leaves free.
constexpr const char* kMoreGamesUrl = "https://example.com/more-games";

// A modal panel of the menu, in the middle of the screen.
GameObject& MenuPanel(SceneManager& s, std::string name, Vec2 size) {
  return Panel(s, std::move(name), {0, 0}, size);
}

// Words straight on the screen's dark background, in a light colour.
void ScreenWords(SceneManager& s, std::string name, Vec2 at, std::string text, float height) {
  Place(s, std::move(name), at)
      .AddComponent<platform::Text>(std::move(text), height, kBoardWhite, kScreenOrder);
}

GameObject& ScreenButton(SceneManager& s, std::string name, Vec2 at, Vec2 size, std::string sprite,
                         std::string handler, std::string label, std::string arg = {}) {
  return ButtonObject(s, std::move(name), at, size, std::move(sprite), std::move(handler), nullptr,
                      std::move(label), std::move(arg), kScreenOrder);
}

void BuildHomeScreenScene(SceneManager& s) {
  AddProcessWideObjects(s);
  // Before the screen, so that its start can stop the music that the player's start began.
  AddMusic(s);

  ScreenWords(s, "Title", {0, 9.5f}, "Race Home", 1.9f);
  ScreenButton(s, "SettingsButton", {6.3f, 11.3f}, {2.0f, 2.0f}, "settings",
               "HomeScreen.settingClicked", {});
  ScreenButton(s, "PlayButton", {0, 6.8f}, {10, 2.6f}, "button", "HomeScreen.PlayClicked", "Play");
  ScreenButton(s, "PlayOnlineButton", {0, 4.2f}, {10, 2.0f}, "button",
               "HomeScreen.PlayOnlineClicked", "Play online");
  // Shown by the screen only while a saved match can be continued.
  GameObject& continueButton = ScreenButton(s, "ContinueButton", {0, 2.0f}, {10, 2.0f}, "button",
                                            "HomeScreen.ContinueClicked", "Continue");
  ScreenWords(s, "QuickStartTitle", {0, 0.1f}, "Quick start", 0.9f);
  ScreenButton(s, "QuickVsComputerButton", {0, -1.5f}, {10, 2.0f}, "button",
               "HomeScreen.ModeSelected", "Quick vs Computer", "true");
  ScreenButton(s, "QuickLocalButton", {0, -3.7f}, {10, 2.0f}, "button", "HomeScreen.ModeSelected",
               "Quick Local", "false");
  // Rows of two, 2 units tall: a finger's 44 CSS px on a 360-wide phone.
  ScreenButton(s, "RateButton", {-3.8f, -6.55f}, {7, 2.0f}, "button", "HomeScreen.RateUsClicked",
               "Rate us");
  ScreenButton(s, "MoreGamesButton", {3.8f, -6.55f}, {7, 2.0f}, "button",
               "HomeScreen.OpenMoreAppLink", "More games", kMoreGamesUrl);
  ScreenButton(s, "HowToPlayButton", {-3.8f, -8.75f}, {7, 2.0f}, "button",
               "HomeScreen.HowToPlayClicked", "How to play");
  ScreenButton(s, "StatisticsButton", {3.8f, -8.75f}, {7, 2.0f}, "button",
               "HomeScreen.StatisticsClicked", "Statistics");
  GameObject& linkNote = Place(s, "LinkNote", {0, -5.1f});
  linkNote.AddComponent<platform::Text>("Could not open the link.", 0.62f, kBoardWhite,
                                        kScreenOrder);

  GameObject& selection = MenuPanel(s, "PlayerSelection", {12, 11});
  Label(s, "SelectionTitle", {0, 4.1f}, "How many colours?", 0.9f, &selection);
  for (int count = 2; count <= 4; ++count) {
    const std::string n = std::to_string(count);
    ButtonObject(s, "Colours" + n + "Button", {0, 6.6f - 2.2f * static_cast<float>(count)},
                 {7, 2.0f}, "button", "HomeScreen.NoOfPlayerSelected", &selection, n + " Colours",
                 n);
  }
  ButtonObject(s, "CloseSelectionButton", {0, -4.3f}, {4.4f, 2.0f}, "button",
               "HomeScreen.closeSelectionClicked", &selection, "Close");

  GameObject& settings = MenuPanel(s, "SettingPanel", {11, 8});
  Label(s, "SettingsTitle", {0, 2.8f}, "Settings", 0.9f, &settings);
  GameObject& sfxToggle = ButtonObject(s, "SfxToggle", {-2.5f, 0.3f}, {2.6f, 2.6f}, "sfx_on",
                                       "HomeScreen.SfxClicked", &settings);
  GameObject& musicToggle = ButtonObject(s, "MusicToggle", {2.5f, 0.3f}, {2.6f, 2.6f}, "music_on",
                                         "HomeScreen.MusicClicked", &settings);
  ButtonObject(s, "CancelButton", {0, -2.7f}, {3.6f, 2.0f}, "button", "HomeScreen.cancelClicked",
               &settings, "Close");
  AddGameSpeedRow(s, settings);

  GameObject& exitPopUp = MenuPanel(s, "ExitPopUp", {11, 6});
  Label(s, "ExitQuestion", {0, 1.3f}, "Quit the game?", 0.8f, &exitPopUp);
  ButtonObject(s, "YesButton", {-2.5f, -1.3f}, {3.6f, 2.0f}, "button", "HomeScreen.onYesClick",
               &exitPopUp, "Yes");
  ButtonObject(s, "NoButton", {2.5f, -1.3f}, {3.6f, 2.0f}, "button", "HomeScreen.onNoClick",
               &exitPopUp, "No");

  GameObject& howToPlay = AddHowToPlay(s, "HomeScreen.closeHowToPlayClicked");
  GameObject& statistics = AddStatistics(s);
  AddReviewCard(s);

  for (GameObject* panel : {&selection, &settings, &exitPopUp}) panel->SetActive(false);

  auto& home = Place(s, "HomeScreen", {}).AddComponent<HomeScreen>();
  home.ExitPopUp = &exitPopUp;
  home.playerSelection = &selection;
  home.continueButton = &continueButton;
  home.howToPlay = &howToPlay;
  home.statistics = &statistics;
  home.linkNote = &linkNote;
  home.Sfx = sfxToggle.GetComponent<platform::Image>();
  home.Music = musicToggle.GetComponent<platform::Image>();
  home.SfxOn = "sfx_on";
  home.SfxOff = "sfx_off";
  home.MusicOn = "music_on";
  home.MusicOff = "music_off";

  // Sideways: the title and the main buttons on the left, the rest on the right (MenuLayout).
  ArrangeMenu(s, AddTransitionOverlay(s, kSceneFrame),
              {{"SettingsButton", {12.8f, 5.8f}},
               {"Title", {-7, 4.6f}},
               {"PlayButton", {-7, 1.4f}},
               {"PlayOnlineButton", {-7, -1.3f}},
               {"ContinueButton", {-7, -3.7f}},
               {"LinkNote", {-7, -5.6f}},
               {"QuickStartTitle", {6, 5.6f}},
               {"QuickVsComputerButton", {6, 3.6f}},
               {"QuickLocalButton", {6, 1.2f}},
               {"RateButton", {2.2f, -1.6f}},
               {"MoreGamesButton", {9.8f, -1.6f}},
               {"HowToPlayButton", {2.2f, -4.2f}},
               {"StatisticsButton", {9.8f, -4.2f}}},
              {"PlayerSelection", "SettingPanel", "ExitPopUp", "HowToPlayPanel", "StatisticsPanel",
               "ReviewCard"});
}

// Runs `fn` on the home screen a call reaches, with the call's argument.
template <class Fn>
HandlerRegistry::Handler OnHome(Fn fn) {
  return [fn](platform::Component* self, const std::string& arg) {
    if (auto* home = dynamic_cast<HomeScreen*>(self)) fn(*home, arg);
  };
}

template <void (HomeScreen::*Method)()>
HandlerRegistry::Handler OnHome() {
  return OnHome([](HomeScreen& home, const std::string&) { (home.*Method)(); });
}

void SetShownByName(std::string_view name, bool shown) {
  if (GameObject* o = platform::Engine::Current().scenes().Find(name)) o->SetActive(shown);
}

std::optional<bool> ReadBool(const std::string& arg) {
  if (arg == "true") return true;
  if (arg == "false") return false;
  return std::nullopt;
}

// The whole argument as a 32-bit whole number (a minus sign allowed), or nothing.
std::optional<int> ReadInt(const std::string& arg) {
  int value = 0;
  const char* end = arg.data() + arg.size();
  const auto [stop, error] = std::from_chars(arg.data(), end, value);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

}  // namespace

void RegisterHomeScreenScene(platform::Engine& engine) {
  engine.scenes().RegisterScene(kHomeScreenScene, BuildHomeScreenScene);
}

void RegisterHomeScreenHandlers(HandlerRegistry& h) {
  h.Register("HomeScreen.SfxClicked", OnHome<&HomeScreen::SfxClicked>());
  h.Register("HomeScreen.MusicClicked", OnHome<&HomeScreen::MusicClicked>());
  h.Register("HomeScreen.onYesClick", OnHome<&HomeScreen::onYesClick>());
  h.Register("HomeScreen.onNoClick", OnHome<&HomeScreen::onNoClick>());
  h.Register("HomeScreen.SetUpPlayers", OnHome<&HomeScreen::SetUpPlayers>());
  h.Register("HomeScreen.PlayClicked", OnHome<&HomeScreen::PlayClicked>());
  h.Register("HomeScreen.PlayOnlineClicked", OnHome<&HomeScreen::PlayOnlineClicked>());
  h.Register("HomeScreen.ContinueClicked", OnHome<&HomeScreen::ContinueClicked>());
  h.Register("HomeScreen.RateUsClicked", OnHome<&HomeScreen::RateUsClicked>());
  h.Register("HomeScreen.HowToPlayClicked", OnHome<&HomeScreen::HowToPlayClicked>());
  h.Register("HomeScreen.closeHowToPlayClicked", OnHome<&HomeScreen::closeHowToPlayClicked>());
  h.Register("HomeScreen.StatisticsClicked", OnHome<&HomeScreen::StatisticsClicked>());
  h.Register("HomeScreen.closeStatisticsClicked", OnHome<&HomeScreen::closeStatisticsClicked>());
  // An argument that is not of the entry point's kind calls nothing.
  h.Register("HomeScreen.ModeSelected", OnHome([](HomeScreen& home, const std::string& arg) {
               if (const std::optional<bool> vsComp = ReadBool(arg)) home.ModeSelected(*vsComp);
             }),
             false, HandlerArg::Bool);
  h.Register("HomeScreen.NoOfPlayerSelected", OnHome([](HomeScreen& home, const std::string& arg) {
               if (const std::optional<int> count = ReadInt(arg)) home.NoOfPlayerSelected(*count);
             }),
             false, HandlerArg::Int);
  h.Register("HomeScreen.OpenMoreAppLink",
             OnHome([](HomeScreen& home, const std::string& arg) { home.OpenMoreAppLink(arg); }),
             false, HandlerArg::Text);

  // The panels' opening and closing is authored here, not in the screen, whose handlers only
  // click: the settings button clicks and then shows "SettingPanel", its close button clicks
  // and then hides it, and the count panel's close button clicks, like every menu button,
  // and hides "PlayerSelection".
  h.Register("HomeScreen.settingClicked", OnHome([](HomeScreen& home, const std::string&) {
               home.settingClicked();
               SetShownByName("SettingPanel", true);
             }));
  h.Register("HomeScreen.cancelClicked", OnHome([](HomeScreen& home, const std::string&) {
               home.cancelClicked();
               SetShownByName("SettingPanel", false);
             }));
  h.Register("HomeScreen.closeSelectionClicked", OnHome([](HomeScreen&, const std::string&) {
               UISoundController::ButtonSound();
               SetShownByName("PlayerSelection", false);
             }));
}

}  // namespace content
