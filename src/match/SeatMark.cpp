// Who plays a colour, in one word on its turn banner.
#include "match/SeatMark.h"

#include "match/GameSelection.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"

std::string_view SeatMark::SeatWord(std::string_view colour) {
  return GameSelection::IsComputerSeat(colour) ? "CPU" : "You";
}

void SeatMark::Start() {
  if (auto* text = gameObject().GetComponent<platform::Text>())
    text->SetText(std::string(SeatWord(colour_)));
}
