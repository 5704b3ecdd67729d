// When a voiced back end starts, stops and turns up its voices.
#include "platform/VoiceAudioBackend.h"

#include <utility>

#include "platform/SceneManager.h"

namespace platform {

namespace {

float VolumeOf(const AudioSource& s) { return s.mute() ? 0.0f : s.volume(); }

}  // namespace

template <class Pick>
void VoiceAudioBackend::SilenceWhere(Pick which) {
  std::erase_if(voices_, [this, &which](const Voice& v) {
    if (!which(v)) return false;
    Silence(v.id);
    return true;
  });
}

void VoiceAudioBackend::SilenceAll() {
  SilenceWhere([](const Voice&) { return true; });
}

bool VoiceAudioBackend::Start(const Request& r) {
  if (!r.oneShot) {
    // Playing the player's own clip again starts it over.
    SilenceWhere([&r](const Voice& v) { return v.source == r.source && v.clip == r.clip; });
  }
  const int id = Sound(*r.clip, !r.oneShot && r.source->loop(), VolumeOf(*r.source));
  if (id == kNotYet) return false;
  if (id == kNever) return true;
  // A library may hand out a finished voice's id again.
  std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
  voices_.push_back({id, r.source, r.object, r.clip});
  return true;
}

void VoiceAudioBackend::Started(const AudioSource& source, const AudioClip& clip, bool oneShot) {
  // The player's own clip asked for again replaces one still waiting.
  if (!oneShot)
    std::erase_if(waiting_, [&source](const Request& r) { return r.source == &source; });
  pending_.push_back({&source, source.gameObject().ref(), &clip, oneShot});
}

void VoiceAudioBackend::Stopped(const AudioSource& source) {
  // A stop also cancels what the player asked for earlier in the frame.
  std::erase_if(pending_, [&source](const Request& r) { return r.source == &source; });
  std::erase_if(waiting_, [&source](const Request& r) { return r.source == &source; });
  SilenceWhere([&source](const Voice& v) { return v.source == &source; });
}

void VoiceAudioBackend::Changed(const AudioSource& source) {
  for (const Voice& v : voices_)
    if (v.source == &source) SetVolume(v.id, VolumeOf(source));
}

void VoiceAudioBackend::Forget(const AudioSource& source) { Stopped(source); }

void VoiceAudioBackend::Pump(const SceneManager& scenes) {
  // The player is alive while its object is: it can be asked for its settings.
  std::erase_if(waiting_,
                [this, &scenes](const Request& r) { return !scenes.Alive(r.object) || Start(r); });
  for (const Request& r : std::exchange(pending_, {})) {
    if (scenes.Alive(r.object) && !Start(r) && !r.oneShot && r.source->loop())
      waiting_.push_back(r);
  }
  SilenceWhere(
      [this, &scenes](const Voice& v) { return !Sounding(v.id) || !scenes.Alive(v.object); });
}

}  // namespace platform
