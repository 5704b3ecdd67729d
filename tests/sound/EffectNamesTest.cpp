// The in-match effects by name: each stops the effect sounding on the main player, then
// starts its own clip; "kill" is none of their names (the capture's is "Kill"), so it only stops.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "sound/SFXController.h"
#include "support/MatchFixture.h"

namespace {

class EffectNames : public MatchFixture {
 protected:
  // Opens a match and runs its first frame, when the effects' players and clips are found.
  void SetUp() override {
    Open("Quick2", false);
    Wait(platform::kFrameSeconds);
    engine.prefs().Set("SfxPref", "On");
  }
  // What the players did from event `from` on: "player:clip" or "player:stop".
  std::vector<std::string> AudioSince(size_t from) {
    std::vector<std::string> out;
    const auto& all = engine.audio().recorder().events();
    for (size_t i = from; i < all.size(); ++i)
      out.push_back(all[i].source + ":" + (all[i].started ? all[i].clip : "stop"));
    return out;
  }
};

TEST_F(EffectNames, EachStopsTheSoundingEffectAndOnlyAKnownNameStartsAClip) {
  const struct {
    const char* name;
    std::vector<std::string> audio;
  } cases[] = {
      {"dice", {"SoundEffects:stop", "SoundEffects:DiceClick_v1"}},
      {"Walk", {"SoundEffects:stop", "SoundEffects:playerWalk"}},
      {"ComeFromHome", {"SoundEffects:stop", "SoundEffects:opening"}},
      {"Kill", {"SoundEffects:stop", "SoundEffects:cut"}},
      {"victory", {"SoundEffects:stop", "SoundEffects:playerHomeReach"}},
      // The enemy's fall at a capture asks for "kill": it cuts off the walk and plays nothing.
      {"kill", {"SoundEffects:stop"}},
      {"", {"SoundEffects:stop"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SFXController::PlaySound("Walk");
    const size_t from = engine.audio().recorder().events().size();
    SFXController::PlaySound(c.name);
    EXPECT_EQ(AudioSince(from), c.audio);
  }
}

}  // namespace
