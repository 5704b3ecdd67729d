// The game speed row and the "See results" button.
#include "content/GameSpeedRow.h"

#include <string>

#include "content/Palette.h"
#include "content/SceneParts.h"
#include "dice/GameSpeed.h"
#include "platform/Graphics.h"
#include "screens/GameSpeedSwitch.h"
#include "screens/SeeResults.h"

namespace content {

using platform::GameObject;
using platform::Vec2;

namespace {

// How much taller the row makes its panel, where it stands in it, and the size of each of its
// buttons: 2.1 units stay above 44 CSS px on a 360-wide phone.
constexpr float kRowHeight = 3.0f;
constexpr float kRowAt = -1.55f;
constexpr Vec2 kSpeedButton{3.3f, 2.1f};

}  // namespace

void AddGameSpeedRow(platform::SceneManager& s, GameObject& panel) {
  if (auto* face = panel.GetComponent<platform::Image>())
    face->SetSize({face->size().x, face->size().y + kRowHeight});
  // What lies above the middle moves up, what lies below moves down.
  for (GameObject* part : panel.children()) {
    platform::Vec3 at = part->localPosition();
    at.y += at.y > 0 ? kRowHeight / 2 : -kRowHeight / 2;
    part->SetLocalPosition(at);
  }
  GameObject& row = Place(s, "GameSpeedRow", {0, kRowAt}, &panel);
  Label(s, "GameSpeedTitle", {0, 1.15f}, "Game speed", 0.7f, &row);
  auto& speedSwitch = row.AddComponent<GameSpeedSwitch>();
  for (size_t i = 0; i < GameSpeed::kLevels.size(); ++i) {
    const std::string name(GameSpeed::Name(GameSpeed::kLevels[i]));
    const float x = (static_cast<float>(i) - 1) * (kSpeedButton.x + 0.3f);
    GameObject& button = ButtonObject(s, "Speed" + name + "Button", {x, -0.45f}, kSpeedButton,
                                      "button", "GameSpeedSwitch.SpeedChosen", &row, {}, name);
    // Words a little smaller than a button's own, so that the longest fits.
    button.AddComponent<platform::Text>(name, 0.75f, kInk, kButtonOrder + 1);
    speedSwitch.faces[i] = button.GetComponent<platform::Image>();
  }
}

void AddSeeResults(platform::SceneManager& s, GameObject& hud) {
  GameObject& button =
      ButtonObject(s, "SeeResultsButton", {0, 11.5f}, {6.0f, 2.1f}, "button",
                   "SeeResults.SeeResultsClicked", &hud, "See results", {}, kScreenOrder);
  button.SetActive(false);
  Place(s, "SeeResults", {}).AddComponent<SeeResults>().button = &button;
}

void RegisterGameSpeedHandlers(platform::HandlerRegistry& h) {
  h.Register(
      "GameSpeedSwitch.SpeedChosen",
      [](platform::Component* self, const std::string& name) {
        if (auto* row = dynamic_cast<GameSpeedSwitch*>(self)) row->SpeedChosen(name);
      },
      false, platform::HandlerArg::Text);
  h.Register("SeeResults.SeeResultsClicked", [](platform::Component* self, const std::string&) {
    if (auto* see = dynamic_cast<SeeResults*>(self)) see->SeeResultsClicked();
  });
}

}  // namespace content
