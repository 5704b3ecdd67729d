// Checking and storing a room's settings.
#include "server/RoomSettings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace server {

// These are the two words Check accepts, so what ToText writes can be read back by FromText.
const char* SeatKindName(SeatKind kind) { return kind == SeatKind::Person ? "person" : "computer"; }

// Needs `type` to be set, as Check does; so do TypeSeatsComputer and ToText.
bool RoomSettings::ChoosesComputerColours() const {
  // A type against the computer that names no colours of its own keeps whichever it is given.
  return type->isComputer && type->aiColor.empty();
}

bool RoomSettings::TypeSeatsComputer(size_t seat) const {
  // When the room chooses the colours, no seat is the computer's by the type, so a person may take
  // any of them.
  if (!type->isComputer || ChoosesComputerColours()) return false;
  // The seat is not range-checked here; Check calls this only after the number of seats has
  // matched this seating.
  const std::string& colour = type->seatings.front()[seat];
  return std::find(type->aiColor.begin(), type->aiColor.end(), colour) != type->aiColor.end();
}

int RoomSettings::people() const {
  return static_cast<int>(std::count(seats.begin(), seats.end(), SeatKind::Person));
}

std::string RoomSettings::Check(std::string_view game, const std::vector<std::string>& seats,
                                RoomSettings& settings) {
  // Built aside and moved out only on success, so a refusal leaves the caller's settings as they
  // were. Success replaces all of them, level and turn time included, with defaults for those two;
  // set them after this call.
  RoomSettings s;
  s.type = GameType::Find(game);
  if (!s.type) return "unknown game type";
  if (seats.size() != s.type->seatings.front().size())
    return "this game type has " + std::to_string(s.type->seatings.front().size()) + " seats";
  for (const std::string& seat : seats) {
    if (seat != "person" && seat != "computer") return "a seat is \"person\" or \"computer\"";
    s.seats.push_back(seat == "person" ? SeatKind::Person : SeatKind::Computer);
  }
  if (s.people() == 0) return "a room needs a person's seat";
  // Only a person's seat can clash. A computer in a seat the type leaves open is accepted.
  for (size_t i = 0; i < s.seats.size(); ++i)
    if (s.seats[i] == SeatKind::Person && s.TypeSeatsComputer(i))
      return "seat " + std::to_string(i) + " of this game type is the computer's";
  settings = std::move(s);
  return {};
}

std::string RoomSettings::ToText() const {
  nlohmann::json seatNames = nlohmann::json::array();
  for (SeatKind k : seats) seatNames.push_back(SeatKindName(k));
  return nlohmann::json{{"game", type->game},
                        {"seats", seatNames},
                        {"level", ai_level::Name(level)},
                        {"turnSeconds", turnSeconds}}
      .dump();
}

std::string RoomSettings::FromText(std::string_view text, RoomSettings& settings) {
  // With exceptions off, malformed text gives a discarded value, which is not an object and so
  // fails the next test. Each key is looked for before it is read, since reading a missing key of
  // a const object is not allowed.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object() || !j.contains("game") || !j["game"].is_string() || !j.contains("seats") ||
      !j["seats"].is_array())
    return "stored settings are not a game and seats";
  std::vector<std::string> seats;
  for (const auto& seat : j["seats"]) {
    if (!seat.is_string()) return "stored settings are not a game and seats";
    seats.push_back(seat.get<std::string>());
  }
  RoomSettings s;
  if (std::string fault = Check(j["game"].get<std::string>(), seats, s); !fault.empty())
    return fault;
  // The defaults stand in only for absent keys. A key that is present with the wrong type, such as
  // a level of 3 or a turn time of 30.0, is refused below.
  const nlohmann::json level = j.value("level", nlohmann::json("Normal"));
  const nlohmann::json seconds = j.value("turnSeconds", nlohmann::json(kDefaultTurnSeconds));
  const auto known = level.is_string() ? ai_level::Parse(level.get<std::string>()) : std::nullopt;
  // Compared as 64 bits before narrowing to int: 4294967326 would narrow to 30 on a 32-bit int,
  // but is refused here as above 300.
  if (!known || !seconds.is_number_integer() || seconds.get<int64_t>() < kMinTurnSeconds ||
      seconds.get<int64_t>() > kMaxTurnSeconds)
    return "stored settings have a level or turn time out of range";
  s.level = *known;
  s.turnSeconds = seconds.get<int>();
  settings = std::move(s);
  return {};
}

}  // namespace server
