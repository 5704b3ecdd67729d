// The victory screen's sound: when the screen is first shown it stops the background music,
// plays the victory jingle (only with "SfxPref" exactly "On") and fades the music back in.
#pragma once

#include <string_view>

#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/Engine.h"

class VictorySoundController : public platform::Component {
 public:
  std::string_view ClassName() const override { return "VictorySoundController"; }

  static const platform::AudioClip*& victoryClip() {
    return platform::ClassWide<State>().victoryClip;
  }
  // The first audio player of the object carrying it: the jingle player.
  static platform::AudioSource*& audioSource() { return platform::ClassWide<State>().audioSource; }

  void Start() override;
  void OnDestroy() override;
  // Stops the jingle; for the victory screen's return-home button.
  static void StopAudio();

 private:
  // The class-wide state above, one record per match world.
  struct State {
    const platform::AudioClip* victoryClip = nullptr;
    platform::AudioSource* audioSource = nullptr;
  };
};
