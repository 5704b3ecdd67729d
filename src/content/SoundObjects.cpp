// The music player's and the jingle player's objects.
#include "content/SoundObjects.h"

#include "platform/Audio.h"
#include "platform/Engine.h"
#include "sound/VictorySoundController.h"

namespace content {

// Builds two sound objects: the music player gets its clip, loop and play-on-awake settings here,
// while the jingle player gets only a bare source beside its controller.
void AddMusic(platform::SceneManager& s) {
  platform::GameObject& music = s.Create("MusicGameObject");
  auto& player = music.AddComponent<platform::AudioSource>();
  // Must match a name registered by RegisterSoundClips, which synthesises the samples on first
  // use.
  player.SetClip(platform::Engine::Current().audio().Load("bgMusic"));
  player.SetLoop(true);
  player.SetPlayOnAwake(true);
}

void AddVictorySound(platform::SceneManager& s, platform::GameObject& victoryPanel) {
  platform::GameObject& jingle = s.Create("VictorySound", {}, &victoryPanel);
  jingle.AddComponent<platform::AudioSource>();
  jingle.AddComponent<VictorySoundController>();
}

}  // namespace content
