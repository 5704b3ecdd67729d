// What a room is opened with: a game type from the game's own table, for each seat in turn
// order whether a person or the computer plays it, the computer's level and the seconds a
// person has for each action. Checked once when the room opens (and again when the store
// gives it back), stored as a short JSON text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "match/AiLevel.h"
#include "match/GameType.h"

namespace server {

enum class SeatKind { Person, Computer };

struct RoomSettings {
  static constexpr int kDefaultTurnSeconds = 30;
  static constexpr int kMinTurnSeconds = 5, kMaxTurnSeconds = 300;

  const GameType* type = nullptr;
  std::vector<SeatKind> seats;      // in turn order
  AiLevel level = AiLevel::Normal;  // how the computer plays its seats and the stand-ins
  int turnSeconds = kDefaultTurnSeconds;

  // The settings that `game` and `seats` ("person" or "computer") name, or a reason why
  // they name none: an unknown type, the wrong number of seats, no person at all, or a
  // person on a seat the type always gives the computer.
  static std::string Check(std::string_view game, const std::vector<std::string>& seats,
                           RoomSettings& settings);
  // The stored form and back; FromText fails with a reason as Check does. Settings stored
  // before rooms had a level and a turn time read as "Normal" and 30 seconds.
  std::string ToText() const;
  static std::string FromText(std::string_view text, RoomSettings& settings);

  // Whether the type itself seats the computer at `seat` (the engine plays it by its own
  // timed steps); other computer seats are played by the room.
  bool TypeSeatsComputer(size_t seat) const;
  // Whether the type lets the room choose which colours the computer plays.
  bool ChoosesComputerColours() const;
  int people() const;
};

const char* SeatKindName(SeatKind kind);

}  // namespace server
