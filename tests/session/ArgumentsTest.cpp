// Numbers as the command line reads them (plain decimal, nothing else) and the short
// quotations of long arguments in error messages.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "session/Arguments.h"

namespace app_test {
namespace {

using app::Excerpt;
using app::ParseDecimal;
using app::ParseWholeNumber;
using app::ShortenQuotedInputs;

// Checks the argument readers and the quoting helpers with tables that pair an input with its
// exact result. For the number readers an empty optional means that the text is refused as a
// whole, with no partial value. The constant holds the three UTF-8 bytes of the ellipsis
// character, which the quoting helpers put after a cut.
const std::string kEllipsis = "\xE2\x80\xA6";

TEST(ArgumentsTest, WholeNumbersArePlainDecimalDigits) {
  // The table holds both sides of the 64-bit limit: 18446744073709551615 is the largest value that
  // fits, and one more is refused instead of wrapping to 0.
  const struct {
    std::string text;
    std::optional<uint64_t> value;
  } cases[] = {
      {"0", 0},
      {"42", 42},
      {"010", 10},  // leading zeros do not make it octal
      {"18446744073709551615", 18446744073709551615ULL},
      {"18446744073709551616", std::nullopt},
      {"", std::nullopt},
      {" 5", std::nullopt},
      {"5 ", std::nullopt},
      {"+5", std::nullopt},
      {"-1", std::nullopt},
      {"0x10", std::nullopt},
      {"0b1", std::nullopt},
      {"1e3", std::nullopt},
      {"2.0", std::nullopt},
      {"5x", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseWholeNumber(c.text), c.value) << "'" << c.text << "'";
}

TEST(ArgumentsTest, DecimalsAreDigitsWithAnOptionalFraction) {
  const struct {
    std::string text;
    std::optional<double> value;
  } cases[] = {
      {"0", 0.0},
      {"20", 20.0},
      {"2.5", 2.5},
      {"0.25", 0.25},
      {"007.50", 7.5},
      {"", std::nullopt},
      {".5", std::nullopt},
      {"5.", std::nullopt},
      {"1.2.3", std::nullopt},
      {" 5", std::nullopt},
      {"+5", std::nullopt},
      {"-1", std::nullopt},
      {"1e1", std::nullopt},
      {"0x1p3", std::nullopt},
      {"nan", std::nullopt},
      {"inf", std::nullopt},
      {"infinity", std::nullopt},
      {std::string(400, '9'), std::nullopt},  // too large to be finite
  };
  // Comparing doubles exactly works here because the accepted values, such as 0.25 and 7.5, have
  // exact binary forms.
  for (const auto& c : cases) EXPECT_EQ(ParseDecimal(c.text), c.value) << "'" << c.text << "'";
}

TEST(ArgumentsTest, ExcerptsKeepAtMost80BytesAndWholeCharacters) {
  // After 79 letters this character would fill bytes 80 and 81, so it is dropped whole and the
  // excerpt keeps 79 bytes. After 78 it ends exactly at byte 80 and stays. The ellipsis comes on
  // top of the 80 bytes.
  const std::string e = "\xC3\xA9";  // one character in two bytes
  const struct {
    std::string text;
    std::string excerpt;
  } cases[] = {
      {"", ""},
      {std::string(80, 'a'), std::string(80, 'a')},
      {std::string(81, 'a'), std::string(80, 'a') + kEllipsis},
      {std::string(79, 'a') + e + "b", std::string(79, 'a') + kEllipsis},
      {std::string(78, 'a') + e + "b", std::string(78, 'a') + e + kEllipsis},
  };
  for (const auto& c : cases) EXPECT_EQ(Excerpt(c.text), c.excerpt) << c.text;
}

TEST(ArgumentsTest, MessagesQuoteLongInputsAsExcerpts) {
  const std::string a(100, 'a'), b(90, 'b');
  const std::string shortA = std::string(80, 'a') + kEllipsis;
  const std::string shortB = std::string(80, 'b') + kEllipsis;
  // Every occurrence of an input is shortened. For an option the part after the equals sign counts
  // by itself, since the message spaces it differently. Where one input contains another, the
  // longer must win: shortening the 90 b's first would leave the 190-byte text unrecognisable.
  const struct {
    std::string message;
    std::vector<std::string> inputs;
    std::string shortened;
  } cases[] = {
      {"'" + a + "' and '" + a + "'", {a}, "'" + shortA + "' and '" + shortA + "'"},
      {"--x = " + b, {"--x=" + b}, "--x = " + shortB},
      {"bad '" + a + b + "'", {b, a + b}, "bad '" + std::string(80, 'a') + kEllipsis + "'"},
      {"short 'x' stays", {"x", a}, "short 'x' stays"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShortenQuotedInputs(c.message, c.inputs), c.shortened);
}

}  // namespace
}  // namespace app_test
