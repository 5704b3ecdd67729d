// The audio back end of the window: SDL_mixer channels for the players' sounds. Each clip is
// converted to the device's format once; one-shots take any free channel, a player's own
// clip loops when the player loops, and stopping a player silences its channels.
#pragma once

#include <memory>

#include "platform/VoiceAudioBackend.h"

namespace platform {
class Log;
}

namespace platform::sdl {

class SdlAudio : public VoiceAudioBackend {
 public:
  // Opens the sound device; without one it tries SDL's silent "dummy" driver, and failing
  // that plays nothing. Either fallback writes one line to `log`, and that is all that is
  // said: what the sound libraries print while SDL looks for a device is kept off
  // standard error.
  explicit SdlAudio(Log& log);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Whether a device (real or silent) is open.
  bool open() const;

 private:
  int Sound(const AudioClip& clip, bool loop, float volume) override;
  void Silence(int voice) override;
  void SetVolume(int voice, float volume) override;
  bool Sounding(int voice) const override;

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::sdl
