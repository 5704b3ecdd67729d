// Clip registry, audio players and the recording back end.
#include "platform/Audio.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace platform {

// Keeps clips by name and turns each player's calls into notices to the current back end, which by
// default is the recorder that logs them. Players hold only their settings and the time their own
// clip started; whether it still sounds is worked out from the clock when asked.
void RecordingAudioBackend::Started(const AudioSource& source, const AudioClip& clip,
                                    bool oneShot) {
  if (!recording_) return;
  events_.push_back({true, clip.name, source.gameObject().name(), oneShot});
}

void RecordingAudioBackend::Stopped(const AudioSource& source) {
  if (!recording_) return;
  events_.push_back({false, {}, source.gameObject().name(), false});
}

std::vector<std::string> RecordingAudioBackend::TakeStartedClips() {
  std::vector<std::string> out;
  // Stops are passed over but still counted as taken.
  for (; taken_ < events_.size(); ++taken_)
    if (events_[taken_].started) out.push_back(events_[taken_].clip);
  // Keep the log short in long runs: what was taken is not needed again.
  if (events_.size() > 4096) {
    events_.clear();
    taken_ = 0;
  }
  return out;
}

Audio::Audio() : backend_(&recorder_) {}

void Audio::Register(AudioClip clip) {
  // Copied first, because the clip is moved from in the next statement. A clip registered under a
  // known name replaces the earlier one.
  std::string name = clip.name;
  clips_[std::move(name)] = std::make_shared<const AudioClip>(std::move(clip));
}

void Audio::Register(std::shared_ptr<const AudioClip> clip) {
  if (!clip) return;
  std::string name = clip->name;
  clips_[std::move(name)] = std::move(clip);
}

const AudioClip* Audio::Load(std::string_view name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second.get();
}

AudioSource::~AudioSource() {
  // Let the back end drop whatever it keeps for this player.
  if (Engine::HasCurrent()) audio().backend().Forget(*this);
}

Audio& AudioSource::audio() const { return Engine::Current().audio(); }

void AudioSource::Start() {
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::SetVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  audio().backend().Changed(*this);
}

void AudioSource::SetMute(bool m) {
  mute_ = m;
  audio().backend().Changed(*this);
}

void AudioSource::PlayOneShot(const AudioClip* clip) {
  // Silence drops one-shots only; Play still reaches the back end.
  if (!clip || audio().silent()) return;
  audio().backend().Started(*this, *clip, true);
}

void AudioSource::Play() {
  if (!clip_) return;
  playing_ = true;
  playStart_ = audio().now();
  audio().backend().Started(*this, *clip_, false);
}

void AudioSource::Stop() {
  playing_ = false;
  audio().backend().Stopped(*this);
}

bool AudioSource::isPlaying() const {
  if (!playing_ || !clip_) return false;
  // Nothing resets playing_ when a clip runs out: 22050 samples at 44100 Hz started at 10.0 count
  // as playing until 10.5. A looping clip skips duration(), which would make its samples.
  return loop_ || audio().now() - playStart_ < clip_->duration();
}

}  // namespace platform
