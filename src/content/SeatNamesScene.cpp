// The names panel: a title, a hint, one row per colour in turn order (its colour's chip and a
// button with the seat's name), and Done.
#include "content/SeatNamesScene.h"

#include <string>

#include "content/Palette.h"
#include "content/SceneParts.h"
#include "match/Colours.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/HandlerRegistry.h"
#include "screens/SeatNamesPanel.h"

namespace content {

using platform::GameObject;
using platform::Vec2;

// Over the container of the game-type buttons, so that the two choices above stay in view.
void AddSeatNamesPanel(platform::SceneManager& s) {
  GameObject& panel = Panel(s, "SeatNamesPanel", {0, -3.7f}, {13.6f, 13.0f});
  Label(s, "SeatNamesTitle", {0, 5.75f}, "Player names", 0.7f, &panel);
  Label(s, "SeatNamesHint", {0, 4.85f}, "Tap a name to change it", 0.62f, &panel);
  auto& names = Place(s, "SeatNames", {}).AddComponent<SeatNamesPanel>();
  names.panel = &panel;
  // Rows and Done over 2 tall: a finger's 44 CSS px and more on a phone.
  float y = 3.45f;
  for (std::string_view colour : colours::kTravelOrder) {
    const std::string c(colour);
    GameObject& chip = Place(s, c + "NameChip", {-4.1f, y}, &panel);
    chip.AddComponent<platform::Image>("banner", Vec2{3.6f, 1.5f}, TeamColour(c), kButtonOrder)
        .SetVariant(TeamShapeVariant(c));
    chip.AddComponent<platform::Text>(c, 0.55f, platform::Color{1, 1, 1, 1}, kLabelOrder);
    GameObject& row = ButtonObject(s, c + "NameButton", {2.1f, y}, {7.2f, 2.1f}, "button",
                                   "SeatNamesPanel.EditClicked", &panel, c, c);
    names.rows.push_back({c, row.GetComponent<platform::Text>()});
    y -= 2.2f;
  }
  ButtonObject(s, "SeatNamesDone", {0, -5.3f}, {4.4f, 2.0f}, "button", "SeatNamesPanel.DoneClicked",
               &panel, "Done");
}

void RegisterSeatNamesHandlers(platform::HandlerRegistry& handlers) {
  auto on = [](platform::Component* self) { return dynamic_cast<SeatNamesPanel*>(self); };
  handlers.Register("SeatNamesPanel.OpenClicked",
                    [on](platform::Component* self, const std::string&) {
                      if (auto* names = on(self)) names->OpenClicked();
                    });
  handlers.Register(
      "SeatNamesPanel.EditClicked",
      [on](platform::Component* self, const std::string& colour) {
        if (auto* names = on(self)) names->EditClicked(colour);
      },
      false, platform::HandlerArg::Text);
  handlers.Register("SeatNamesPanel.DoneClicked",
                    [on](platform::Component* self, const std::string&) {
                      if (auto* names = on(self)) names->DoneClicked();
                    });
}

}  // namespace content
