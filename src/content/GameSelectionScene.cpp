// The "GameSelection" scene: a title, the local and versus-computer choices, the container
// panel with the two sub-panels of game-type buttons, and the entry points the buttons call.
#include "content/GameSelectionScene.h"

#include <array>
#include <string>
#include <vector>

#include "content/LevelRow.h"
#include "content/MenuLayout.h"
#include "content/SceneParts.h"
#include "content/SeatNamesScene.h"
#include "content/TransitionOverlay.h"
#include "match/GameSelection.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"

namespace content {

using platform::GameObject;
using platform::HandlerArg;
using platform::HandlerRegistry;
using platform::SceneManager;
using platform::Vec2;

namespace {

constexpr const char* kScene = "GameSelection";
constexpr const char* kMoreAppsUrl = "https://example.com/more-games";

// The container, centred below the two choices and clear of the advert banner under
// y = -10 (down to -9.8); its sub-panels stand at its centre.
constexpr Vec2 kContainerAt{0, -3.6f};
constexpr Vec2 kContainerSize{13, 12.4f};
constexpr Vec2 kTypeButtonSize{10, 2.0f};
constexpr float kFirstTypeButtonY = 4.0f;
constexpr float kTypeButtonStep = 2.1f;

struct TypeButton {
  const char* name;
  const char* words;
  const char* handler;
};

// A sub-panel of the container: its heading, its game-type buttons from the top down, and
// a close button at the bottom. It has no picture of its own: the container's panel is
// the one panel seen, dimming the screen once.
GameObject& SubPanel(SceneManager& s, const char* name, const char* heading,
                     const std::vector<TypeButton>& buttons, GameObject& container) {
  GameObject& panel = Place(s, name, {}, &container);
  Label(s, std::string(name) + "Heading", {0, 5.6f}, heading, 0.8f, &panel);
  float y = kFirstTypeButtonY;
  for (const TypeButton& b : buttons) {
    ButtonObject(s, b.name, {0, y}, kTypeButtonSize, "button", b.handler, &panel, b.words);
    y -= kTypeButtonStep;
  }
  ButtonObject(s, std::string(name) + "Close", {0, -5.0f}, {4, 2.0f}, "button",
               "GameSelection.backClicked", &panel, "Close");
  return panel;
}

// The computer's level, one button per level, in the bottom row of the versus-computer
// sub-panel, left of its close button, which moves aside for them; each a finger's size on a
// phone, wide enough for its word.
std::array<GameObject*, 3> LevelRow(SceneManager& s, GameObject& vsComp) {
  constexpr float kRowY = -4.5f;
  constexpr float kRowHeight = 2.1f;
  if (GameObject* close = s.Find("vsCompClose")) {
    close->SetLocalPosition({4.65f, kRowY, 0});
    close->GetComponent<platform::Image>()->SetSize({3.2f, kRowHeight});
    close->GetComponent<platform::Button>()->SetSize({3.2f, kRowHeight});
  }
  return AddLevelButtons(s, vsComp, -6.25f, kRowY, "GameSelection.LevelClicked");
}

void BuildGameSelectionScene(SceneManager& s) {
  AddProcessWideObjects(s);

  GameObject& top = Place(s, "TopBar", {});
  ButtonObject(s, "BackButton", {-6.6f, 11.3f}, {2.0f, 2.0f}, "back",
               "GameSelection.BackFromGameSelection", &top);
  ButtonObject(s, "MoreAppsButton", {5.1f, 11.3f}, {5.4f, 2.0f}, "button",
               "GameSelection.OpenMoreAppLink", &top, "More apps", kMoreAppsUrl);
  // Light words: the title stands on the dark background, not on a panel.
  Place(s, "Title", {0, 9.3f}, &top)
      .AddComponent<platform::Text>("Choose a game", 1.3f, platform::Color{1, 1, 1, 1},
                                    kLabelOrder);

  GameObject& choices = Place(s, "Choices", {});
  ButtonObject(s, "LocalButton", {0, 6.6f}, {11, 2.2f}, "button", "GameSelection.localClicked",
               &choices, "Local");
  ButtonObject(s, "VsCompButton", {0, 4.0f}, {11, 2.2f}, "button", "GameSelection.vsCompClicked",
               &choices, "vs Computer");

  // Not modal: the two choices above it stay live and switch between the sub-panels.
  GameObject& container =
      Panel(s, "PlayerPanel", kContainerAt, kContainerSize, nullptr, /*modal=*/false);
  GameObject& local = SubPanel(s, "local", "Friends on this phone",
                               {{"Quick2Button", "Quick, 2 players", "GameSelection.Quick2PGame"},
                                {"Quick3Button", "Quick, 3 players", "GameSelection.Quick3PGame"},
                                {"Quick4Button", "Quick, 4 players", "GameSelection.Quick4PGame"},
                                {"NamesButton", "Player names", "SeatNamesPanel.OpenClicked"}},
                               container);
  // The classic game seats all four colours; which of them the computer plays is what the
  // last choice left, so the words promise no number of opponents.
  GameObject& vsComp =
      SubPanel(s, "vsComp", "Against the computer",
               {{"ClassicButton", "Classic, 4 colours", "GameSelection.TwoPlayerAIGame"},
                {"QuickAI2Button", "Quick, 2 colours", "GameSelection.QuickAI2pGame"},
                {"QuickAI3Button", "Quick, 3 colours", "GameSelection.QuickAI3pGame"},
                {"QuickAI4Button", "Quick, 4 colours", "GameSelection.QuickAIGame"}},
               container);

  auto& screen = Place(s, "GameSelection", {}).AddComponent<GameSelection>();
  screen.levelButtons = LevelRow(s, vsComp);
  screen.vsComp = &vsComp;
  screen.local = &local;
  screen.playerPanel = &container;
  // Over the container, so that it covers the sub-panel it is opened from.
  AddSeatNamesPanel(s);

  // Sideways: the title and the two choices on the left, the panels on the right (MenuLayout).
  ArrangeMenu(s, AddTransitionOverlay(s, kSceneFrame),
              {{"BackButton", {-12.8f, 5.8f}},
               {"Title", {-7.5f, 3.8f}},
               {"LocalButton", {-7.5f, 1.2f}},
               {"VsCompButton", {-7.5f, -1.4f}},
               {"MoreAppsButton", {-7.5f, -4.0f}},
               {"PlayerPanel", {7, 0}},
               {"SeatNamesPanel", {7, 0}}},
              {"PlayerPanel", "SeatNamesPanel"});
}

// Each entry point acts on the scene's screen object; a tap on a button (an object of its
// own) reaches it through the input's fallback to the scene's object of the class.
template <void (GameSelection::*Method)()>
HandlerRegistry::Handler OnScreen() {
  return [](platform::Component* self, const std::string&) {
    if (auto* screen = dynamic_cast<GameSelection*>(self)) (screen->*Method)();
  };
}

}  // namespace

void RegisterGameSelectionScene(platform::Engine& engine) {
  engine.scenes().RegisterScene(kScene, BuildGameSelectionScene);
}

void RegisterGameSelectionHandlers(HandlerRegistry& handlers) {
  struct Entry {
    const char* name;
    HandlerRegistry::Handler handler;
  };
  const Entry entries[] = {
      {"localClicked", OnScreen<&GameSelection::localClicked>()},
      {"vsCompClicked", OnScreen<&GameSelection::vsCompClicked>()},
      {"backClicked", OnScreen<&GameSelection::backClicked>()},
      {"BackFromGameSelection", OnScreen<&GameSelection::BackFromGameSelection>()},
      {"TwoPlayerAIGame", OnScreen<&GameSelection::TwoPlayerAIGame>()},
      {"QuickAI2pGame", OnScreen<&GameSelection::QuickAI2pGame>()},
      {"QuickAI3pGame", OnScreen<&GameSelection::QuickAI3pGame>()},
      {"QuickAIGame", OnScreen<&GameSelection::QuickAIGame>()},
      {"Quick2PGame", OnScreen<&GameSelection::Quick2PGame>()},
      {"Quick3PGame", OnScreen<&GameSelection::Quick3PGame>()},
      {"Quick4PGame", OnScreen<&GameSelection::Quick4PGame>()},
  };
  for (const Entry& e : entries) handlers.Register(std::string(kScene) + "." + e.name, e.handler);
  RegisterSeatNamesHandlers(handlers);
  handlers.Register(
      "GameSelection.OpenMoreAppLink",
      [](platform::Component* self, const std::string& url) {
        if (auto* screen = dynamic_cast<GameSelection*>(self)) screen->OpenMoreAppLink(url);
      },
      false, HandlerArg::Text);
  handlers.Register(
      "GameSelection.LevelClicked",
      [](platform::Component* self, const std::string& level) {
        if (auto* screen = dynamic_cast<GameSelection*>(self)) screen->LevelClicked(level);
      },
      false, HandlerArg::Text);
}

}  // namespace content
