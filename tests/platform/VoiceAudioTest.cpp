// What a voiced audio back end is told to do for a sequence of requests: sounds start at the
// frame's end, a player's own clip starts over, a stop cancels the frame's earlier requests,
// sounds end with their objects, and loops asked for before anything can sound wait.
#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/VoiceAudioBackend.h"

namespace platform_test {
namespace {

// Notes every call the policy makes, in a line each: "sound tune loop 1 #1", "silence #1",
// "volume #1 0". Voices are numbered from 1; nothing sounds while it is not ready.
class NotingBackend : public VoiceAudioBackend {
 public:
  bool ready = true;
  std::vector<int> finished;
  std::vector<std::string> notes;

 private:
  int Sound(const AudioClip& clip, bool loop, float volume) override {
    if (!ready) return kNotYet;
    std::ostringstream note;
    note << "sound " << clip.name << (loop ? " loop " : " ") << volume << " #" << ++last_;
    notes.push_back(note.str());
    return last_;
  }
  void Silence(int voice) override { notes.push_back("silence #" + std::to_string(voice)); }
  void SetVolume(int voice, float volume) override {
    std::ostringstream note;
    note << "volume #" << voice << " " << volume;
    notes.push_back(note.str());
  }
  bool Sounding(int voice) const override {
    return std::find(finished.begin(), finished.end(), voice) == finished.end();
  }
  int last_ = 0;
};

struct PolicyCase {
  const char* name;
  // "A play", "A shot", "A stop", "A mute", "A gone" for players A (its own clip "tune"
  // loops) and B (its own clip "chime" does not); "pump" ends the frame; "unready" and
  // "ready" say whether anything can sound; "end N" finishes voice N.
  std::vector<std::string> steps;
  std::vector<std::string> notes;
};
void PrintTo(const PolicyCase& c, std::ostream* os) { *os << c.name; }

class VoicePolicy : public EngineTest, public ::testing::WithParamInterface<PolicyCase> {
 protected:
  void SetUp() override {
    engine.audio().SetBackend(&backend);
    a = &Player("A", tune, true);
    b = &Player("B", chime, false);
  }
  void TearDown() override {
    scenes().DestroyAll();
    engine.audio().SetBackend(nullptr);
  }
  AudioSource& Player(const char* name, const AudioClip& clip, bool loop) {
    AudioSource& s = scenes().Create(name).AddComponent<AudioSource>();
    s.SetClip(&clip);
    s.SetLoop(loop);
    return s;
  }
  void Run(const std::string& step) {
    if (step == "pump") return backend.Pump(scenes());
    if (step == "ready" || step == "unready") {
      backend.ready = step == "ready";
      return;
    }
    if (step.rfind("end ", 0) == 0) return backend.finished.push_back(std::stoi(step.substr(4)));
    AudioSource& s = step[0] == 'A' ? *a : *b;
    const std::string what = step.substr(2);
    if (what == "play") s.Play();
    if (what == "shot") s.PlayOneShot(&hit);
    if (what == "stop") s.Stop();
    if (what == "mute") s.SetMute(true);
    if (what == "gone") scenes().Destroy(s.gameObject());
  }

  AudioClip tune{"tune", 100, {1, 2}}, chime{"chime", 100, {1, 2}}, hit{"hit", 100, {1, 2}};
  NotingBackend backend;
  AudioSource* a = nullptr;
  AudioSource* b = nullptr;
};

TEST_P(VoicePolicy, SettlesTheRequestsIntoTheseCalls) {
  for (const std::string& step : GetParam().steps) Run(step);
  EXPECT_EQ(backend.notes, GetParam().notes);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, VoicePolicy,
    ::testing::Values(
        PolicyCase{"NothingSoundsBeforeTheFrameEnds", {"A play", "A shot"}, {}},
        PolicyCase{
            "OneShotsOverlap", {"A shot", "A shot", "pump"}, {"sound hit 1 #1", "sound hit 1 #2"}},
        PolicyCase{"OwnClipAskedAgainStartsOver",
                   {"A play", "pump", "A play", "pump"},
                   {"sound tune loop 1 #1", "silence #1", "sound tune loop 1 #2"}},
        PolicyCase{
            "StartingOverLeavesTheOneShots",
            {"A shot", "A play", "pump", "A play", "pump"},
            {"sound hit 1 #1", "sound tune loop 1 #2", "silence #2", "sound tune loop 1 #3"}},
        PolicyCase{"StopCancelsTheFramesEarlierRequests",
                   {"A shot", "A play", "A stop", "A shot", "pump"},
                   {"sound hit 1 #1"}},
        PolicyCase{"StopSilencesOnlyItsOwnPlayer",
                   {"A play", "B play", "pump", "A stop"},
                   {"sound tune loop 1 #1", "sound chime 1 #2", "silence #1"}},
        PolicyCase{"VolumeIsTheOneTheFrameEndsWith",
                   {"A play", "A mute", "pump"},
                   {"sound tune loop 0 #1"}},
        PolicyCase{"VolumeReachesSoundingVoices",
                   {"B play", "B shot", "pump", "B mute"},
                   {"sound chime 1 #1", "sound hit 1 #2", "volume #1 0", "volume #2 0"}},
        PolicyCase{"RequestsEndWithTheirObject", {"A play", "A shot", "A gone", "pump"}, {}},
        PolicyCase{"SoundsEndWithTheirObject",
                   {"A play", "B play", "pump", "A gone", "pump"},
                   {"sound tune loop 1 #1", "sound chime 1 #2", "silence #1"}},
        PolicyCase{"FinishedVoicesAreLetGo",
                   {"B play", "pump", "end 1", "pump", "B stop"},
                   {"sound chime 1 #1", "silence #1"}},
        PolicyCase{
            "LoopsWaitUntilSoundCanStartOneShotsDoNot",
            {"unready", "A play", "A shot", "B play", "pump", "pump", "ready", "pump", "pump"},
            {"sound tune loop 1 #1"}},
        PolicyCase{"AWaitingLoopAskedAgainWaitsOnce",
                   {"unready", "A play", "pump", "A play", "pump", "ready", "pump"},
                   {"sound tune loop 1 #1"}},
        PolicyCase{"StopCancelsAWaitingLoop",
                   {"unready", "A play", "pump", "A stop", "ready", "pump"},
                   {}},
        PolicyCase{"AWaitingLoopEndsWithItsObject",
                   {"unready", "A play", "pump", "A gone", "ready", "pump"},
                   {}}));

}  // namespace
}  // namespace platform_test
