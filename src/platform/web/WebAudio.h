// The audio back end of the page: WebAudio voices for the players' sounds, fed with the
// game's own clips. One-shots overlap, a player's own clip loops when the player loops, and
// stopping a player silences its voices. Sound starts once the page has been touched (the
// browser's rule; ludo-page.js makes the context then): a loop asked for before that (the
// music) starts then, a one-shot is dropped.
#pragma once

#include <map>
#include <vector>

#include "platform/Audio.h"
#include "platform/GameObject.h"

namespace platform {
class SceneManager;
}

namespace platform::web {

class WebAudio : public AudioBackend {
 public:
  WebAudio() = default;
  ~WebAudio() override;
  WebAudio(const WebAudio&) = delete;
  WebAudio& operator=(const WebAudio&) = delete;

  void Started(const AudioSource& source, const AudioClip& clip, bool oneShot) override;
  void Stopped(const AudioSource& source) override;
  void Changed(const AudioSource& source) override;
  void Forget(const AudioSource& source) override;
  // Once a frame, after the engine's frame: starts the sounds asked for during it, silences
  // those of players whose objects are gone and lets go of voices that have finished.
  void Pump(const SceneManager& scenes);

 private:
  struct Voice {
    int id = 0;
    const AudioSource* source = nullptr;
    ObjectRef object;
    const AudioClip* clip = nullptr;
  };
  // Sounds asked for during a frame start when it ends, with the volume and mute the frame
  // left them with (a player is often muted just after it has started).
  struct Request {
    const AudioSource* source;
    ObjectRef object;
    const AudioClip* clip;
    bool oneShot;
  };
  int ClipId(const AudioClip& clip);
  // Whether the request sounds now, or never will; false when the page cannot sound yet.
  bool Start(const Request& r);
  void StopVoicesOf(const AudioSource& source);

  std::map<const AudioClip*, int> clips_;
  std::vector<Voice> voices_;
  std::vector<Request> pending_;
  std::vector<Request> waiting_;  // loops asked for before the page could sound
};

}  // namespace platform::web
