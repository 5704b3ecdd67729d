// Who plays a colour, in one word on its turn banner.
#include "match/SeatMark.h"

#include "match/GameSelection.h"
#include "match/RemoteSeats.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"

std::string SeatMark::SeatWord(std::string_view colour) {
  if (RemoteSeats::following())
    return RemoteSeats::own() == colour ? "You" : RemoteSeats::IsComputer(colour) ? "CPU" : "";
  if (GameSelection::IsComputerSeat(colour)) {
    const AiLevel level = GameSelection::LevelOf(colour);
    return level == AiLevel::Normal ? "CPU" : "CPU \u00b7 " + std::string(ai_level::Name(level));
  }
  // Between people the banner's name says whose seat it is.
  return GameSelection::isComputer() ? "You" : "";
}

void SeatMark::Start() {
  if (auto* text = gameObject().GetComponent<platform::Text>()) text->SetText(SeatWord(colour_));
}
