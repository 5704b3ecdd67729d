// Voices started, stopped and turned up or down through ludo-page.js.
#include "platform/web/WebAudio.h"

#include "platform/web/PageBridge.h"

namespace platform::web {

WebAudio::~WebAudio() { SilenceAll(); }

int WebAudio::ClipId(const AudioClip& clip) {
  auto it = clips_.find(&clip);
  if (it != clips_.end()) return it->second;
  const int id = static_cast<int>(clips_.size()) + 1;
  clips_[&clip] = id;
  const std::vector<int16_t>& samples = clip.pcm();
  ludo_audio_clip(id, samples.data(), samples.size(), clip.sampleRate);
  return id;
}

int WebAudio::Sound(const AudioClip& clip, bool loop, float volume) {
  // Before the first touch nothing can sound, and the clip need not be made yet.
  if (!ludo_audio_ready()) return kNotYet;
  if (clip.sampleRate <= 0 || clip.pcm().empty()) return kNever;
  const int id = ludo_audio_play(ClipId(clip), loop, volume);
  return id == 0 ? kNotYet : id;
}

void WebAudio::Silence(int voice) { ludo_audio_stop(voice); }

void WebAudio::SetVolume(int voice, float volume) { ludo_audio_volume(voice, volume); }

bool WebAudio::Sounding(int voice) const { return ludo_audio_playing(voice) != 0; }

}  // namespace platform::web
