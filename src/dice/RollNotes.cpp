// Showing and hiding the dice's notes at the dice's current spot.
#include "dice/RollNotes.h"

#include "match/BoardIndex.h"
#include "match/GameSelection.h"
#include "match/Player.h"
#include "match/SeatNames.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "turn/GameController.h"

void RollNotes::ShowBesideDice(platform::GameObject* note, float distance) {
  if (!note || !dice) return;
  const platform::Vec3 at = dice->position();
  note->SetPosition({at.x, OuterSide(at.y, distance), 0});
  note->SetActive(true);
}

namespace {

// The seat line's words at most this tall, and no wider than the seat (dice and banner).
constexpr float kSeatLineHeight = 0.4f;
constexpr float kSeatLineWidth = 5.6f;

}  // namespace

void RollNotes::ShowNoMove(const std::vector<Player*>& pieces, int value) {
  RollNotes* notes = instance();
  if (!notes) return;
  notes->ShowBesideDice(notes->noMoveNote, 1.45f);
  notes->noMove_ = true;
  notes->SetSeatLine(NoMoveReason(pieces, value));
}

void RollNotes::HideNoMove() {
  RollNotes* notes = instance();
  if (!notes) return;
  if (notes->noMoveNote) notes->noMoveNote->SetActive(false);
  if (notes->noMove_) notes->SetSeatLine({});
  notes->noMove_ = false;
}

std::string_view RollNotes::NoMoveReason(const std::vector<Player*>& pieces, int value) {
  bool inYard = false, onBoard = false;
  for (const Player* p : pieces) {
    if (!p->GetPlayerBlock()) {
      inYard = true;
      continue;
    }
    if (BoardIndex::IsFinish(p->GetPlayerBlock())) continue;
    // A piece that could go the distance was stopped by a barrier.
    if (p->GetPlayerBlockNumber() + value <= GameController::TOTAL_MOVES()) return {};
    onBoard = true;
  }
  if (inYard && value != 6) return "Need a 6 to leave the yard";
  if (onBoard) return "Too far to go home";
  return {};
}

std::string RollNotes::RollPromptFor(std::string_view colour) {
  if (SeatNames::IsYou(colour)) return "Your turn: tap to roll";
  return SeatNames::Name(colour) + ": tap to roll";
}

void RollNotes::ShowRollPrompt() {
  RollNotes* notes = instance();
  const std::string& colour = GameController::currentTeam();
  if (!notes || colour.empty() || GameSelection::IsComputerSeat(colour)) return;
  notes->noMove_ = false;
  notes->SetSeatLine(RollPromptFor(colour));
}

void RollNotes::HideRollPrompt() {
  RollNotes* notes = instance();
  if (notes && !notes->noMove_) notes->SetSeatLine({});
}

std::string RollNotes::Prompt() {
  const RollNotes* notes = instance();
  if (!notes) return {};
  if (!notes->noMove_) return notes->seatLine_;
  return notes->seatLine_.empty() ? "No move" : "No move: " + notes->seatLine_;
}

void RollNotes::SetSeatLine(std::string_view words) {
  auto& scenes = platform::Engine::Current().scenes();
  auto show = [&scenes](const std::string& colour, std::string_view text) {
    platform::GameObject* line = scenes.Find(colour + "Prompt");
    platform::GameObject* mark = scenes.Find(colour + "Seat");
    if (mark) mark->SetActive(text.empty());
    if (!line) return;
    if (auto* t = line->GetComponent<platform::Text>())
      SeatNames::FitInto(*t, text, kSeatLineHeight, kSeatLineWidth, 0.32f);
    line->SetActive(!text.empty());
    // On the mark's line, or under "No move" when it gives the reason.
    platform::Vec3 at = line->localPosition();
    if (mark) at.y = mark->localPosition().y;
    line->SetLocalPosition(at);
  };
  if (!seatLineColour_.empty()) show(seatLineColour_, {});
  seatLine_ = std::string(words);
  seatLineColour_ = words.empty() ? std::string() : GameController::currentTeam();
  if (seatLineColour_.empty()) return;
  show(seatLineColour_, seatLine_);
  platform::GameObject* line = scenes.Find(seatLineColour_ + "Prompt");
  if (line && noMove_ && noMoveNote) {
    const platform::Vec3 at = line->position();
    line->SetPosition({at.x, noMoveNote->position().y - 0.45f, at.z});
  }
}

// The last roll's face comes and goes with every roll, so it stays in the scene and only its
// picture and caption are switched: nothing is woken or put to sleep each time.
void RollNotes::ShowLastRoll(int value) {
  if (!instance() || !instance()->lastRoll || !instance()->dice || value < 1 || value > 6) return;
  platform::GameObject& note = *instance()->lastRoll;
  const platform::Vec3 at = instance()->dice->position();
  note.SetPosition({at.x, OuterSide(at.y, 1.45f), 0});
  instance()->SetLastRollShown(true, value);
}

void RollNotes::HideLastRoll() {
  if (instance() && instance()->lastRoll) instance()->SetLastRollShown(false, 0);
}

bool RollNotes::LastRollShown() const { return lastRollFace && lastRollFace->enabled(); }

void RollNotes::SetLastRollShown(bool shown, int value) {
  if (lastRollFace) {
    lastRollFace->SetEnabled(shown);
    if (shown) lastRollFace->SetVariant(value);
  }
  if (lastRollCaption) lastRollCaption->SetText(shown ? "Last" : "");
}
