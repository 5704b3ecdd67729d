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
#include <vector>

#include "platform/Log.h"

namespace platform::sdl {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChannels = 24;
constexpr int kMaxChannels = 64;

int MixVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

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
  int channels = 0;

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

  int Play(Mix_Chunk* chunk, int loops) {
    int ch = Mix_PlayChannel(-1, chunk, loops);
    if (ch < 0 && channels < kMaxChannels) {
      // Every channel is busy: open a few more.
      channels = std::min(kMaxChannels, channels + 8);
      Mix_AllocateChannels(channels);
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
  m.channels = kChannels;
  Mix_AllocateChannels(kChannels);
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

// A voice is its channel's number plus one: channel 0 is a voice too.
int SdlAudio::Sound(const AudioClip& clip, bool loop, float volume) {
  Impl& m = *impl_;
  if (!m.open) return kNever;
  Mix_Chunk* chunk = m.ChunkFor(clip);
  if (!chunk) return kNever;
  const int ch = m.Play(chunk, loop ? -1 : 0);
  if (ch < 0) return kNever;
  Mix_Volume(ch, MixVolume(volume));
  return ch + 1;
}

void SdlAudio::Silence(int voice) { Mix_HaltChannel(voice - 1); }

void SdlAudio::SetVolume(int voice, float volume) { Mix_Volume(voice - 1, MixVolume(volume)); }

bool SdlAudio::Sounding(int voice) const { return Mix_Playing(voice - 1) != 0; }

}  // namespace platform::sdl
