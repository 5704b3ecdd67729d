// The two sound preferences in a match: effects heard only with "SfxPref" at "On" (an
// unset value is stored as "Off"), and the music muted only with "MusicPref" at "Off".
#include <gmock/gmock.h>

#include <optional>
#include <ostream>
#include <string>

#include "support/MatchFixture.h"

namespace {

// Each case gives the two stored values before the match and what must be heard, muted and stored
// after one blue move. Both preferences go in before the match opens, because its start reads them
// and rewrites "SfxPref".
struct SoundCase {
  const char* name;
  std::optional<std::string> sfx, music;  // nullopt: not stored
  bool effectsHeard;
  bool musicMuted;
  const char* sfxStored;
};

void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.name; }

class SoundPreferences : public MatchFixture, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(SoundPreferences, DecideWhatAMatchPlays) {
  const SoundCase& c = GetParam();
  if (c.sfx) engine.prefs().Set("SfxPref", *c.sfx);
  if (c.music) engine.prefs().Set("MusicPref", *c.music);
  Open("2Player", false);
  // Forcing the roll makes the same move available in each case, so differences in sound come from
  // the preferences.
  Force(6);
  ASSERT_TRUE(Roll());
  Settle();
  ASSERT_TRUE(Tap("Blue", 0));
  Settle();

  std::vector<std::string> effects;
  for (const std::string& clip : Sounds())
    if (clip != "bgMusic") effects.push_back(clip);
  EXPECT_EQ(!effects.empty(), c.effectsHeard) << ::testing::PrintToString(effects);
  auto* music = engine.scenes().Find("MusicGameObject")->GetComponent<platform::AudioSource>();
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->mute(), c.musicMuted);
  // Checked for null first, because the next line dereferences the result.
  ASSERT_NE(engine.prefs().Find("SfxPref"), nullptr);
  EXPECT_EQ(*engine.prefs().Find("SfxPref"), c.sfxStored);
}

// Lower-case values show that the two checks lean opposite ways: "on" is not "On", so effects are
// silent and "Off" is stored, while "off" is not "Off", so the music is not muted.
INSTANTIATE_TEST_SUITE_P(
    Match, SoundPreferences,
    ::testing::Values(SoundCase{"BothOn", "On", "On", true, false, "On"},
                      SoundCase{"BothOff", "Off", "Off", false, true, "Off"},
                      SoundCase{"MusicOff", "On", "Off", true, true, "On"},
                      SoundCase{"EffectsOff", "Off", "On", false, false, "Off"},
                      SoundCase{"NeitherStored", std::nullopt, std::nullopt, false, false, "Off"},
                      SoundCase{"LowerCase", "on", "off", false, false, "Off"}),
    [](const ::testing::TestParamInfo<SoundCase>& info) { return std::string(info.param.name); });

}  // namespace
