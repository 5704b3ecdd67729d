// Showing and hiding the dice's notes at the dice's current spot.
#include "dice/RollNotes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>

#include "match/BoardIndex.h"
#include "match/GameSelection.h"
#include "match/Player.h"
#include "match/SeatNames.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "turn/GameController.h"

namespace {

using platform::Vec2;

// The notes' words are this tall, and never under 14 points on a phone 360 points wide.
constexpr float kNoteHeight = 0.62f;
constexpr float kSmallestNote = 0.6f;
constexpr float kPitch = platform::TextLinePitch * kNoteHeight;

// Where a seat's notes stand around its dice at `d`, clear of its banner, its mark and the
// other seats' notes. Upright the seats stand in rows over and under the board, the banner
// towards the middle (MatchLayout): the seat's line (prompt, "No move") runs under the mark's
// place away from the board, the reason on a line of its own across the screen, the last
// roll beside the dice at the screen's side. Sideways the seats stand in columns: the notes
// go on the dice's side towards the screen's middle, the lines under the last roll.
struct SeatSpots {
  Vec2 line;        // the seat line's first line, or sideways its last one for a lower seat
  float lineWidth;  // how wide the seat line may run
  Vec2 reason;      // "No move"'s reason, the same way
  float reasonWidth;
  float noMoveX;  // "No move" on the first line
  Vec2 face;      // the last roll's face
  Vec2 caption;   // "Last", from the face
  bool upright;
  bool lower;
};

SeatSpots SpotsBeside(platform::Vec3 d) {
  const float sx = d.x < 0 ? -1.0f : 1.0f, sy = d.y < 0 ? -1.0f : 1.0f;
  if (std::fabs(d.y) > std::fabs(d.x)) {
    const Vec2 line{d.x - sx * 1.375f, d.y + sy * 1.3f};
    return {line,
            8.4f,
            {0, line.y + sy * kPitch},
            14.6f,
            d.x,
            {d.x + sx * 1.8f, d.y},
            {0, -sy * 0.85f},
            true,
            sy < 0};
  }
  const Vec2 line{sx * 10.65f, d.y - sy * 2.35f};
  return {line,           5.6f,   {line.x, line.y - kPitch},
          5.6f,           line.x, {d.x, d.y - sy * 1.45f},
          {sx * 1.3f, 0}, false,  sy < 0};
}

// Where the first line of a note of `lines` lines goes, for a note meant at `at` (its first
// line, or sideways for a lower seat its last one: that seat's lines end over its dice).
// Upright a lower seat's lines run down the screen, an upper seat's up.
Vec2 FirstLine(const SeatSpots& s, Vec2 at, int lines) {
  if (!s.upright && s.lower) return {at.x, at.y + kPitch * static_cast<float>(lines - 1)};
  return at;
}

// About how wide `words` run in lines of height 1: capitals and figures widest, spaces and
// marks narrowest; a little wider than the game's font draws them.
float Ems(std::string_view words) {
  float ems = 0;
  for (const char c : words) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x80)
      ems += (u >= 0xC0) ? 0.6f : 0.0f;
    else if (std::isupper(u) || std::isdigit(u))
      ems += 0.8f;
    else if (std::islower(u))
      ems += 0.55f;
    else
      ems += 0.35f;
  }
  return ems;
}

// `words` on one line, or broken at the space that makes the longer of two lines shortest, no
// wider than `width` at height `h`; empty when they do not fit.
std::string Wrapped(std::string_view words, float h, float width, int lines) {
  if (Ems(words) * h <= width) return std::string(words);
  std::string best;
  float shortest = width;
  for (size_t at = words.find(' '); lines > 1 && at != std::string_view::npos;
       at = words.find(' ', at + 1)) {
    const float longer = std::max(Ems(words.substr(0, at)), Ems(words.substr(at + 1))) * h;
    if (longer > shortest) continue;
    shortest = longer;
    best = std::string(words.substr(0, at)) + "\n" + std::string(words.substr(at + 1));
  }
  return best;
}

// Writes `words` into `text` on one line if they fit, else on two when `lines` allows, else
// cut short; the number of lines it took.
int FitLines(platform::Text& text, std::string_view words, float width, int lines) {
  for (const int n : {1, lines})
    for (const float h : {kNoteHeight, kSmallestNote}) {
      std::string shown = Wrapped(words, h, width, n);
      if (shown.empty()) continue;
      text.SetHeight(h);
      text.SetText(std::move(shown));
      return n;
    }
  SeatNames::FitInto(text, words, kSmallestNote, width, kSmallestNote);
  return 1;
}

