// The seats' names, read from and written to the preferences.
#include "match/SeatNames.h"

#include "match/GameSelection.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/TextEntry.h"

using platform::Engine;

namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

std::string SeatNames::PrefKey(std::string_view colour) {
  return "SeatName." + std::string(colour);
}

std::string SeatNames::Stored(std::string_view colour) {
  // A stored file edited by hand is held to what entry allows.
  const std::string stored = Engine::Current().prefs().Get(PrefKey(colour));
  return std::string(Trimmed(platform::TextEntry::Clean(stored, kMaxChars)));
}

void SeatNames::Store(std::string_view colour, std::string_view name) {
  auto& prefs = Engine::Current().prefs();
  const std::string cleaned = platform::TextEntry::Clean(name, kMaxChars);
  const std::string_view trimmed = Trimmed(cleaned);
  if (trimmed.empty() || trimmed == colour)
    prefs.Delete(PrefKey(colour));
  else
    prefs.Set(PrefKey(colour), trimmed);
  prefs.Save();
}

bool SeatNames::IsYou(std::string_view colour) {
  return GameSelection::isComputer() && !GameSelection::IsComputerSeat(colour);
}

std::string SeatNames::LocalName(std::string_view colour) {
  const std::string stored = Stored(colour);
  return stored.empty() ? std::string(colour) : stored;
}

std::string SeatNames::Name(std::string_view colour) {
  if (GameSelection::isComputer()) return std::string(IsYou(colour) ? kYou : colour);
  return LocalName(colour);
}

// Against the computer the banner keeps its colour: the seat's mark under it says "You".
void SeatNameTag::Start() {
  if (auto* text = gameObject().GetComponent<platform::Text>())
    text->SetText(GameSelection::isComputer() ? colour_ : SeatNames::Name(colour_));
}
