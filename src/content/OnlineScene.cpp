// The "Online" scene: the title, "Create a room" (the game, its colours, the computer's
// level), "Join a room" (the code and Join), the link's and the server's lines, the lobby in
// the screen's place while a room waits, and the entry points of online play.
#include "content/OnlineScene.h"

#include <charconv>
#include <optional>
#include <string>

#include "content/LevelRow.h"
#include "content/MenuLayout.h"
#include "content/OnlineMatchLayer.h"
#include "content/Palette.h"
#include "content/SceneParts.h"
#include "content/TransitionOverlay.h"
#include "platform/Graphics.h"
#include "platform/HandlerRegistry.h"
#include "screens/LobbyPanel.h"
#include "screens/OnlineScreen.h"

namespace content {

using platform::GameObject;
using platform::HandlerArg;
using platform::HandlerRegistry;
using platform::SceneManager;
using platform::Vec2;

namespace {

// The panels' width: two of them side by side fill a sideways screen.
constexpr float kPanelWidth = 13.6f;

GameObject& OnlineButton(SceneManager& s, std::string name, Vec2 at, Vec2 size, std::string handler,
                         GameObject* parent, std::string label, std::string arg = {}) {
  return Tagged(ButtonObject(s, std::move(name), at, size, "button", std::move(handler), parent,
                             std::move(label), std::move(arg)));
}

// "Create a room": the game, the quick game's colours (the classic game seats all four), the
// computer's level for the seats nobody takes, and Create.
GameObject& AddCreatePanel(SceneManager& s, GameObject& menu, OnlineScreen& screen) {
  GameObject& panel = Card(s, "CreatePanel", {0, 3.0f}, {kPanelWidth, 10.4f}, &menu);
  Label(s, "CreateHeading", {0, 4.4f}, "Create a room", 0.75f, &panel);
  screen.classicButton = &OnlineButton(s, "ClassicButton", {-3.3f, 2.6f}, {6.2f, 2.0f},
                                       "OnlineScreen.GameClicked", &panel, "Classic", "Classic");
  screen.quickButton = &OnlineButton(s, "QuickButton", {3.3f, 2.6f}, {6.2f, 2.0f},
                                     "OnlineScreen.GameClicked", &panel, "Quick", "Quick");
  // The rows' buttons line up with the level buttons under them.
  Label(s, "SeatsLabel", {-5.2f, 0.3f}, "Colours", 0.6f, &panel);
  const float columns[] = {-2.0f, 1.25f, 4.5f};
  for (size_t i = 0; i < screen.seatButtons.size(); ++i) {
    const std::string n = std::to_string(i + 2);
    screen.seatButtons[i] = &OnlineButton(s, "Seats" + n + "Button", {columns[i], 0.3f},
                                          {2.6f, 2.1f}, "OnlineScreen.SeatsClicked", &panel, n, n);
  }
  screen.classicSeats = &Tagged(Label(s, "ClassicSeats", {1.25f, 0.3f}, "All four", 0.6f, &panel));
  Label(s, "LevelLabel", {-5.2f, -2.0f}, "Level", 0.6f, &panel);
  screen.levelButtons = AddLevelButtons(s, panel, -3.3f, -2.0f, "OnlineScreen.LevelClicked");
  for (GameObject* level : screen.levelButtons) Tagged(*level);
  OnlineButton(s, "CreateButton", {0, -4.1f}, {6.0f, 2.0f}, "OnlineScreen.CreateClicked", &panel,
               "Create");
  return panel;
}

// "Join a room": the code, typed on a tap at it, and Join.
GameObject& AddJoinPanel(SceneManager& s, GameObject& menu, OnlineScreen& screen) {
  GameObject& panel = Card(s, "JoinPanel", {0, -5.2f}, {kPanelWidth, 5.0f}, &menu);
  Label(s, "JoinHeading", {0, 1.5f}, "Join a room", 0.75f, &panel);
  screen.code = OnlineButton(s, "CodeButton", {-1.9f, -0.8f}, {8.4f, 2.2f},
                             "OnlineScreen.CodeClicked", &panel, "Type the code")
                    .GetComponent<platform::Text>();
  screen.joinButton = &OnlineButton(s, "JoinButton", {4.4f, -0.8f}, {3.8f, 2.2f},
                                    "OnlineScreen.JoinClicked", &panel, "Join");
  return panel;
}

void BuildOnlineScene(SceneManager& s) {
  AddProcessWideObjects(s);
  ButtonObject(s, "BackButton", {-6.6f, 11.3f}, {2.0f, 2.0f}, "back", "OnlineScreen.BackClicked",
               nullptr);
  auto& screen = Place(s, "OnlineScreen", {}).AddComponent<OnlineScreen>();
  GameObject& menu = Place(s, "OnlineMenu", {});
  OnlineWords(s, "Title", {0, 9.3f}, "Play online", 1.3f, &menu);
  AddCreatePanel(s, menu, screen);
  AddJoinPanel(s, menu, screen);
  screen.menu = &menu;
  screen.lobby = &AddLobby(s);
  screen.linkLine =
      OnlineWords(s, "OnlineLinkLine", {0, -8.4f}, "", 0.55f).GetComponent<platform::Text>();
  screen.errorLine =
      OnlineWords(s, "OnlineErrorLine", {0, -9.3f}, "", 0.55f).GetComponent<platform::Text>();

  // Sideways: joining, the lines and the lobby's room on the left, creating and the lobby's
  // seats on the right (MenuLayout).
  ArrangeMenu(s, AddTransitionOverlay(s, kSceneFrame),
              {{"BackButton", {-12.8f, 5.8f}},
               {"Title", {-7.2f, 4.2f}},
               {"JoinPanel", {-7.2f, -0.6f}},
               {"CreatePanel", {7.0f, -1.0f}},
               {"OnlineLinkLine", {-7.2f, -4.2f}},
               {"OnlineErrorLine", {-7.2f, -5.2f}},
               {"LobbyCodeTitle", {-7.2f, 5.0f}},
               {"LobbyCode", {-7.2f, 3.6f}},
               {"LobbyLink", {-7.2f, 2.3f}},
               {"ReadyButton", {-10.6f, 0.2f}},
               {"StartButton", {-10.6f, 0.2f}},
               {"LeaveButton", {-3.8f, 0.2f}},
               {"LobbyHint", {-7.2f, -1.8f}},
               {"SeatsPanel", {7.0f, -1.0f}}},
              {});
}

// Runs `method` on the component of class T a call reaches.
template <class T, void (T::*Method)()>
HandlerRegistry::Handler On() {
  return [](platform::Component* self, const std::string&) {
    if (auto* t = dynamic_cast<T*>(self)) (t->*Method)();
  };
}

// The whole argument as a small whole number, or nothing.
std::optional<int> ReadCount(const std::string& arg) {
  int value = 0;
  const char* end = arg.data() + arg.size();
  const auto [stop, error] = std::from_chars(arg.data(), end, value);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

}  // namespace

GameObject& OnlineWords(SceneManager& s, std::string name, Vec2 at, std::string text, float height,
                        GameObject* parent) {
  GameObject& o = Place(s, std::move(name), at, parent, kOnlineTag);
  o.AddComponent<platform::Text>(std::move(text), height, kBoardWhite, kScreenOrder);
  return o;
}

GameObject& Card(SceneManager& s, std::string name, Vec2 at, Vec2 size, GameObject* parent) {
  GameObject& o = Place(s, std::move(name), at, parent);
  o.AddComponent<platform::Image>("card", size, platform::Color{}, kPanelOrder);
  return o;
}

void RegisterOnlineScene(platform::Engine& engine) {
  engine.scenes().RegisterScene(kOnlineScene, BuildOnlineScene);
}

void RegisterOnlineHandlers(HandlerRegistry& h) {
  h.Register("OnlineScreen.BackClicked", On<OnlineScreen, &OnlineScreen::BackClicked>());
  h.Register("OnlineScreen.CreateClicked", On<OnlineScreen, &OnlineScreen::CreateClicked>());
  h.Register("OnlineScreen.CodeClicked", On<OnlineScreen, &OnlineScreen::CodeClicked>());
  h.Register("OnlineScreen.JoinClicked", On<OnlineScreen, &OnlineScreen::JoinClicked>());
  h.Register(
      "OnlineScreen.GameClicked",
      [](platform::Component* self, const std::string& game) {
        if (auto* screen = dynamic_cast<OnlineScreen*>(self)) screen->GameClicked(game);
      },
      false, HandlerArg::Text);
  h.Register(
      "OnlineScreen.SeatsClicked",
      [](platform::Component* self, const std::string& arg) {
        auto* screen = dynamic_cast<OnlineScreen*>(self);
        if (const std::optional<int> colours = ReadCount(arg); screen && colours)
          screen->SeatsClicked(*colours);
      },
      false, HandlerArg::Int);
  h.Register(
      "OnlineScreen.LevelClicked",
      [](platform::Component* self, const std::string& level) {
        if (auto* screen = dynamic_cast<OnlineScreen*>(self)) screen->LevelClicked(level);
      },
      false, HandlerArg::Text);
  h.Register("LobbyPanel.ReadyClicked", On<LobbyPanel, &LobbyPanel::ReadyClicked>());
  h.Register("LobbyPanel.StartClicked", On<LobbyPanel, &LobbyPanel::StartClicked>());
  h.Register("LobbyPanel.LeaveClicked", On<LobbyPanel, &LobbyPanel::LeaveClicked>());
  RegisterOnlineMatchHandlers(h);
}

}  // namespace content
