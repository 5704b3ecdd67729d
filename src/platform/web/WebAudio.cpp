// Voices started, stopped and turned up or down through ludo-page.js, each owned by the player
// that started it.
#include "platform/web/WebAudio.h"

#include <utility>

#include "platform/SceneManager.h"
#include "platform/web/PageBridge.h"

namespace platform::web {

namespace {

double VolumeOf(const AudioSource& s) { return s.mute() ? 0.0 : s.volume(); }

}  // namespace

WebAudio::~WebAudio() {
  for (const Voice& v : voices_) ludo_audio_stop(v.id);
}

int WebAudio::ClipId(const AudioClip& clip) {
  auto it = clips_.find(&clip);
  if (it != clips_.end()) return it->second;
  const int id = static_cast<int>(clips_.size()) + 1;
  clips_[&clip] = id;
  const std::vector<int16_t>& samples = clip.pcm();
  ludo_audio_clip(id, samples.data(), samples.size(), clip.sampleRate);
  return id;
}

bool WebAudio::Start(const Request& r) {
  // Before the first touch nothing can sound, and the clip need not be made yet.
  if (!ludo_audio_ready()) return false;
  if (r.clip->sampleRate <= 0 || r.clip->pcm().empty()) return true;
  const int clip = ClipId(*r.clip);
  if (!r.oneShot) {
    // Playing the player's own clip again starts it over.
    std::erase_if(voices_, [&r](const Voice& v) {
      if (v.source != r.source || v.clip != r.clip) return false;
      ludo_audio_stop(v.id);
      return true;
    });
  }
  const int id = ludo_audio_play(clip, !r.oneShot && r.source->loop(), VolumeOf(*r.source));
  if (id == 0) return false;
  voices_.push_back({id, r.source, r.object, r.clip});
  return true;
}

void WebAudio::StopVoicesOf(const AudioSource& source) {
  std::erase_if(voices_, [&source](const Voice& v) {
    if (v.source != &source) return false;
    ludo_audio_stop(v.id);
    return true;
  });
}

void WebAudio::Started(const AudioSource& source, const AudioClip& clip, bool oneShot) {
  // The player's own clip asked for again replaces one still waiting.
  if (!oneShot)
    std::erase_if(waiting_, [&source](const Request& r) { return r.source == &source; });
  pending_.push_back({&source, source.gameObject().ref(), &clip, oneShot});
}

void WebAudio::Stopped(const AudioSource& source) {
  // A stop also cancels what the player asked for earlier in the frame.
  std::erase_if(pending_, [&source](const Request& r) { return r.source == &source; });
  std::erase_if(waiting_, [&source](const Request& r) { return r.source == &source; });
  StopVoicesOf(source);
}

void WebAudio::Changed(const AudioSource& source) {
  for (const Voice& v : voices_)
    if (v.source == &source) ludo_audio_volume(v.id, VolumeOf(source));
}

void WebAudio::Forget(const AudioSource& source) { Stopped(source); }

void WebAudio::Pump(const SceneManager& scenes) {
  // The player is alive while its object is: it can be asked for its settings.
  std::erase_if(waiting_,
                [this, &scenes](const Request& r) { return !scenes.Alive(r.object) || Start(r); });
  for (const Request& r : std::exchange(pending_, {})) {
    if (scenes.Alive(r.object) && !Start(r) && !r.oneShot && r.source->loop())
      waiting_.push_back(r);
  }
  std::erase_if(voices_, [&scenes](const Voice& v) {
    if (ludo_audio_playing(v.id) && scenes.Alive(v.object)) return false;
    ludo_audio_stop(v.id);
    return true;
  });
}

}  // namespace platform::web