// Puts `note` with `lines` lines so that its first line stands at `first` and the others go
// down the screen, or upright over an upper seat up it.
void PlaceLines(platform::GameObject& note, const SeatSpots& s, Vec2 first, int lines) {
  const float step = (s.upright && !s.lower) ? kPitch : -kPitch;
  note.SetPosition({first.x, first.y + step * static_cast<float>(lines - 1) / 2, 0});
}

}  // namespace

void RollNotes::ShowNoMove(const std::vector<Player*>& pieces, int value) {
  RollNotes* notes = instance();
  if (!notes) return;
  notes->noMove_ = true;
  notes->SetSeatLine(NoMoveReason(pieces, value));
}

void RollNotes::HideNoMove() {
  RollNotes* notes = instance();
  if (!notes) return;
  if (notes->noMoveNote) notes->noMoveNote->SetActive(false);
  const bool shown = notes->noMove_;
  notes->noMove_ = false;
  if (shown) notes->SetSeatLine({});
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
  auto mark = [&scenes](const std::string& colour, bool shown) {
    if (platform::GameObject* o = scenes.Find(colour + "Seat")) o->SetActive(shown);
  };
  if (!seatLineColour_.empty()) {
    mark(seatLineColour_, true);
    if (platform::GameObject* line = scenes.Find(seatLineColour_ + "Prompt"))
      line->SetActive(false);
  }
  seatLine_ = std::string(words);
  const bool shows = !words.empty() || noMove_;
  seatLineColour_ = shows ? GameController::currentTeam() : std::string();
  if (seatLineColour_.empty()) return;
  // The seat's line stands in its mark's place.
  mark(seatLineColour_, false);
  PlaceSeatLine();
}

void RollNotes::PlaceSeatLine() {
  if (!dice || seatLineColour_.empty()) return;
  const SeatSpots at = SpotsBeside(dice->position());
  platform::GameObject* line =
      platform::Engine::Current().scenes().Find(seatLineColour_ + "Prompt");
  auto* text = line ? line->GetComponent<platform::Text>() : nullptr;
  const int lines = text && !seatLine_.empty()
                        ? FitLines(*text, seatLine_, noMove_ ? at.reasonWidth : at.lineWidth, 2)
                        : 0;
  if (noMove_ && noMoveNote) {
    // Sideways under a lower seat, "No move" stands over its reason's lines.
    const Vec2 first = FirstLine(at, at.line, lines + 1);
    noMoveNote->SetPosition({at.noMoveX, first.y, 0});
    noMoveNote->SetActive(true);
    if (lines)
      PlaceLines(*line, at, at.upright ? at.reason : Vec2{at.reason.x, first.y - kPitch}, lines);
  } else if (lines) {
    PlaceLines(*line, at, FirstLine(at, at.line, lines), lines);
  }
  if (line) line->SetActive(lines > 0);
}

void RollNotes::FollowSpots(const std::function<platform::Vec2(platform::Vec2)>& moved) {
  RollNotes* notes = instance();
  if (!notes) return;
  notes->PlaceSeatLine();
  if (notes->lastRoll && notes->LastRollShown()) {
    const platform::Vec2 was = notes->lastSpot_.xy();
    const platform::Vec2 now = moved(was);
    notes->PlaceLastRoll({now.x, now.y, 0});
  }
}

void RollNotes::PlaceLastRoll(platform::Vec3 spot) {
  lastSpot_ = spot;
  const SeatSpots at = SpotsBeside(spot);
  lastRoll->SetPosition({at.face.x, at.face.y, 0});
  if (lastRollCaption)
    lastRollCaption->gameObject().SetLocalPosition({at.caption.x, at.caption.y, 0});
}

// The last roll's face comes and goes with every roll, so it stays in the scene and only its
// picture and caption are switched: nothing is woken or put to sleep each time.
void RollNotes::ShowLastRoll(int value) {
  if (!instance() || !instance()->lastRoll || !instance()->dice || value < 1 || value > 6) return;
  instance()->PlaceLastRoll(instance()->dice->position());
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
