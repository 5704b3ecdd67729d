// SDL_mixer playback of the game's synthesised clips.
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"

namespace platform::sdl {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChannels = 24;
constexpr int kMaxChannels = 64;

struct Owner {
  const AudioSource* source = nullptr;
  ObjectRef object;
};

int VolumeOf(const AudioSource& s) {
  return s.mute() ? 0 : static_cast<int>(std::lround(s.volume() * MIX_MAX_VOLUME));
}

// The sound libraries SDL goes through on its way to a device (ALSA's above all) print their
// own complaints on standard error when there is none, several lines before SDL reports the
// failure; the game says it in one line of its own. While SDL looks for and opens a device,
// standard error goes to /dev/null. It happens once, at start-up, before any thread of the
// game's own is running that could have something to say there.
class QuietStandardError {
 public:
  QuietStandardError() {
    std::fflush(stderr);
    saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0 && ::dup2(null, STDERR_FILENO) < 0) {
      ::close(saved_);
      saved_ = -1;
    }
    if (null >= 0) ::close(null);
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;
};

bool OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // No changes allowed: SDL converts to the device, and the clips are converted to this.
  if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, kOutputChannels, 1024, nullptr, 0) == 0)
    return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

struct SdlAudio::Impl {
  bool open = false;
  // Converted samples live here; the chunks only point at them.
  struct Converted {
    std::vector<Uint8> bytes;
    Mix_Chunk* chunk = nullptr;
  };
  std::map<const AudioClip*, Converted> clips;
  std::vector<Owner> owners;
  // Sounds asked for during a frame start when it ends, with the volume and mute the frame
  // left them with (a player is often muted just after it has started).
  struct Request {
    const AudioSource* source;
    ObjectRef object;
    const AudioClip* clip;
    bool oneShot;
  };
  std::vector<Request> pending;

  void Start(const AudioSource& source, ObjectRef object, const AudioClip& clip, bool oneShot) {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    if (!oneShot) {
      // Playing the player's own clip again starts it over.
      ForChannelsOf(source, [this, chunk](int ch) {
        if (Mix_GetChunk(ch) == chunk) {
          Mix_HaltChannel(ch);
          Release(ch);
        }
      });
    }
    const int ch = Play(chunk, !oneShot && source.loop() ? -1 : 0);
    if (ch < 0) return;
    Mix_Volume(ch, VolumeOf(source));
    owners[static_cast<size_t>(ch)] = {&source, object};
  }

  Mix_Chunk* ChunkFor(const AudioClip& clip) {
    auto it = clips.find(&clip);
    if (it != clips.end()) return it->second.chunk;
    Converted& c = clips[&clip];
    const std::vector<int16_t>& samples = clip.pcm();
    if (samples.empty() || clip.sampleRate <= 0) return nullptr;
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_S16SYS, 1, clip.sampleRate, AUDIO_S16SYS,
                                                 kOutputChannels, kFrequency);
    if (!stream) return nullptr;
    SDL_AudioStreamPut(stream, samples.data(), static_cast<int>(samples.size() * sizeof(int16_t)));
    SDL_AudioStreamFlush(stream);
    c.bytes.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
    const int got = SDL_AudioStreamGet(stream, c.bytes.data(), static_cast<int>(c.bytes.size()));
    SDL_FreeAudioStream(stream);
    if (got <= 0) return nullptr;
    c.bytes.resize(static_cast<size_t>(got));
    c.chunk = Mix_QuickLoad_RAW(c.bytes.data(), static_cast<Uint32>(c.bytes.size()));
    return c.chunk;
  }

  void Release(int channel) {
    if (channel >= 0 && static_cast<size_t>(channel) < owners.size())
      owners[static_cast<size_t>(channel)] = {};
  }

  template <class Fn>
  void ForChannelsOf(const AudioSource& source, Fn fn) {
    for (size_t ch = 0; ch < owners.size(); ++ch)
      if (owners[ch].source == &source) fn(static_cast<int>(ch));
  }

  int Play(Mix_Chunk* chunk, int loops) {
    int ch = Mix_PlayChannel(-1, chunk, loops);
    if (ch < 0 && static_cast<int>(owners.size()) < kMaxChannels) {
      // Every channel is busy: open a few more.
      const int more = std::min(kMaxChannels, static_cast<int>(owners.size()) + 8);
      Mix_AllocateChannels(more);
      owners.resize(static_cast<size_t>(more));
      ch = Mix_PlayChannel(-1, chunk, loops);
    }
    return ch;
  }
};

SdlAudio::SdlAudio(Log& log) : impl_(std::make_unique<Impl>()) {
  Impl& m = *impl_;
  std::string reason;
  bool fellBack = false;
  {
    QuietStandardError quiet;
    m.open = OpenDevice();
    if (!m.open) {
      fellBack = true;
      reason = SDL_GetError();
      SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
      m.open = OpenDevice();
    }
  }
  if (fellBack)
    log.Write(m.open ? "Audio: no sound device (" + reason + "); playing on the silent driver"
                     : "Audio: no sound device (" + reason + "); sound is off");
  if (!m.open) return;
  Mix_AllocateChannels(kChannels);
  m.owners.resize(kChannels);
}

SdlAudio::~SdlAudio() {
  Impl& m = *impl_;
  if (!m.open) return;
  Mix_HaltChannel(-1);
  for (auto& [clip, c] : m.clips)
    if (c.chunk) Mix_FreeChunk(c.chunk);
  m.clips.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::open() const { return impl_->open; }

void SdlAudio::Started(const AudioSource& source, const AudioClip& clip, bool oneShot) {
  Impl& m = *impl_;
  if (m.open) m.pending.push_back({&source, source.gameObject().ref(), &clip, oneShot});
}

void SdlAudio::Stopped(const AudioSource& source) {
  Impl& m = *impl_;
  if (!m.open) return;
  // A stop also cancels what the player asked for earlier in the frame.
  std::erase_if(m.pending, [&source](const Impl::Request& r) { return r.source == &source; });
  m.ForChannelsOf(source, [&m](int ch) {
    Mix_HaltChannel(ch);
    m.Release(ch);
  });
}

void SdlAudio::Changed(const AudioSource& source) {
  Impl& m = *impl_;
  if (!m.open) return;
  const int volume = VolumeOf(source);
  m.ForChannelsOf(source, [volume](int ch) { Mix_Volume(ch, volume); });
}

void SdlAudio::Forget(const AudioSource& source) { Stopped(source); }

void SdlAudio::Pump(const SceneManager& scenes) {
  Impl& m = *impl_;
  if (!m.open) return;
  for (const Impl::Request& r : std::exchange(m.pending, {})) {
    // The player is alive while its object is: it can be asked for its settings.
    if (scenes.Alive(r.object)) m.Start(*r.source, r.object, *r.clip, r.oneShot);
  }
  for (size_t ch = 0; ch < m.owners.size(); ++ch) {
    Owner& o = m.owners[ch];
    if (!o.source) continue;
    const int channel = static_cast<int>(ch);
    if (!Mix_Playing(channel)) {
      o = {};
    } else if (!scenes.Alive(o.object)) {
      Mix_HaltChannel(channel);
      o = {};
    }
  }
}

}  // namespace platform::sdl
