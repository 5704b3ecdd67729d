// The rules every audio back end that sounds voices keeps: what a frame asks for starts when
// the frame ends, a player's own clip asked for again starts over, a stop cancels what the
// player asked for earlier in the frame, and a sound ends with its player's object.
#pragma once

#include <vector>

#include "platform/Audio.h"
#include "platform/GameObject.h"

namespace platform {

class SceneManager;

// A back end whose library starts, stops and turns up voices; this class decides which and
// when, so the library's own back end only carries that out.
class VoiceAudioBackend : public AudioBackend {
 public:
  void Started(const AudioSource& source, const AudioClip& clip, bool oneShot) final;
  void Stopped(const AudioSource& source) final;
  void Changed(const AudioSource& source) final;
  void Forget(const AudioSource& source) final;
  // Once a frame, after the engine's frame: starts the sounds asked for during it, silences
  // those of players whose objects are gone and lets go of voices that have finished.
  void Pump(const SceneManager& scenes);

 protected:
  // What Sound returns when the clip never sounds (nothing to play, or no room), and when it
  // cannot sound yet: a loop asked for then waits and is tried again each frame.
  static constexpr int kNever = 0;
  static constexpr int kNotYet = -1;
  // Starts `clip`, returning its voice (a positive id), kNever or kNotYet.
  virtual int Sound(const AudioClip& clip, bool loop, float volume) = 0;
  virtual void Silence(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual bool Sounding(int voice) const = 0;
  // For the back end's destructor: silences every voice.
  void SilenceAll();

 private:
  // Sounds asked for during a frame start when it ends, with the volume and mute the frame
  // left them with (a player is often muted just after it has started).
  struct Request {
    const AudioSource* source;
    ObjectRef object;
    const AudioClip* clip;
    bool oneShot;
  };
  struct Voice {
    int id = 0;
    const AudioSource* source = nullptr;
    ObjectRef object;
    const AudioClip* clip = nullptr;
  };
  // Whether the request sounds now, or never will; false when it cannot sound yet.
  bool Start(const Request& r);
  // Silences and lets go of the voices `which` picks.
  template <class Pick>
  void SilenceWhere(Pick which);

  std::vector<Voice> voices_;
  std::vector<Request> pending_;
  std::vector<Request> waiting_;  // loops asked for before anything could sound
};

}  // namespace platform
