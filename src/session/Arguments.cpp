// Plain decimal numbers and short quotations of long arguments.
#include "session/Arguments.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/Log.h"

namespace app {

namespace {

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
  if (!AllDigits(text.substr(0, point))) return std::nullopt;
  if (point != std::string_view::npos && !AllDigits(text.substr(point + 1))) return std::nullopt;
  // strtod rather than from_chars, which the web build's standard library lacks for
  // floating point. The text is digits with at most one '.', read in the "C" locale the
  // program never leaves; too large a value, or one too small to be told from zero, is refused.
  const std::string digits(text);
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(digits.c_str(), &end);
  if (end != digits.c_str() + digits.size() || !std::isfinite(value) ||
      (errno == ERANGE && value == 0))
    return std::nullopt;
  return value;
}

std::string Excerpt(std::string_view text) {
  if (text.size() <= kExcerptBytes) return platform::Printable(text);
  size_t cut = kExcerptBytes;
  // Step back over continuation bytes so that the cut falls between two characters.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return platform::Printable(text.substr(0, cut)) + "\xE2\x80\xA6";
}

std::string ShortenQuotedInputs(std::string message, const std::vector<std::string>& inputs) {
  std::vector<std::string_view> longOnes;
  for (const std::string& input : inputs) {
    if (input.size() > kExcerptBytes) longOnes.push_back(input);
    if (const size_t eq = input.find('=');
        eq != std::string::npos && input.size() - eq - 1 > kExcerptBytes)
      longOnes.push_back(std::string_view(input).substr(eq + 1));
  }
  // The longest first, so that an input holding another is cut as a whole.
  std::sort(longOnes.begin(), longOnes.end(),
            [](std::string_view a, std::string_view b) { return a.size() > b.size(); });
  for (std::string_view input : longOnes) {
    const std::string excerpt = Excerpt(input);
    for (size_t at = message.find(input); at != std::string::npos;
         at = message.find(input, at + excerpt.size()))
      message.replace(at, input.size(), excerpt);
  }
  return platform::Printable(message);
}

}  // namespace app
