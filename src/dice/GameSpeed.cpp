// The stored game speed and the factor it puts on the match's automatic timings.
#include "dice/GameSpeed.h"

#include "match/GameSelection.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"

namespace {

// Turns the stored speed name into a factor by which pauses are divided and animations sped up.
// Names and factors are indexed by the Level value, so both arrays must keep the enum's order.
constexpr std::array<std::string_view, 3> kNames = {"Normal", "Fast", "Turbo"};
constexpr std::array<double, 3> kFactors = {1, 2, 4};

size_t Index(GameSpeed::Level level) { return static_cast<size_t>(level); }

}  // namespace

std::string_view GameSpeed::Name(Level level) { return kNames[Index(level)]; }

std::optional<GameSpeed::Level> GameSpeed::Parse(std::string_view name) {
  for (Level level : kLevels)
    if (Name(level) == name) return level;
  return std::nullopt;
}

double GameSpeed::Factor(Level level) { return kFactors[Index(level)]; }

GameSpeed::Level GameSpeed::Stored(const platform::Preferences& prefs) {
  const std::string* stored = prefs.Find(kKey);
  // Matching is exact, so a stored "fast" reads as Normal.
  return stored ? Parse(*stored).value_or(Level::Normal) : Level::Normal;
}

void GameSpeed::Choose(platform::Preferences& prefs, Level level) {
  prefs.Set(kKey, Name(level));
  prefs.Save();
}

// The preference is read on each call, so a new choice counts from the next timing that asks for
// it.
double GameSpeed::Current() { return Factor(Stored(platform::Engine::Current().prefs())); }

double GameSpeed::OnTurnOf(std::string_view colour) {
  return GameSelection::IsComputerSeat(colour) ? Current() : 1;
}
