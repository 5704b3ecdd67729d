// The button click: heard unless "SfxPref" is exactly "Off", played by one process-wide
// object that outlives scene loads, and the settings toggles that click before they write.
#include <gmock/gmock.h>

#include <optional>
#include <ostream>
#include <string>

#include "sound/SoundPreferences.h"
#include "sound/UISoundController.h"
#include "support/MatchFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Opens the real match scene, sets the stored switches and then reads what the audio recorder saw,
// so the click is judged by the clips started and not by a mock. OpenMatch comes first in the
// tests that need a controller, because the static instance is filled in by the scene's first
// frame. Store follows it, and ClickHeard then looks through the clips taken from the recorder.
// Two parameterised suites reuse these helpers, one for the gate on the click and one for the
// settings toggles.
class Click : public MatchFixture {
 protected:
  // Opens a match and runs its first frame, when the click player starts.
  void OpenMatch() {
    Open("2Player", false);
    Wait(platform::kFrameSeconds);
    // The result is dropped on purpose: this takes the clips started while the match opened, so
    // that a later look concerns the test's own action.
    Sounds();
  }
  // The preference as stored, nullopt when absent. The match start has already rewritten
  // "SfxPref", so a case's value is written after it.
  void Store(const char* key, std::optional<std::string> value) {
    if (value)
      engine.prefs().Set(key, *value);
    else
      engine.prefs().Delete(key);
  }
  // Other clips in the list are ignored, and two clicks count the same as one; a test that needs
  // the number reads the recorder's events itself.
  bool ClickHeard() {
    bool heard = false;
    for (const std::string& clip : Sounds()) heard = heard || clip == "click_v1";
    return heard;
  }
};

struct GateCase {
  const char* name;
  std::optional<std::string> sfx;
  bool heard;
};
// GoogleTest finds this by the argument's type and prints the case name in a failure instead of
// the struct's raw bytes.
void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

class ClickGate : public Click, public ::testing::WithParamInterface<GateCase> {};

// Goes through the handler name that a scene button is bound to, not the static method, so a lost
// binding fails at the ASSERT. The comparison is case-sensitive: "off" still clicks.
TEST_P(ClickGate, OnlyOffSilencesTheBoundClick) {
  OpenMatch();
  Store("SfxPref", GetParam().sfx);
  ASSERT_TRUE(engine.handlers().CallInScene(engine.scenes(), "UISoundController.ButtonSound"));
  EXPECT_EQ(ClickHeard(), GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(Sfx, ClickGate,
                         ::testing::Values(GateCase{"On", "On", true},
                                           GateCase{"Off", "Off", false},
                                           GateCase{"Absent", std::nullopt, true},
                                           GateCase{"LowerCaseOff", "off", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two taps with no frame between them must record two starts and nothing else. If the second tap
// cut off the first, a "stop" would appear in the list and the match would fail.
TEST_F(Click, FastTapsOverlapOnTheSecondPlayer) {
  OpenMatch();
  const platform::GameObject& object = UISoundController::instance()->gameObject();
  ASSERT_EQ(UISoundController::audioSource(), object.GetComponents<platform::AudioSource>().at(1));
  engine.prefs().Set("SfxPref", "On");
  const size_t before = engine.audio().recorder().events().size();
  UISoundController::ButtonSound();
  UISoundController::ButtonSound();
  const auto& events = engine.audio().recorder().events();
  std::vector<std::string> heard;
  for (size_t i = before; i < events.size(); ++i)
    heard.push_back(events[i].started ? events[i].clip : "stop");
  EXPECT_THAT(heard, ElementsAre("click_v1", "click_v1"));
}

TEST_F(Click, OneProcessWideObjectAcrossSceneLoads) {
  OpenMatch();
  UISoundController* first = UISoundController::instance();
  ASSERT_NE(first, nullptr);
  platform::AudioSource* player = UISoundController::audioSource();
  // A reference is kept as well as the pointer, so that Alive can be asked about the object
  // without touching it.
  const platform::ObjectRef object = first->gameObject().ref();
  EXPECT_TRUE(first->gameObject().keptAcrossLoads());

  for (int load = 0; load < 2; ++load) {
    ASSERT_TRUE(engine.scenes().LoadScene("GamePlay"));
    Wait(platform::kFrameSeconds);
    EXPECT_EQ(UISoundController::instance(), first);
    EXPECT_EQ(UISoundController::audioSource(), player);
    EXPECT_TRUE(engine.scenes().Alive(object));
    // Counts the controllers among all objects, since an unchanged instance pointer alone would
    // not reveal a duplicate brought in by the newly loaded scene.
    int copies = 0;
    for (platform::GameObject* o : engine.scenes().AllObjects())
      copies += o->GetComponent<UISoundController>() != nullptr;
    EXPECT_EQ(copies, 1) << "after load " << load + 1;
  }
  // Set again here because each match start rewrites the preference.
  engine.prefs().Set("SfxPref", "On");
  UISoundController::ButtonSound();
  EXPECT_TRUE(ClickHeard());
}

// OpenMatch is left out, so the static pointer must be null at this point, even when earlier tests
// in the same process have opened matches.
TEST_F(Click, IsSilentWithNoInstance) {
  ASSERT_EQ(UISoundController::instance(), nullptr);
  UISoundController::ButtonSound();
  EXPECT_THAT(Sounds(), IsEmpty());
}

struct ToggleCase {
  const char* name;
  const char* key;
  // Both switches are given in every case, because the click depends on the effects switch even
  // when the key being flipped is the music one.
  std::optional<std::string> sfx, music;  // before the toggle
  bool clickHeard;
  const char* written;
};
void PrintTo(const ToggleCase& c, std::ostream* os) { *os << c.name; }

class Toggle : public Click, public ::testing::WithParamInterface<ToggleCase> {};

// The order shows in the effects cases: from "On" the click is heard and "Off" is stored, while
// from "Off" it is silent and "On" is stored. Writing first would reverse both results.
TEST_P(Toggle, ClicksBeforeItFlipsTheKey) {
  const ToggleCase& c = GetParam();
  OpenMatch();
  Store("SfxPref", c.sfx);
  Store("MusicPref", c.music);
  SoundPreferences::Toggle(engine.prefs(), c.key);
  EXPECT_EQ(ClickHeard(), c.clickHeard);
  EXPECT_EQ(engine.prefs().Get(c.key), c.written);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, Toggle,
    ::testing::Values(ToggleCase{"EffectsOffStillClicks", "SfxPref", "On", "On", true, "Off"},
                      ToggleCase{"EffectsOnIsSilent", "SfxPref", "Off", "On", false, "On"},
                      ToggleCase{"OddEffectsValueTurnsOn", "SfxPref", "yes", "On", true, "On"},
                      ToggleCase{"MusicOff", "MusicPref", "On", "On", true, "Off"},
                      ToggleCase{"MusicOnWithEffectsOff", "MusicPref", "Off", "Off", false, "On"},
                      ToggleCase{"AbsentMusicTurnsOn", "MusicPref", "On", std::nullopt, true,
                                 "On"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
