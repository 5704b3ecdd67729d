// The two sound preferences in a match: effects heard only with "SfxPref" at "On" (an
// unset value is stored as "Off"), and the music muted only with "MusicPref" at "Off".
#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "support/MatchFixture.h"

namespace {

struct SoundCase {
  std::optional<std::string> sfx, music;  // nullopt: not stored
  bool effectsHeard;
  bool musicMuted;
  const char* sfxStored;
};

class SoundPreferences : public MatchFixture, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(SoundPreferences, DecideWhatAMatchPlays) {
  const SoundCase& c = GetParam();
  if (c.sfx) engine.prefs().Set("SfxPref", *c.sfx);
  if (c.music) engine.prefs().Set("MusicPref", *c.music);
  Open("2Player", false);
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
  ASSERT_NE(engine.prefs().Find("SfxPref"), nullptr);
  EXPECT_EQ(*engine.prefs().Find("SfxPref"), c.sfxStored);
}

INSTANTIATE_TEST_SUITE_P(Match, SoundPreferences,
                         ::testing::Values(SoundCase{"On", "On", true, false, "On"},
                                           SoundCase{"Off", "Off", false, true, "Off"},
                                           SoundCase{"On", "Off", true, true, "On"},
                                           SoundCase{"Off", "On", false, false, "Off"},
                                           SoundCase{std::nullopt, std::nullopt, false, false,
                                                     "Off"},
                                           SoundCase{"on", "off", false, false, "Off"}));

}  // namespace
