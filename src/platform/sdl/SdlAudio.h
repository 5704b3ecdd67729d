// The audio back end of the window: SDL_mixer channels for the players' sounds. Each clip is
// converted to the device's format once; one-shots take any free channel, a player's own
// clip loops when the player loops, and stopping a player silences its channels.
#pragma once

#include <memory>

#include "platform/Audio.h"

namespace platform {
class Log;
class SceneManager;
}  // namespace platform

namespace platform::sdl {

class SdlAudio : public AudioBackend {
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

  void Started(const AudioSource& source, const AudioClip& clip, bool oneShot) override;
  void Stopped(const AudioSource& source) override;
  void Changed(const AudioSource& source) override;
  void Forget(const AudioSource& source) override;
  // Once a frame, after the engine's frame: starts the sounds asked for during it, silences
  // those of players whose objects are gone and lets go of channels that have finished.
  void Pump(const SceneManager& scenes);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::sdl
