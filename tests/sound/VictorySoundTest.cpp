// The victory screen's sound: the music stops, the jingle plays only with "SfxPref" exactly
// "On", and the music comes back from its beginning through the five-second fade, muted
// throughout when "MusicPref" is "Off".
#include <gmock/gmock.h>

#include <optional>
#include <ostream>
#include <string>

#include "sound/VictorySoundController.h"
#include "support/MatchFixture.h"

namespace {

using platform::AudioSource;

// Shows the victory screen in a real match and checks the order of audio events and the music's
// volume and mute afterwards. ShowVictory does the setting up and marks the recorder's position in
// `events`; AudioSince reports what came after that mark, and a test may move the mark forward to
// look at a later action alone. `music` points into the open scene, so it is usable only after
// ShowVictory has run.
class Victory : public MatchFixture {
 protected:
  // Opens a match with this music switch, then sets the effects switch after the match
  // start has rewritten it, and shows the victory screen.
  void ShowVictory(std::optional<std::string> sfx, const std::string& musicPref = "On") {
    // Stored before the match opens, unlike the effects switch, so that the music is already
    // playing under this setting when the screen appears.
    engine.prefs().Set("MusicPref", musicPref);
    Open("Quick2", false);
    Wait(platform::kFrameSeconds);
    music = engine.scenes().Find("MusicGameObject")->GetComponent<AudioSource>();
    ASSERT_TRUE(music->isPlaying());
    if (sfx)
      engine.prefs().Set("SfxPref", *sfx);
    else
      engine.prefs().Delete("SfxPref");
    Sounds();
    events = engine.audio().recorder().events().size();
    GameVariables::Instance()->victoryScreen->SetActive(true);
    // One frame lets the screen's controller run; the events compared by the jingle test all fall
    // within it.
    Wait(platform::kFrameSeconds);
  }
  // What the players did since the screen was shown: "player:clip" or "player:stop".
  std::vector<std::string> AudioSince() {
    std::vector<std::string> out;
    const auto& all = engine.audio().recorder().events();
    for (size_t i = events; i < all.size(); ++i)
      out.push_back(all[i].source + ":" + (all[i].started ? all[i].clip : "stop"));
    return out;
  }

  AudioSource* music = nullptr;
  size_t events = 0;
};

struct JingleCase {
  const char* name;
  std::optional<std::string> sfx;
  bool jingle;
};
void PrintTo(const JingleCase& c, std::ostream* os) { *os << c.name; }

class Jingle : public Victory, public ::testing::WithParamInterface<JingleCase> {};

// The whole list is compared, so the order counts too: the jingle starts after the music stops and
// before it starts again.
TEST_P(Jingle, PlaysOnlyWhenEffectsAreExactlyOn) {
  ShowVictory(GetParam().sfx);
  std::vector<std::string> expected = {"MusicGameObject:stop"};
  if (GetParam().jingle) expected.push_back("VictorySound:victorySound");
  expected.push_back("MusicGameObject:bgMusic");
  EXPECT_EQ(AudioSince(), expected);
}

// An absent switch silences the jingle, whereas the button click is heard without one.
INSTANTIATE_TEST_SUITE_P(Sfx, Jingle,
                         ::testing::Values(JingleCase{"On", "On", true},
                                           JingleCase{"Off", "Off", false},
                                           JingleCase{"Absent", std::nullopt, false},
                                           JingleCase{"LowerCaseOn", "on", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct MusicCase {
  const char* name;
  const char* musicPref;
  bool muted;
};
void PrintTo(const MusicCase& c, std::ostream* os) { *os << c.name; }

class MusicReturn : public Victory, public ::testing::WithParamInterface<MusicCase> {};

// The volume rises evenly, so 2.5 s of 5 gives 0.5, and 5.1 s is just past the end, at full
// volume. The tolerance of 0.02 is worth 0.1 s of fade, which covers the frame already run by
// ShowVictory. A muted source must still play and fade.
TEST_P(MusicReturn, FadesInOverFiveSecondsAndKeepsItsMute) {
  ShowVictory("On", GetParam().musicPref);
  struct Instant {
    double after;
    float volume;
  };
  double now = 0;
  for (const Instant& i : {Instant{0, 0}, Instant{2.5, 0.5f}, Instant{5.1, 1}}) {
    // Wait takes a duration, not a moment: the steps are 0, 2.5 and 2.6 s.
    Wait(i.after - now);
    now = i.after;
    EXPECT_NEAR(music->volume(), i.volume, 0.02) << "at " << i.after << " s";
    EXPECT_EQ(music->mute(), GetParam().muted) << "at " << i.after << " s";
    EXPECT_TRUE(music->isPlaying());
  }
}

INSTANTIATE_TEST_SUITE_P(Music, MusicReturn,
                         ::testing::Values(MusicCase{"On", "On", false},
                                           MusicCase{"Off", "Off", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Victory, ReturnHomeStopsTheJingle) {
  ShowVictory("On");
  // Moves the mark past the events of showing the screen, so the single stop expected below is the
  // handler's own and the music is seen to be left alone.
  events = engine.audio().recorder().events().size();
  ASSERT_TRUE(engine.handlers().CallInScene(engine.scenes(), "VictorySoundController.StopAudio"));
  EXPECT_THAT(AudioSince(), ::testing::ElementsAre("VictorySound:stop"));
}

}  // namespace
