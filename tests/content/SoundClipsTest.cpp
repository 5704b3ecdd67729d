// Checks the synthesised sound clips: each is registered under its resource name with a
// plausible length, made when first asked for as it would be at once, is audible without
// clipping, starts and ends quietly, and repeats exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "content/SoundClips.h"

namespace {

struct Expected {
  std::string_view name;
  double minSeconds;
  double maxSeconds;
};

constexpr Expected kClips[] = {
    {"DiceClick_v1", 0.3, 0.6}, {"playerWalk", 0.08, 0.2},     {"opening", 0.35, 0.7},
    {"cut", 0.2, 0.45},         {"playerHomeReach", 0.6, 1.0}, {"click_v1", 0.02, 0.1},
    {"victorySound", 1.8, 3.2}, {"bgMusic", 12.0, 20.0},
};

constexpr int kFullScale = 32767;

TEST(SoundClips, EveryClipIsRegisteredWithAPlausibleLength) {
  platform::Audio audio;
  content::RegisterSoundClips(audio);
  for (const Expected& e : kClips) {
    SCOPED_TRACE(e.name);
    const platform::AudioClip* clip = audio.Load(e.name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, e.name);
    EXPECT_EQ(clip->sampleRate, 44100);
    EXPECT_GE(clip->duration(), e.minSeconds);
    EXPECT_LE(clip->duration(), e.maxSeconds);
    // Made when first asked for, it is the same sound as one synthesised at once.
    EXPECT_EQ(clip->pcm(), content::SynthesiseClip(e.name).samples);
  }
}

TEST(SoundClips, AClipToBeMadeIsMadeOnceWhenFirstAskedFor) {
  int made = 0;
  platform::AudioClip clip;
  clip.sampleRate = 100;
  clip.make = [&made] {
    ++made;
    return std::vector<int16_t>(250, 7);
  };
  EXPECT_EQ(made, 0);
  EXPECT_DOUBLE_EQ(clip.duration(), 2.5);
  EXPECT_EQ(clip.pcm().size(), 250u);
  EXPECT_EQ(made, 1);
}

TEST(SoundClips, ClipsAreAudibleNeverClipAndStartAndEndQuietly) {
  for (const Expected& e : kClips) {
    SCOPED_TRACE(e.name);
    const platform::AudioClip clip = content::SynthesiseClip(e.name);
    ASSERT_FALSE(clip.samples.empty());
    double energy = 0;
    int loudest = 0;
    for (int16_t s : clip.samples) {
      energy += static_cast<double>(s) * s;
      loudest = std::max(loudest, std::abs(static_cast<int>(s)));
    }
    const double rms = std::sqrt(energy / clip.samples.size());
    EXPECT_GT(rms, 0.01 * kFullScale);
    EXPECT_LT(loudest, kFullScale);
    EXPECT_LT(std::abs(clip.samples.front()), 0.01 * kFullScale);
    EXPECT_LT(std::abs(clip.samples.back()), 0.01 * kFullScale);
  }
}

TEST(SoundClips, UnknownNameGivesAnEmptyClip) {
  const platform::AudioClip clip = content::SynthesiseClip("noSuchSound");
  EXPECT_TRUE(clip.samples.empty());
  EXPECT_EQ(clip.duration(), 0);
}

TEST(SoundClips, SynthesisRepeatsExactlyWhateverCameBefore) {
  for (const Expected& e : kClips) {
    SCOPED_TRACE(e.name);
    const platform::AudioClip first = content::SynthesiseClip(e.name);
    // Something else in between must not disturb the next run of the same clip.
    content::SynthesiseClip(e.name == "cut" ? "DiceClick_v1" : "cut");
    const platform::AudioClip second = content::SynthesiseClip(e.name);
    EXPECT_EQ(first.samples, second.samples);
  }
}

}  // namespace
