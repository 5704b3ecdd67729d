// Colour vocabulary helpers.
#include "match/Colours.h"

#include <algorithm>

namespace colours {

// Colour names become one-letter codes, which StepEntry joins with a step to form label text, as
// "b" and 12 give "b12_"; IsSafeLabel matches a block's complete name.
std::string_view TeamCode(std::string_view colour) {
  if (colour == "Blue") return "b";
  if (colour == "Green") return "g";
  if (colour == "Red") return "r";
  return "y";
}

std::string StepEntry(std::string_view teamCode, int step) {
  std::string s(teamCode);
  s += std::to_string(step);
  s += '_';
  return s;
}

bool IsSafeLabel(std::string_view blockName) {
  return std::find(kSafeLabels.begin(), kSafeLabels.end(), blockName) != kSafeLabels.end();
}

}  // namespace colours
