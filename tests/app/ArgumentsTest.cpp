// Numbers as the command line reads them: plain decimal, nothing else.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/Arguments.h"

namespace app_test {
namespace {

using app::ParseDecimal;
using app::ParseWholeNumber;

// Fixes which texts the two number parsers accept and which give no value, each test walking a
// table of texts and expected results. The refused rows are mostly forms that the C library's
// strtoull or strtod would take, such as a leading blank, a sign, a hex prefix or an exponent.
TEST(ArgumentsTest, WholeNumbersArePlainDecimalDigits) {
  const struct {
    std::string text;
    // The largest accepted value is 2^64 - 1; the text one higher gives no value instead of
    // wrapping to 0.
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
  // Exact comparison works for doubles here because 2.5, 0.25 and 7.5 have exact binary forms.
  for (const auto& c : cases) EXPECT_EQ(ParseDecimal(c.text), c.value) << "'" << c.text << "'";
}

}  // namespace
}  // namespace app_test
