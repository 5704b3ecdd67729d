// The shadow under text: light colours get one, dark ones do not, and it falls further off
// as the font grows, never less than a pixel down.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/render/TextShadow.h"

namespace {

using platform::Color;
using platform::render::TextShadow;
using platform::render::TextShadowFor;

struct ShadowCase {
  const char* name;
  Color color;
  int fontSize;
  TextShadow shadow;
};
void PrintTo(const ShadowCase& c, std::ostream* os) { *os << c.name; }

class TextShadowRule : public ::testing::TestWithParam<ShadowCase> {};

TEST_P(TextShadowRule, FallsWhereTheColourAndSizeSay) {
  const TextShadow got = TextShadowFor(GetParam().color, GetParam().fontSize);
  const TextShadow& want = GetParam().shadow;
  EXPECT_EQ(got.shown, want.shown);
  EXPECT_EQ(got.dx, want.dx);
  EXPECT_EQ(got.dy, want.dy);
  EXPECT_FLOAT_EQ(got.alpha, want.alpha);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextShadowRule,
    ::testing::Values(ShadowCase{"WhiteSmall", {1, 1, 1, 1}, 10, {true, 0, 1, 0.45f}},
                      ShadowCase{"WhiteLarge", {1, 1, 1, 1}, 60, {true, 2, 4, 0.45f}},
                      ShadowCase{"YellowIsLight", {1, 0.9f, 0.2f, 1}, 28, {true, 1, 2, 0.45f}},
                      ShadowCase{"BlueIsDark", {0.2f, 0.3f, 1, 1}, 28, {}},
                      ShadowCase{"BlackHasNone", {0, 0, 0, 1}, 60, {}}));

}  // namespace
