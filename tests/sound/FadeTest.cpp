// The music's fade-in: the player restarts at volume 0 and gains 0.2 per second divided by
// the fade time, reaching exactly 1 after five fade times; it is never unmuted.
#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "sound/AudioFadeController.h"

namespace {

using platform::AudioSource;
using platform::GameObject;

// The constructor builds a room with a muted music player and a separate object that runs the fade
// routine. Tests start the fade with StartFade, move time on with RunFor and read the volume
// through `player`.
class Fade : public ::testing::Test {
 protected:
  Fade() {
    engine.audio().Register(platform::AudioClip{"tune", 100, std::vector<int16_t>(2000, 1)});
    engine.scenes().RegisterScene("Room", [](platform::SceneManager& s) {
      GameObject& music = s.Create("Music");
      AudioSource& player = music.AddComponent<AudioSource>();
      player.SetClip(platform::Engine::Current().audio().Load("tune"));
      player.SetLoop(true);
      player.SetMute(true);
      // The routine's owner is separate from the music object, so destroying the music does not
      // end the routine by way of its owner; the fade itself has to notice.
      s.Create("Fader");
    });
    engine.scenes().LoadScene("Room");
    platform::RunFor(engine, platform::kFrameSeconds);
    player = engine.scenes().Find("Music")->GetComponent<AudioSource>();
  }
  // Start runs the routine's first step at once: tests see the player restarted without running a
  // frame.
  void StartFade(float fadeTime) {
    engine.scheduler().Start(*engine.scenes().Find("Fader"),
                             AudioFadeController::FadeIn(player, fadeTime));
  }

  platform::Engine engine;
  // Declared after the engine so that it is destroyed before it. Both exist before the constructor
  // body runs, which needs Engine::Current for loading the clip.
  platform::EngineScope scope{engine};
  AudioSource* player = nullptr;
};

struct CurveCase {
  const char* name;
  float fadeTime;
  std::vector<std::pair<double, float>> volumeAt;  // seconds after the start, volume
};
void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.name; }

class FadeCurve : public Fade, public ::testing::WithParamInterface<CurveCase> {};

TEST_P(FadeCurve, RisesFrameByFrameToExactlyOne) {
  const CurveCase& c = GetParam();
  // A volume other than 0 beforehand makes the expected 0 at the start prove that the fade resets
  // it.
  player->SetVolume(0.7f);
  StartFade(c.fadeTime);
  EXPECT_TRUE(player->isPlaying());
  double now = 0;
  for (const auto& [at, volume] : c.volumeAt) {
    // Times in the table count from the start, so just the difference is run: going from 1 to 2.5
    // runs 1.5 seconds.
    platform::RunFor(engine, at - now);
    now = at;
    EXPECT_NEAR(player->volume(), volume, 0.01) << "at " << at << " s";
    EXPECT_TRUE(player->mute()) << "at " << at << " s";
  }
  // Intermediate volumes have a tolerance because they grow in frame steps, but the end must be
  // exactly 1.
  EXPECT_EQ(player->volume(), 1.0f);
  EXPECT_EQ(engine.scheduler().pendingCount(), 0u) << "the fade has ended";
}

// For a fade time of 2 the gain is 0.1 per second, giving 0.9 after 9 seconds. The last times lie
// slightly past five fade times to leave room for the final frame. A fade time of 0 must reach 1
// with no time passing.
INSTANTIATE_TEST_SUITE_P(
    Music, FadeCurve,
    ::testing::Values(
        CurveCase{"OneSecond", 1.0f, {{0, 0}, {1, 0.2f}, {2.5, 0.5f}, {4, 0.8f}, {5.1, 1}}},
        CurveCase{"TwoSeconds", 2.0f, {{2.5, 0.25f}, {5, 0.5f}, {9, 0.9f}, {10.1, 1}}},
        CurveCase{"HalfASecond", 0.5f, {{1, 0.4f}, {2, 0.8f}, {2.6, 1}}},
        CurveCase{"NoFadeTime", 0.0f, {{0, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Fade, RestartsThePlayersOwnClip) {
  const size_t before = engine.audio().recorder().events().size();
  StartFade(1.0f);
  const auto& events = engine.audio().recorder().events();
  // Exactly one new event is allowed, so an additional stop or a second start would fail here.
  ASSERT_EQ(events.size(), before + 1);
  EXPECT_TRUE(events.back().started);
  EXPECT_EQ(events.back().clip, "tune");
  EXPECT_FALSE(events.back().oneShot);
}

TEST_F(Fade, StandsStillWhileGameTimeDoes) {
  StartFade(1.0f);
  platform::RunFor(engine, 1);
  engine.time().SetTimeScale(0);
  // The volume is about 0.2 by now, well short of 1, so equality afterwards shows a halted fade
  // and not a finished one.
  const float paused = player->volume();
  platform::RunFor(engine, 2);
  EXPECT_EQ(player->volume(), paused);
}

TEST_F(Fade, EndsWhenThePlayerGoesAway) {
  StartFade(1.0f);
  platform::RunFor(engine, 1);
  // `player` dangles from here on, so just the scheduler is checked.
  engine.scenes().Destroy(*engine.scenes().Find("Music"));
  platform::RunFor(engine, 1);
  EXPECT_EQ(engine.scheduler().pendingCount(), 0u);
}

}  // namespace
