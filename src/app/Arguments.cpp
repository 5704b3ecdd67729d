// Plain decimal numbers.
#include "app/Arguments.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace app {

namespace {

// Turns strictly decimal text into numbers. Both parsers check the characters with AllDigits
// first, since std::from_chars alone would stop quietly at a foreign character and, for doubles,
// accept a minus sign or "inf".
bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::optional<uint64_t> ParseWholeNumber(std::string_view text) {
  if (!AllDigits(text)) return std::nullopt;
  uint64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> ParseDecimal(std::string_view text) {
  const size_t point = text.find('.');
  // Without a point, substr takes the whole text. Each side of a point needs digits, so ".5", "2."
  // and "1.2.3" give nothing.
  if (!AllDigits(text.substr(0, point))) return std::nullopt;
  if (point != std::string_view::npos && !AllDigits(text.substr(point + 1))) return std::nullopt;
  double value = 0;
  const auto [end, ec] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

}  // namespace app
