// The lobby of the "Online" scene: the room's code large with its link, a row per seat on a
// panel, Ready or Start beside Leave, and the line of what the room waits for.
#include <string>

#include "content/OnlineScene.h"
#include "content/Palette.h"
#include "content/SceneParts.h"
#include "platform/Graphics.h"
#include "screens/LobbyPanel.h"

namespace content {

using platform::GameObject;
using platform::SceneManager;
using platform::Vec2;

namespace {

// A seat's row: its colour's chip, who holds it, the online dot and the ready tick.
LobbyPanel::SeatRow AddSeatRow(SceneManager& s, GameObject& panel, int seat, float y) {
  const std::string n = std::to_string(seat + 1);
  LobbyPanel::SeatRow row;
  row.row = &Place(s, "Seat" + n + "Row", {0, y}, &panel);
  GameObject& chip = Tagged(Place(s, "Seat" + n + "Chip", {-4.3f, 0}, row.row));
  row.chip = &chip.AddComponent<platform::Image>("banner", Vec2{3.6f, 1.5f}, platform::Color{},
                                                 kButtonOrder);
  row.colour =
      &chip.AddComponent<platform::Text>("", 0.55f, platform::Color{1, 1, 1, 1}, kLabelOrder);
  row.who = Tagged(Label(s, "Seat" + n + "Who", {0.6f, 0}, "", 0.6f, row.row))
                .GetComponent<platform::Text>();
  row.dot = &Tagged(Place(s, "Seat" + n + "Online", {3.9f, 0}, row.row));
  row.dot->AddComponent<platform::Image>("dot", Vec2{0.7f, 0.7f}, platform::Color{}, kButtonOrder);
  row.tick = &Tagged(Place(s, "Seat" + n + "Ready", {5.4f, 0}, row.row));
  row.tick->AddComponent<platform::Image>("tick", Vec2{1.2f, 1.2f}, platform::Color{},
                                          kButtonOrder);
  return row;
}

GameObject& LobbyButton(SceneManager& s, const char* name, Vec2 at, const char* handler,
                        GameObject& parent, const char* label) {
  return Tagged(ButtonObject(s, name, at, {6.4f, 2.2f}, "button", handler, &parent, label));
}

}  // namespace

GameObject& AddLobby(SceneManager& s) {
  GameObject& lobby = Place(s, "Lobby", {});
  auto& panel = lobby.AddComponent<LobbyPanel>();
  OnlineWords(s, "LobbyCodeTitle", {0, 9.9f}, "Room code", 0.6f, &lobby);
  panel.code =
      OnlineWords(s, "LobbyCode", {0, 8.5f}, "", 1.6f, &lobby).GetComponent<platform::Text>();
  panel.link =
      OnlineWords(s, "LobbyLink", {0, 7.2f}, "", 0.5f, &lobby).GetComponent<platform::Text>();
  GameObject& seats = Card(s, "SeatsPanel", {0, 1.6f}, {13.6f, 9.6f}, &lobby);
  const float rows[] = {3.45f, 1.15f, -1.15f, -3.45f};
  for (int seat = 0; seat < 4; ++seat) panel.rows.push_back(AddSeatRow(s, seats, seat, rows[seat]));
  // Ready for a guest and Start for the host, in one place: only one of them shows.
  panel.readyButton =
      &LobbyButton(s, "ReadyButton", {-3.5f, -4.8f}, "LobbyPanel.ReadyClicked", lobby, "Ready");
  panel.startButton =
      &LobbyButton(s, "StartButton", {-3.5f, -4.8f}, "LobbyPanel.StartClicked", lobby, "Start");
  LobbyButton(s, "LeaveButton", {3.5f, -4.8f}, "LobbyPanel.LeaveClicked", lobby, "Leave");
  panel.hint =
      OnlineWords(s, "LobbyHint", {0, -6.6f}, "", 0.55f, &lobby).GetComponent<platform::Text>();
  lobby.SetActive(false);
  return lobby;
}

}  // namespace content
