// The phone buzzes on a six and on a capture, and only while sound effects are on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../motion/MotionFixture.h"
#include "sound/VibrationController.h"

namespace {

using Vibration = motion_test::MotionFixture;

// Plays one roll per row on a newly opened match and compares the buzzes it caused, in order and
// number, with the row's list. Blue starts at step 10, so a roll of 2 brings it to 12, where Red
// waits in the capture rows. The engine's vibration record carries over from row to row, so its
// size is noted before the roll and only later entries are compared.
TEST_F(Vibration, BuzzesOnASixAndACaptureOnlyWithSoundEffectsOn) {
  const int six = VibrationController::kSixMs, capture = VibrationController::kCaptureMs;
  const struct {
    const char* what;
    const char* sfx;
    int roll;
    bool captures;
    std::vector<int> buzzes;
  } cases[] = {{"a plain roll", "On", 2, false, {}},
               {"a six", "On", 6, false, {six}},
               {"a capture", "On", 2, true, {capture}},
               {"a six with effects off", "Off", 6, false, {}},
               {"a capture with effects off", "Off", 2, true, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine.prefs().Set("SfxPref", c.sfx);
    Open("Quick4", false);
    Place("Blue", 0, 10);
    if (c.captures) PlaceAtBlue("Red", 0, 12);
    const size_t before = engine.system().vibrations().size();
    Force(c.roll);
    ASSERT_TRUE(Roll());
    Settle();
    const std::vector<int>& all = engine.system().vibrations();
    EXPECT_EQ(std::vector<int>(all.begin() + static_cast<long>(before), all.end()), c.buzzes);
  }
}

}  // namespace
