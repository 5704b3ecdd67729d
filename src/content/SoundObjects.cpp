// The click player's and the jingle player's objects.
#include "content/SoundObjects.h"

#include "platform/Audio.h"
#include "sound/UISoundController.h"
#include "sound/VictorySoundController.h"

namespace content {

void BuildSoundObjects(platform::SceneManager& s, platform::GameObject& victoryPanel) {
  // Two players, as on every scene's click object: the second one plays the clicks. The
  // controller comes first, so a copy removes itself before its players wake.
  platform::GameObject& ui = s.Create("UISoundController");
  ui.AddComponent<UISoundController>();
  ui.AddComponent<platform::AudioSource>();
  ui.AddComponent<platform::AudioSource>();

  platform::GameObject& jingle = s.Create("VictorySound", {}, &victoryPanel);
  jingle.AddComponent<platform::AudioSource>();
  jingle.AddComponent<VictorySoundController>();
}

}  // namespace content
