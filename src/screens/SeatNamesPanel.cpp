// Opening the names panel, typing into a row and keeping what was typed.
#include "screens/SeatNamesPanel.h"

#include <algorithm>
#include <utility>

#include "match/SeatNames.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "sound/UISoundController.h"

using platform::Engine;

// Gives one row at a time to the engine's text entry, with editing_ holding that row's colour and
// doubling as the sign that an entry is open. EditClicked starts the entry with a callback into
// Edited, which redraws the rows while typing goes on and stores the text once it ends. Fill picks
// the row with the caret by editing_, so editing_ has to be up to date before Fill runs.
void SeatNamesPanel::Start() {
  if (panel) panel->SetActive(false);
}

void SeatNamesPanel::OnDestroy() {
  if (!editing_.empty()) Engine::Current().textEntry().Drop();
  if (instance() == this) instance() = nullptr;
}

void SeatNamesPanel::OpenClicked() {
  UISoundController::ButtonSound();
  Fill();
  if (panel) panel->SetActive(true);
}

void SeatNamesPanel::EditClicked(const std::string& colour) {
  const bool hasRow = std::any_of(rows.begin(), rows.end(),
                                  [&colour](const Row& row) { return row.colour == colour; });
  // Turned away before the open entry is touched, so a refused click leaves any typing in another
  // row as it was.
  if (!hasRow || !panel || !panel->activeInHierarchy()) return;
  // The entry of another row, if any, is kept first: its owner is told as it ends.
  Engine::Current().textEntry().Finish();
  // Set only after Finish: the ending entry files its text under the colour that editing_ still
  // holds.
  editing_ = colour;
  Fill(SeatNames::Stored(colour));
  Engine::Current().textEntry().Begin(
      SeatNames::Stored(colour), SeatNames::kMaxChars,
      [this](const std::string& text, bool finished) { Edited(text, finished); });
}

void SeatNamesPanel::DoneClicked() {
  UISoundController::ButtonSound();
  Engine::Current().textEntry().Finish();
  if (panel) panel->SetActive(false);
}

bool SeatNamesPanel::CloseIfOpen() {
  SeatNamesPanel* self = instance();
  if (!self || !self->panel || !self->panel->activeInHierarchy()) return false;
  Engine::Current().textEntry().Finish();
  self->panel->SetActive(false);
  return true;
}

void SeatNamesPanel::Edited(const std::string& text, bool finished) {
  if (!finished) {
    Fill(text);
    return;
  }
  // Emptied before the last Fill, so the row goes back to its stored name without a caret.
  const std::string colour = std::exchange(editing_, {});
  SeatNames::Store(colour, text);
  Fill();
}

void SeatNamesPanel::Fill(std::string_view typed) {
  for (const Row& row : rows) {
    if (!row.name) continue;
    if (row.colour == editing_)
      row.name->SetText(std::string(typed) + "|");
    else
      row.name->SetText(SeatNames::LocalName(row.colour));
  }
}
