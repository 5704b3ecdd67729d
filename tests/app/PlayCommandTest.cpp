// `ludo play` where no window can be seen: without a display, with a display that cannot be
// reached, or on a video driver that draws nowhere, it says so in one line that points to
// xvfb-run and `ludo script`, and exits with status 2.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "support/LudoProcess.h"

namespace app_test {
namespace {

using test_support::RunLudo;
using ::testing::HasSubstr;

TEST(PlayCommandTest, NoVisibleWindowIsRefusedInOneLine) {
  const test_support::TempFolder prefs;
  const struct {
    test_support::Environment environment;
    std::string reason;
  } cases[] = {
      {{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}, "ludo play: no display"},
      {{"DISPLAY=:4093", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"},
       "ludo play: cannot open the display ':4093'"},
      {{"SDL_VIDEODRIVER=offscreen"}, "ludo play: the 'offscreen' video driver draws nowhere"},
      {{"SDL_VIDEODRIVER=dummy"}, "ludo play: the 'dummy' video driver draws nowhere"},
  };
  for (const auto& c : cases) {
    test_support::Environment environment = c.environment;
    environment.push_back(test_support::WithoutLeakChecks());
    const auto run = RunLudo({"--prefs-dir", prefs.path(), "play", "--no-adverts"}, "",
                             test_support::Output::Captured, environment);
    EXPECT_EQ(run.status, 2) << c.reason;
    EXPECT_THAT(run.err, HasSubstr(c.reason));
    EXPECT_THAT(run.err, HasSubstr("'xvfb-run -a ludo play'"));
    EXPECT_THAT(run.err, HasSubstr("'ludo script FILE'"));
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "not one line: " << run.err;
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
}  // namespace app_test
