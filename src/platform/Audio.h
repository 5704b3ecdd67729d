// Audio clips registered and loaded by resource name, audio players attached to scene
// objects (overlapping one-shots, their own clip started and stopped, volume, mute), and
// the back end interface that makes them heard. The headless back end records what was
// started and stopped.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"

namespace platform {

// A sound by resource name: its mono PCM samples, given, or made by `make` the first time a
// back end asks for them (pcm()), so that a clip nobody hears is never made (simulations,
// and a page that may not sound before its first touch). Made on the thread that asks.
struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  mutable std::vector<int16_t> samples;
  mutable std::function<std::vector<int16_t>()> make{};
  // The samples, made first if they are still to be made.
  const std::vector<int16_t>& pcm() const {
    if (make) {
      samples = make();
      make = nullptr;
    }
    return samples;
  }
  double duration() const {
    return sampleRate > 0 ? static_cast<double>(pcm().size()) / sampleRate : 0;
  }
};

class AudioSource;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void Started(const AudioSource& source, const AudioClip& clip, bool oneShot) = 0;
  virtual void Stopped(const AudioSource& source) = 0;
  // Volume or mute changed.
  virtual void Changed(const AudioSource& /*source*/) {}
  virtual void Forget(const AudioSource& /*source*/) {}
};

// Remembers every start and stop, for tests and the script runner.
class RecordingAudioBackend : public AudioBackend {
 public:
  struct Event {
    bool started;
    std::string clip;    // empty for a stop
    std::string source;  // the player's object name
    bool oneShot = false;
  };
  void Started(const AudioSource& source, const AudioClip& clip, bool oneShot) override;
  void Stopped(const AudioSource& source) override;
  const std::vector<Event>& events() const { return events_; }
  // Names of the clips started since the last call, in order.
  std::vector<std::string> TakeStartedClips();
  // Long headless runs that nobody listens to turn recording off.
  void SetRecording(bool on) { recording_ = on; }

 private:
  bool recording_ = true;
  std::vector<Event> events_;
  size_t taken_ = 0;
};

class Audio {
 public:
  Audio();
  void Register(AudioClip clip);
  void Register(std::shared_ptr<const AudioClip> clip);
  // The clip of that resource name, or nullptr when there is none (it then plays nothing).
  const AudioClip* Load(std::string_view name) const;
  void SetBackend(AudioBackend* backend) { backend_ = backend ? backend : &recorder_; }
  AudioBackend& backend() { return *backend_; }
  RecordingAudioBackend& recorder() { return recorder_; }
  double now() const { return now_; }
  // While silent, one-shot clips are dropped: a stretch of game played at once is not heard.
  bool silent() const { return silent_; }
  void SetSilent(bool silent) { silent_ = silent; }
  void SetNow(double realSeconds) { now_ = realSeconds; }

 private:
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
  RecordingAudioBackend recorder_;
  AudioBackend* backend_;
  double now_ = 0;
  bool silent_ = false;
};

class AudioSource : public Component {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  // The player's own clip, started by Play.
  const AudioClip* clip() const { return clip_; }
  void SetClip(const AudioClip* clip) { clip_ = clip; }
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
  float volume() const { return volume_; }
  void SetVolume(float v);
  bool mute() const { return mute_; }
  void SetMute(bool m);

  // Plays a clip once; several one-shots may sound together. A null clip plays nothing.
  void PlayOneShot(const AudioClip* clip);
  // Starts the player's own clip from its beginning.
  void Play();
  // Stops everything the player is sounding.
  void Stop();
  // Whether the player's own clip is sounding (looping, or not yet at its end).
  bool isPlaying() const;

  void Start() override;

 private:
  Audio& audio() const;
  const AudioClip* clip_ = nullptr;
  bool loop_ = false;
  bool playOnAwake_ = false;
  float volume_ = 1;
  bool mute_ = false;
  bool playing_ = false;
  double playStart_ = 0;
};

}  // namespace platform
