// The audio back end of the page: WebAudio voices for the players' sounds, fed with the
// game's own clips. One-shots overlap, a player's own clip loops when the player loops, and
// stopping a player silences its voices. Sound starts once the page has been touched (the
// browser's rule; ludo-page.js makes the context then): a loop asked for before that (the
// music) starts then, a one-shot is dropped.
#pragma once

#include <map>

#include "platform/VoiceAudioBackend.h"

namespace platform::web {

class WebAudio : public VoiceAudioBackend {
 public:
  WebAudio() = default;
  ~WebAudio() override;
  WebAudio(const WebAudio&) = delete;
  WebAudio& operator=(const WebAudio&) = delete;

 private:
  int Sound(const AudioClip& clip, bool loop, float volume) override;
  void Silence(int voice) override;
  void SetVolume(int voice, float volume) override;
  bool Sounding(int voice) const override;
  int ClipId(const AudioClip& clip);

  std::map<const AudioClip*, int> clips_;
};

}  // namespace platform::web
