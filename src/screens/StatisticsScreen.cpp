// Filling the statistics panel from the stored counts.
#include "screens/StatisticsScreen.h"

#include "match/MatchStats.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"

namespace {

// Turns stored counts into words and puts them on scene objects looked up by name. Fill reads the
// counts from the preferences, has FigureObject build the names of the target objects and passes
// both to Write, which leaves things as they are when the object or its text component is absent.
// The figures of the game types are written first, then those of the computer group.
void Write(platform::SceneManager& scenes, const std::string& object, std::string words) {
  if (platform::GameObject* o = scenes.Find(object))
    if (auto* text = o->GetComponent<platform::Text>()) text->SetText(std::move(words));
}

}  // namespace

std::string StatisticsScreen::RowName(const GameType& type) {
  if (type.classic) return "Classic";
  std::string name = "Quick ";
  // The number is the size of the first seating, so a type that is not classic must have at least
  // one: three entries there give "Quick 3 local".
  name += std::to_string(type.seatings.front().size());
  name += type.isComputer ? " vs CPU" : " local";
  return name;
}

std::string StatisticsScreen::FigureObject(std::string_view figure, std::string_view group) {
  std::string name = "Stats";
  name += figure;
  // Without a group the dot is left out too, as in "StatsStreak".
  if (!group.empty()) {
    name += '.';
    name += group;
  }
  return name;
}

std::string StatisticsScreen::PlaceWords(int place) {
  switch (place) {
    case 1:
      return "1st";
    case 2:
      return "2nd";
    case 3:
      return "3rd";
    case 0:
      return "-";
    default: {
      std::string words = std::to_string(place);
      words += "th";
      return words;
    }
  }
}

void StatisticsScreen::Fill(platform::SceneManager& scenes, const platform::Preferences& prefs) {
  using S = MatchStats;
  for (const GameType& type : GameType::All()) {
    Write(scenes, FigureObject("Played", type.game),
          std::to_string(S::Get(prefs, type.game, "Played")));
    // Only a match against the computer has a person's win to count.
    Write(scenes, FigureObject("Won", type.game),
          type.isComputer ? std::to_string(S::Get(prefs, type.game, "Won")) : "-");
  }
  Write(scenes, FigureObject("Played", S::kComputer),
        std::to_string(S::Get(prefs, S::kComputer, "Played")));
  Write(scenes, FigureObject("Won", S::kComputer),
        std::to_string(S::Get(prefs, S::kComputer, "Won")));
  // A stored 2 reads "Best place vs CPU: 2nd", a stored 0 ends in "-".
  Write(scenes, FigureObject("BestPlace", {}),
        "Best place vs CPU: " + PlaceWords(S::Get(prefs, S::kComputer, "BestPlace")));
  Write(scenes, FigureObject("Streak", {}),
        "Winning streak: " + std::to_string(S::Get(prefs, S::kComputer, "Streak")));
}
