// Counting an ended match into the stored statistics.
#include "match/MatchStats.h"

#include <algorithm>
#include <charconv>

#include "match/GameSelection.h"
#include "platform/Engine.h"
#include "turn/GameController.h"
#include "turn/MatchCheck.h"

namespace {

// Reads through Get, so a missing or malformed figure counts as 0 and is overwritten. Storing is
// left to Count, which saves once after all its changes.
void Add(platform::Preferences& prefs, std::string_view group, std::string_view figure, int by) {
  prefs.Set(MatchStats::Key(group, figure),
            std::to_string(MatchStats::Get(prefs, group, figure) + by));
}

// The 1-based place of the first of `people` in the finishing order; a colour that has not
// finished when a quick match ends comes last.
int PlaceOf(const std::vector<std::string>& people, const std::vector<std::string>& finishers,
            int colours) {
  // With finishers Red, Blue and Blue the only person, the match is at i = 1 and the place is 2.
  for (size_t i = 0; i < finishers.size(); ++i)
    if (std::find(people.begin(), people.end(), finishers[i]) != people.end())
      return static_cast<int>(i) + 1;
  return colours;
}

}  // namespace

std::string MatchStats::Key(std::string_view group, std::string_view figure) {
  return "Stats." + std::string(group) + "." + std::string(figure);
}

int MatchStats::Get(const platform::Preferences& prefs, std::string_view group,
                    std::string_view figure) {
  // The whole text must be a number that is not negative: "12" gives 12, while "12x", "-3" or a
  // value too large for int gives 0.
  const std::string* text = prefs.Find(Key(group, figure));
  int value = 0;
  if (!text) return 0;
  const char* end = text->data() + text->size();
  const auto [stop, error] = std::from_chars(text->data(), end, value);
  return error == std::errc{} && stop == end && value >= 0 ? value : 0;
}

// An empty game changes nothing and saves nothing. Without a computer opponent only the game's
// Played figure grows.
void MatchStats::Count(platform::Preferences& prefs, const Result& r) {
  if (r.game.empty()) return;
  Add(prefs, r.game, "Played", 1);
  if (r.vsComputer) {
    if (r.won) Add(prefs, r.game, "Won", 1);
    Add(prefs, kComputer, "Played", 1);
    if (r.won) Add(prefs, kComputer, "Won", 1);
    const int best = Get(prefs, kComputer, "BestPlace");
    // A best of 0 means no place is recorded yet, and a place of 0 is never stored. A best of 3
    // followed by place 2 becomes 2.
    if (r.place > 0 && (best == 0 || r.place < best))
      prefs.Set(Key(kComputer, "BestPlace"), std::to_string(r.place));
    // The streak runs across all game types: a win turns 4 into 5, a loss sets 0.
    prefs.Set(Key(kComputer, "Streak"),
              std::to_string(r.won ? Get(prefs, kComputer, "Streak") + 1 : 0));
  }
  prefs.Save();
}

MatchStats::Result MatchStats::Ended() {
  Result r;
  // Options that name no type of their computer flag are seated, and so counted, as the
  // classic game.
  r.game = GameType::SeatedAs(GameSelection::game(), GameSelection::isComputer()).game;
  r.vsComputer = GameSelection::isComputer();
  if (!r.vsComputer) return r;
  std::vector<std::string> people;
  for (const std::string& colour : MatchCheck::seated())
    if (!GameSelection::IsComputerSeat(colour)) people.push_back(colour);
  const std::vector<std::string> finishers = *GameController::GetQuickWinners();
  // The classic game is judged by its single winner, so a loss has no place and leaves 0.
  if (GameSelection::IsClassic()) {
    const std::string& winner = GameController::GetWinningTeam();
    r.won = std::find(people.begin(), people.end(), winner) != people.end();
    r.place = r.won ? 1 : 0;
  } else {
    r.place = PlaceOf(people, finishers, static_cast<int>(MatchCheck::seated().size()));
    r.won = r.place == 1;
  }
  return r;
}

// Ended reads the live options, seats and standings, so call this once per match, while they still
// describe it.
void MatchStats::CountEnded() { Count(platform::Engine::Current().prefs(), Ended()); }
