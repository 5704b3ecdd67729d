// The lobby's rows, buttons and lines, filled from the client's room.
#include "screens/LobbyPanel.h"

#include "content/Palette.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "screens/MenuChoices.h"
#include "screens/OnlineCommands.h"
#include "sound/UISoundController.h"

namespace {

// Mirrors the online client's room on the lobby's widgets and turns clicks into online commands.
// Update compares the client's revision with the one last drawn and refills everything when they
// differ. Ready, AllReady and Hint work purely from the room they are given, so the start button,
// the hint line and StartClicked follow the same rule. The clicks change no widget themselves:
// what they cause appears once the client's state has a new revision.
constexpr platform::Color kOnline{0.3f, 0.82f, 0.42f, 1};
constexpr platform::Color kOffline{0.6f, 0.6f, 0.64f, 1};

void SetShown(platform::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// Gives null when we hold no seat. A seat of -1 would turn into a huge index when cast, so the
// sign is tested as well as the upper bound.
const online::SeatView* OurSeat(const online::RoomView& room) {
  const size_t seat = static_cast<size_t>(room.seat);
  return room.seat >= 0 && seat < room.seats.size() ? &room.seats[seat] : nullptr;
}

}  // namespace

// The tests run in order, so our own seat reads "You" whatever its kind; as host it becomes "You
// (host)". `seat` must be below room.seats.size(), which is not checked here.
std::string LobbyPanel::Who(const online::RoomView& room, size_t seat) {
  const online::SeatView& view = room.seats[seat];
  std::string who = static_cast<int>(seat) == room.seat ? "You"
                    : view.kind == "computer"           ? "Computer"
                    : view.taken                        ? "Friend"
                                                        : "Free";
  if (static_cast<int>(seat) == room.host) who += " (host)";
  return who;
}

bool LobbyPanel::Ready(const online::RoomView& room, size_t seat) {
  const online::SeatView& view = room.seats[seat];
  return view.taken && (view.ready || static_cast<int>(seat) == room.host);
}

bool LobbyPanel::AllReady(const online::RoomView& room) {
  // Someone who has gone from the lobby holds nobody up: the computer plays for them.
  for (size_t seat = 0; seat < room.seats.size(); ++seat)
    if (room.seats[seat].taken && room.seats[seat].connected && !Ready(room, seat)) return false;
  return true;
}

std::string LobbyPanel::Hint(const online::RoomView& room) {
  if (!room.IsHost()) return "The host starts the match";
  if (!AllReady(room)) return "Waiting for everyone to be ready";
  // Reached only by a host whose guests are all ready, so an unclaimed person's seat does not hold
  // up the start.
  for (const online::SeatView& view : room.seats)
    if (view.kind == "person" && !view.taken) return "Free seats go to the computer";
  return "Everyone is ready";
}

void LobbyPanel::Update() {
  const online::OnlineClient& client = online::OnlineClient::Get();
  const online::OnlineState& state = client.state();
  // Runs on each update but redraws only for a new revision. `shown_` starts at the largest value,
  // so the first call fills the panel.
  if (state.revision == shown_) return;
  shown_ = state.revision;
  const online::RoomView& room = state.room;
  if (code) code->SetText(room.code);
  if (link) link->SetText(client.RoomLink());
  if (hint) hint->SetText(Hint(room));
  for (size_t i = 0; i < rows.size(); ++i) {
    // Rows beyond the room's seats are hidden: with four rows and two seats, rows 2 and 3
    // disappear. FillRow indexes the seats unchecked and relies on the test below.
    SetShown(rows[i].row, i < room.seats.size());
    if (i < room.seats.size()) FillRow(rows[i], room, i);
  }
  const bool host = room.IsHost();
  SetShown(readyButton, !host);
  SetShown(startButton, host);
  menu_choices::Enable(startButton, AllReady(room));
  const online::SeatView* ours = OurSeat(room);
  if (auto* words = readyButton ? readyButton->GetComponent<platform::Text>() : nullptr)
    words->SetText(ours && ours->ready ? "Not ready" : "Ready");
}

void LobbyPanel::FillRow(const SeatRow& row, const online::RoomView& room, size_t seat) {
  const online::SeatView& view = room.seats[seat];
  if (row.chip) {
    row.chip->SetColor(content::TeamColour(view.colour));
    row.chip->SetVariant(content::TeamShapeVariant(view.colour));
  }
  if (row.colour) row.colour->SetText(view.colour);
  if (row.who) row.who->SetText(Who(room, seat));
  const bool person = view.kind == "person" && view.taken;
  SetShown(row.dot, person);
  if (auto* dot = row.dot ? row.dot->GetComponent<platform::Image>() : nullptr)
    dot->SetColor(view.connected ? kOnline : kOffline);
  SetShown(row.tick, Ready(room, seat));
}

void LobbyPanel::ReadyClicked() {
  const online::SeatView* ours = OurSeat(online::OnlineClient::Get().state().room);
  if (!ours) return;
  UISoundController::ButtonSound();
  // Asks for the opposite of the readiness the client holds now; the button's words change later,
  // in Update.
  online_commands::SetReady(!ours->ready);
}

void LobbyPanel::StartClicked() {
  const online::RoomView& room = online::OnlineClient::Get().state().room;
  // Checked again at the click, against the room as it is now, since it may have changed after the
  // button was last drawn.
  if (!room.IsHost() || !AllReady(room)) return;
  UISoundController::ButtonSound();
  online_commands::Start();
}

void LobbyPanel::LeaveClicked() {
  UISoundController::ButtonSound();
  online_commands::Leave();
}
