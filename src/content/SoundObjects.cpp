// The click player's and the jingle player's objects.
#include "content/SoundObjects.h"

#include "platform/Audio.h"
#include "sound/UISoundController.h"
#include "sound/VictorySoundController.h"

namespace content {

void BuildSoundObjects(platform::SceneManager& s, platform::GameObject& victoryPanel) {
  // The clicks play on the second of its two players. The controller comes first, so a copy
  // brought by a later load removes itself before its players wake.
  platform::GameObject& ui = s.Create("UISoundController");
  ui.AddComponent<UISoundController>();
  ui.AddComponent<platform::AudioSource>();
  ui.AddComponent<platform::AudioSource>();

  platform::GameObject& jingle = s.Create("VictorySound", {}, &victoryPanel);
  jingle.AddComponent<platform::AudioSource>();
  jingle.AddComponent<VictorySoundController>();
}

}  // namespace content
