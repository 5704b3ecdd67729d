// Names of the computer's levels.
#include "match/AiLevel.h"

namespace ai_level {

// Converts levels to their texts and back, with Normal standing in for a stored text that matches
// none.
std::string_view Name(AiLevel level) {
  switch (level) {
    case AiLevel::Easy:
      return "Easy";
    case AiLevel::Hard:
      return "Hard";
    case AiLevel::Normal:
      break;
  }
  return "Normal";
}

// Compares with the texts Name gives, so both directions agree; "hard" in lower case finds
// nothing.
std::optional<AiLevel> Parse(std::string_view name) {
  for (AiLevel level : {AiLevel::Easy, AiLevel::Normal, AiLevel::Hard})
    if (Name(level) == name) return level;
  return std::nullopt;
}

AiLevel FromPreference(const std::optional<std::string_view>& stored) {
  return stored ? Parse(*stored).value_or(AiLevel::Normal) : AiLevel::Normal;
}

}  // namespace ai_level
