// The seats' names, read from and written to the preferences.
#include "match/SeatNames.h"

#include <algorithm>

#include "match/GameSelection.h"
#include "match/RemoteSeats.h"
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
  if (RemoteSeats::following()) return RemoteSeats::own() == colour;
  return GameSelection::isComputer() && !GameSelection::IsComputerSeat(colour);
}

std::string SeatNames::LocalName(std::string_view colour) {
  const std::string stored = Stored(colour);
  return stored.empty() ? std::string(colour) : stored;
}

std::string SeatNames::Name(std::string_view colour) {
  // Online, the other seats are people elsewhere or the computer: they go by their colours.
  if (GameSelection::isComputer() || RemoteSeats::following())
    return std::string(IsYou(colour) ? kYou : colour);
  return LocalName(colour);
}

void SeatNames::FitInto(platform::Text& text, std::string_view words, float height, float width,
                        float smallest) {
  // A bold letter is at most about 0.7 of the line's height wide.
  constexpr float kLetter = 0.7f;
  const size_t chars = platform::TextEntry::Length(words);
  auto fits = [&](size_t n, float h) { return kLetter * static_cast<float>(n) * h <= width; };
  float h = height;
  if (!fits(chars, h)) h = std::max(smallest, width / (kLetter * static_cast<float>(chars)));
  std::string shown(words);
  if (!fits(chars, h)) {
    const auto room = static_cast<size_t>(width / (kLetter * h));
    shown = platform::TextEntry::Clean(words, room > 1 ? room - 1 : 1) + "…";
  }
  text.SetHeight(h);
  text.SetText(shown);
}

// Against the computer the banner keeps its colour: the seat's mark under it says "You".
void SeatNameTag::Start() {
  auto* text = gameObject().GetComponent<platform::Text>();
  if (!text) return;
  const bool marked = GameSelection::isComputer() || RemoteSeats::following();
  const std::string words = marked ? colour_ : SeatNames::Name(colour_);
  SeatNames::FitInto(*text, words, text->height(), width_, 0.36f);
}
