// The lobby of an online room: its code and link, a row per seat (the colour, who holds it,
// whether they are online and ready), Ready for a guest, Start for the host once every person
// seated is ready, Leave, and a line saying what the room waits for.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "online/OnlineClient.h"
#include "platform/Component.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

class LobbyPanel : public platform::Component {
 public:
  LobbyPanel() { EnableUpdate(); }
  std::string_view ClassName() const override { return "LobbyPanel"; }

  // A seat's row: its colour's chip, who holds it, the online dot and the ready tick.
  struct SeatRow {
    platform::GameObject* row = nullptr;
    platform::Image* chip = nullptr;
    platform::Text* colour = nullptr;
    platform::Text* who = nullptr;
    platform::GameObject* dot = nullptr;
    platform::GameObject* tick = nullptr;
  };
  // Authored references.
  std::vector<SeatRow> rows;
  platform::Text* code = nullptr;
  platform::Text* link = nullptr;
  platform::Text* hint = nullptr;
  platform::GameObject* readyButton = nullptr;
  platform::GameObject* startButton = nullptr;

  void Start() override { Update(); }
  // Shows the room as the client has it now.
  void Update() override;

  // A guest's readiness, switched.
  void ReadyClicked();
  // The host starts the match once every person seated is ready.
  void StartClicked();
  void LeaveClicked();

  // Who holds seat `seat`, as its row says: "You", "Friend", "Free" or "Computer", with
  // "(host)" after the host's.
  static std::string Who(const online::RoomView& room, size_t seat);
  // Whether a seat counts as ready: a person seated who said so, or the host.
  static bool Ready(const online::RoomView& room, size_t seat);
  // Whether every person seated is ready, so that the host may start.
  static bool AllReady(const online::RoomView& room);
  // What the room waits for, from our seat's side.
  static std::string Hint(const online::RoomView& room);

 private:
  void FillRow(const SeatRow& row, const online::RoomView& room, size_t seat);

  uint64_t shown_ = UINT64_MAX;
};
