// Playing on at once: from deadline to deadline until a condition holds or nothing is left,
// with nothing heard, right away between frames or just after the frame that asks.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/Audio.h"
#include "platform/FrameLoop.h"

namespace platform_test {
namespace {

using ::testing::ElementsAre;

class RunAheadTest : public EngineTest {
 protected:
  RunAheadTest() {
    engine.audio().Register(AudioClip{"beep", 8000, std::vector<int16_t>(80, 100)});
    GameObject& o = scenes().Create("o");
    player = &o.AddComponent<AudioSource>();
    for (double at : {2.0, 5.0, 9.0})
      engine.scheduler().After(o, at, [this, at] {
        done.push_back(at);
        player->PlayOneShot(engine.audio().Load("beep"));
      });
    owner = &o;
  }
  bool Reached(double at) { return !done.empty() && done.back() >= at; }
  std::vector<std::string> Heard() { return engine.audio().recorder().TakeStartedClips(); }

  GameObject* owner = nullptr;
  AudioSource* player = nullptr;
  std::vector<double> done;
};

TEST_F(RunAheadTest, BetweenFramesItPlaysOnAtOnceToTheConditionAndIsNotHeard) {
  engine.RunAhead([this] { return Reached(5); }, 100);
  EXPECT_THAT(done, ElementsAre(2, 5));
  EXPECT_DOUBLE_EQ(engine.time().time(), 5);
  EXPECT_TRUE(Heard().empty());
  // Afterwards the game goes on as before, and is heard again.
  RunFor(engine, 4);
  EXPECT_THAT(done, ElementsAre(2, 5, 9));
  EXPECT_THAT(Heard(), ElementsAre("beep"));
}

TEST_F(RunAheadTest, AskedDuringAFrameItRunsWhenThatFrameHasEnded) {
  engine.scheduler().After(*owner, 0, [this] {
    engine.RunAhead([] { return false; }, 100);
    done.push_back(0);
  });
  Frame();
  // The frame finished its work first; then everything pending was played, and nothing more.
  EXPECT_THAT(done, ElementsAre(0, 2, 5, 9));
  EXPECT_TRUE(engine.Idle());
  EXPECT_TRUE(Heard().empty());
}

TEST_F(RunAheadTest, StopsAfterItsLimitOfGameTime) {
  engine.RunAhead([] { return false; }, 3);
  EXPECT_THAT(done, ElementsAre(2, 5));
  EXPECT_DOUBLE_EQ(engine.time().time(), 5);
}

}  // namespace
}  // namespace platform_test
