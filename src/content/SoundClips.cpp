// Synthesis of the game's clips from a few building blocks: additive tones with envelopes and
// pitch glides, band-passed noise bursts, mixed in floating point and written out as 16 bits.
#include "content/SoundClips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace content {
namespace {

constexpr int kRate = 44100;
constexpr double kTwoPi = 2 * std::numbers::pi;

using Buffer = std::vector<float>;

size_t ToSamples(double seconds) {
  return static_cast<size_t>(std::max(0.0, std::round(seconds * kRate)));
}

Buffer Silence(double seconds) { return Buffer(ToSamples(seconds), 0.0f); }

double Midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Noise from a fixed-seed linear congruential generator: each clip gets its own seed, so it
// comes out the same on every run whatever else was synthesised before it.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed) {}
  // Uniform in [-1, 1).
  float Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) * (1.0f / 8388608.0f) - 1.0f;
  }
  // Uniform in [lo, hi).
  double Between(double lo, double hi) { return lo + (hi - lo) * (Next() + 1.0) * 0.5; }

 private:
  uint32_t state_;
};

// One period of a sine, read with linear interpolation at a 32-bit phase (a full turn is 2^32).
class SineTable {
 public:
  SineTable() {
    for (int i = 0; i <= kSize; ++i) table_[i] = static_cast<float>(std::sin(kTwoPi * i / kSize));
  }
  float operator()(uint32_t phase) const {
    const uint32_t index = phase >> kFracBits;
    const float frac =
        static_cast<float>(static_cast<int32_t>(phase & kFracMask)) * (1.0f / (1u << kFracBits));
    return table_[index] + (table_[index + 1] - table_[index]) * frac;
  }

 private:
  static constexpr int kBits = 11;
  static constexpr int kSize = 1 << kBits;
  static constexpr int kFracBits = 32 - kBits;
  static constexpr uint32_t kFracMask = (1u << kFracBits) - 1;
  std::array<float, kSize + 1> table_;
};

const SineTable& Sine() {
  static const SineTable table;
  return table;
}

// A pitched note: up to four harmonics under a linear attack, an exponential decay and a
// linear release that ends it.
struct Tone {
  double start = 0;       // seconds into the clip
  double length = 0.2;    // seconds from the start until it has fully released
  double freq = 440;      // Hz at the start
  double endFreq = 0;     // Hz at the end of an exponential glide; 0 holds the pitch
  float amp = 0.5f;       // level of the first harmonic at the top of the attack
  double attack = 0.005;  // seconds
  double decay = 0;       // seconds for the level to fall by a factor e; 0 holds it
  double release = 0.02;  // seconds
  std::array<float, 4> harmonics = {1, 0, 0, 0};
  double brightDecay = 0;  // each harmonic above the first decays this much faster again
  // A second fundamental at this ratio to the first (just above 1) and 2/3 its level, beating
  // slowly against it for a fuller sound; 0 for none.
  double chorus = 0;
};

// The running state of one tone's oscillator.
struct Voice {
  // Phases, where a full turn is 2^32, and their advance per sample.
  uint32_t phase = 0;
  uint32_t chorusPhase = 0;
  double step = 0;
  double chorusStep = 0;
  double glide = 1;               // factor on the steps per sample
  std::array<double, 4> level{};  // of each harmonic, now
  std::array<double, 4> fall{};   // factor on each level per sample
};

// Adds `count` samples of a voice with N harmonics to `dst`, under an envelope that starts at
// `shape` and moves by `slope` a sample. The harmonic count and whether there is a chorus voice
// are fixed at compile time so that the loop unrolls.
template <size_t N, bool Chorus>
void Render(float* dst, size_t count, Voice& v, double shape, double slope) {
  constexpr uint32_t kQuarterTurn = 1u << 30;
  const SineTable& sine = Sine();
  uint32_t phase = v.phase;
  uint32_t chorusPhase = v.chorusPhase;
  double step = v.step;
  double chorusStep = v.chorusStep;
  std::array<double, 4> level = v.level;
  for (size_t i = 0; i < count; ++i) {
    const double first = sine(phase);
    double sum = level[0] * first;
    if constexpr (N > 1) {
      // The upper harmonics follow from the first by sin((k + 1)x) = 2 cos(x) sin(kx) -
      // sin((k - 1)x), much cheaper than a lookup each.
      const double twoCos = 2.0 * sine(phase + kQuarterTurn);
      double below = 0, here = first;
      for (size_t k = 1; k < N; ++k) {
        const double above = twoCos * here - below;
        sum += level[k] * above;
        below = here;
        here = above;
      }
    }
    if constexpr (Chorus) {
      sum += (2.0 / 3.0) * level[0] * sine(chorusPhase);
      chorusPhase += static_cast<uint32_t>(chorusStep);
      chorusStep *= v.glide;
    }
    for (size_t k = 0; k < N; ++k) level[k] *= v.fall[k];
    dst[i] += static_cast<float>(sum * shape);
    shape += slope;
    phase += static_cast<uint32_t>(step);
    step *= v.glide;
  }
  v.phase = phase;
  v.chorusPhase = chorusPhase;
  v.step = step;
  v.chorusStep = chorusStep;
  v.level = level;
}

void AddTone(Buffer& out, const Tone& t) {
  const size_t begin = ToSamples(t.start);
  if (begin >= out.size()) return;
  const size_t count = std::min(ToSamples(t.length), out.size() - begin);
  if (count < 2) return;

  Voice v;
  const double topFreq = std::max(t.freq, t.endFreq);
  size_t used = 0;
  for (size_t k = 0; k < v.level.size(); ++k) {
    // Harmonics that would fold back past the Nyquist frequency are left out.
    if (t.harmonics[k] == 0 || topFreq * (k + 1) > 0.45 * kRate) continue;
    v.level[k] = t.amp * t.harmonics[k];
    v.fall[k] = t.decay > 0 ? std::exp(-(1.0 + t.brightDecay * k) / (t.decay * kRate)) : 1.0;
    used = k + 1;
  }
  if (used == 0) return;
  constexpr double kPhasePerHz = 4294967296.0 / kRate;
  v.step = t.freq * kPhasePerHz;
  v.chorusStep = v.step * t.chorus;
  v.glide = t.endFreq > 0 ? std::pow(t.endFreq / t.freq, 1.0 / count) : 1.0;

  using Renderer = void (*)(float*, size_t, Voice&, double, double);
  constexpr Renderer kRenderers[2][4] = {
      {Render<1, false>, Render<2, false>, Render<3, false>, Render<4, false>},
      {Render<1, true>, Render<2, true>, Render<3, true>, Render<4, true>}};
  const Renderer render = kRenderers[t.chorus > 0 ? 1 : 0][used - 1];
  float* dst = out.data() + begin;
  auto segment = [&](size_t from, size_t to, double shape, double slope) {
    if (to > from) render(dst + from, to - from, v, shape, slope);
  };
  // The envelope is linear in three pieces: the rise, the held top, and the fall to zero at the
  // last sample. A note too short for both ramps starts falling where the rise stops.
  const size_t attack = std::max<size_t>(1, ToSamples(t.attack));
  const size_t release = std::max<size_t>(1, ToSamples(t.release));
  const double perAttack = 1.0 / static_cast<double>(attack);
  const size_t attackEnd = std::min(count, attack);
  const size_t releaseStart = std::max(attackEnd, count - std::min(count, release));
  const double top = static_cast<double>(attackEnd) * perAttack;
  segment(0, attackEnd, 0.0, perAttack);
  segment(attackEnd, releaseStart, top, 0.0);
  if (count - 1 > releaseStart)
    segment(releaseStart, count, top, -top / static_cast<double>(count - 1 - releaseStart));
}

// A burst of band-passed noise: a near-instant onset, then an exponential decay.
struct Burst {
  double start = 0;      // seconds into the clip
  double length = 0.03;  // seconds; the last few milliseconds fade to nothing
  float amp = 1.0f;
  double decay = 0.005;  // seconds for the level to fall by a factor e
  double centre = 3000;  // Hz, the middle of the pass band
  double q = 1.0;        // width of the band: higher is narrower and more pitched
};

void AddBurst(Buffer& out, const Burst& b, Noise& noise) {
  const size_t begin = ToSamples(b.start);
  if (begin >= out.size()) return;
  const size_t count = std::min(ToSamples(b.length), out.size() - begin);
  if (count < 2) return;

  // Band pass with a gain of one at the centre, as a biquad in transposed direct form II.
  const double w = kTwoPi * b.centre / kRate;
  const double alpha = std::sin(w) / (2 * b.q);
  const double a0 = 1 + alpha;
  const double b0 = alpha / a0, b2 = -alpha / a0;
  const double a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
  double z1 = 0, z2 = 0;

  double level = b.amp;
  const double fall = std::exp(-1.0 / (b.decay * kRate));
  const double onset = 0.0003 * kRate;
  const double tail = std::min(0.003 * kRate, count / 4.0);
  float* dst = out.data() + begin;
  for (size_t i = 0; i < count; ++i) {
    const double x = noise.Next() * level * std::min({1.0, i / onset, (count - 1 - i) / tail});
    const double y = b0 * x + z1;
    z1 = -a1 * y + z2;
    z2 = b2 * x - a2 * y;
    dst[i] += static_cast<float>(y);
    level *= fall;
  }
}

// Short fades at both ends so that the clip never starts or stops on a step, then scaling so
// that the loudest sample sits at `peak` of full scale.
platform::AudioClip Finish(std::string_view name, Buffer buf, float peak) {
  const size_t n = buf.size();
  const size_t fadeIn = std::min(n / 4, ToSamples(0.001));
  const size_t fadeOut = std::min(n / 4, ToSamples(0.008));
  for (size_t i = 0; i < fadeIn; ++i) buf[i] *= static_cast<float>(i) / fadeIn;
  for (size_t i = 0; i < fadeOut; ++i) buf[n - 1 - i] *= static_cast<float>(i) / fadeOut;

  float loudest = 0;
  for (float s : buf) loudest = std::max(loudest, std::abs(s));
  const float gain = loudest > 0 ? peak * 32767.0f / loudest : 0.0f;

  platform::AudioClip clip;
  clip.name = std::string(name);
  clip.sampleRate = kRate;
  clip.samples.resize(n);
  for (size_t i = 0; i < n; ++i) {
    const float s = buf[i] * gain;  // rounded half away from zero
    clip.samples[i] = static_cast<int16_t>(s + std::copysign(0.5f, s));
  }
  return clip;
}

// Dice tumbling on the board: knocks at irregular, widening intervals, dying away.
Buffer DiceRattle() {
  Buffer out = Silence(0.45);
  Noise noise(0xD1CE);
  struct Hit {
    double time;
    float level;
  };
  constexpr Hit kHits[] = {{0.004, 1.0f}, {0.027, 0.8f},  {0.046, 0.9f},
                           {0.080, 0.7f}, {0.104, 0.75f}, {0.151, 0.6f},
                           {0.193, 0.5f}, {0.262, 0.38f}, {0.346, 0.25f}};
  for (const Hit& hit : kHits) {
    AddBurst(out,
             {.start = hit.time,
              .length = 0.04,
              .amp = 3.0f * hit.level,
              .decay = noise.Between(0.004, 0.008),
              .centre = noise.Between(1800, 4200),
              .q = 2.5},
             noise);
    // The hollow knock of the die's body under the click.
    const double knock = noise.Between(520, 880);
    AddTone(out, {.start = hit.time,
                  .length = 0.05,
                  .freq = knock,
                  .endFreq = knock * 0.9,
                  .amp = 0.35f * hit.level,
                  .attack = 0.0005,
                  .decay = 0.012,
                  .release = 0.01,
                  .harmonics = {1, 0.3f, 0, 0}});
  }
  return out;
}

// A piece stepping one square: a soft low thump with a little scuff of noise.
Buffer Step() {
  Buffer out = Silence(0.12);
  Noise noise(0x57E9);
  AddTone(out, {.start = 0.002,
                .length = 0.115,
                .freq = 230,
                .endFreq = 160,
                .amp = 0.8f,
                .attack = 0.002,
                .decay = 0.028,
                .release = 0.02,
                .harmonics = {1, 0.15f, 0, 0}});
  AddBurst(out,
           {.start = 0.002, .length = 0.05, .amp = 0.9f, .decay = 0.008, .centre = 900, .q = 0.8},
           noise);
  return out;
}

// A piece coming out of its yard: a quick rising C major chime.
Buffer Opening() {
  Buffer out = Silence(0.5);
  constexpr int kNotes[] = {72, 76, 79};  // C5 E5 G5
  for (size_t i = 0; i < std::size(kNotes); ++i) {
    const double start = 0.003 + 0.09 * i;
    const double freq = Midi(kNotes[i]);
    AddTone(out, {.start = start,
                  .length = 0.5 - start,
                  .freq = freq,
                  .endFreq = freq * 1.006,  // leans upward as it rings
                  .amp = i == 0 ? 0.5f : 0.45f,
                  .attack = 0.012,
                  .decay = 0.22,
                  .release = 0.08,
                  .harmonics = {1, 0.35f, 0.12f, 0.05f},
                  .brightDecay = 1.5});
  }
  return out;
}

// A piece cutting another: a sharp crack and a falling, gritty sweep.
Buffer Cut() {
  Buffer out = Silence(0.3);
  Noise noise(0xC07);
  AddBurst(out,
           {.start = 0.002, .length = 0.06, .amp = 1.8f, .decay = 0.01, .centre = 2500, .q = 0.5},
           noise);
  AddBurst(out,
           {.start = 0.002, .length = 0.1, .amp = 1.5f, .decay = 0.03, .centre = 400, .q = 0.7},
           noise);
  AddTone(out, {.start = 0.002,
                .length = 0.295,
                .freq = 900,
                .endFreq = 110,
                .amp = 0.8f,
                .attack = 0.002,
                .decay = 0.12,
                .release = 0.05,
                .harmonics = {1, 0.5f, 0.3f, 0.15f},
                .brightDecay = 0.5});
  return out;
}

// A piece reaching home: a bright C major arpeggio landing on a held top C.
Buffer HomeReached() {
  Buffer out = Silence(0.8);
  constexpr std::array<float, 4> kBright = {1, 0.5f, 0.3f, 0.15f};
  constexpr int kRun[] = {72, 76, 79};  // C5 E5 G5
  for (size_t i = 0; i < std::size(kRun); ++i) {
    AddTone(out, {.start = 0.003 + 0.07 * i,
                  .length = 0.2,
                  .freq = Midi(kRun[i]),
                  .amp = 0.45f,
                  .attack = 0.004,
                  .decay = 0.08,
                  .release = 0.06,
                  .harmonics = kBright,
                  .brightDecay = 1});
  }
  const double landing = 0.003 + 0.07 * std::size(kRun);
  for (int note : {84, 72}) {  // C6, with C5 under it for body
    AddTone(out, {.start = landing,
                  .length = 0.8 - landing,
                  .freq = Midi(note),
                  .amp = note == 84 ? 0.5f : 0.2f,
                  .attack = 0.006,
                  .decay = 0.3,
                  .release = 0.15,
                  .harmonics = kBright,
                  .brightDecay = 1});
  }
  return out;
}

// A button press: a tiny tick.
Buffer UiClick() {
  Buffer out = Silence(0.05);
  Noise noise(0xC11C);
  AddTone(out, {.start = 0.0005,
                .length = 0.03,
                .freq = 1800,
                .endFreq = 1400,
                .amp = 0.6f,
                .attack = 0.0005,
                .decay = 0.004,
                .release = 0.01,
                .harmonics = {1, 0.3f, 0, 0}});
  AddBurst(out,
           {.start = 0.0005, .length = 0.02, .amp = 1.5f, .decay = 0.002, .centre = 4000, .q = 1.5},
           noise);
  return out;
}

// The game won: a short brassy fanfare up to a long top C over a C major chord.
Buffer Victory() {
  Buffer out = Silence(2.5);
  constexpr std::array<float, 4> kBrass = {1, 0.55f, 0.35f, 0.2f};
  struct Note {
    double start;
    double length;
    int midi;
  };
  constexpr Note kCalls[] = {{0.003, 0.14, 67},
                             {0.153, 0.14, 72},
                             {0.303, 0.14, 76},
                             {0.453, 0.30, 79},
                             {0.783, 0.14, 76}};  // G4 C5 E5 G5 E5
  for (const Note& n : kCalls) {
    AddTone(out, {.start = n.start,
                  .length = n.length,
                  .freq = Midi(n.midi),
                  .amp = 0.45f,
                  .attack = 0.02,
                  .decay = 0.25,
                  .release = 0.04,
                  .harmonics = kBrass,
                  .brightDecay = 0.3});
  }
  const double last = 0.933;
  AddTone(out, {.start = last,
                .length = 2.5 - last,
                .freq = Midi(84),  // C6
                .amp = 0.45f,
                .attack = 0.02,
                .decay = 1.0,
                .release = 0.4,
                .harmonics = kBrass,
                .brightDecay = 0.3});
  for (int midi : {60, 64, 67}) {  // C4 E4 G4
    AddTone(out, {.start = last,
                  .length = 2.5 - last,
                  .freq = Midi(midi),
                  .amp = 0.2f,
                  .attack = 0.05,
                  .decay = 1.2,
                  .release = 0.4,
                  .harmonics = {1, 0.4f, 0.2f, 0.1f},
                  .brightDecay = 0.5});
  }
  return out;
}

// Background music for the board, meant to loop: C Am F G, four seconds each, soft pads and
// a bass under a plucked tune. Everything has died away by the end, so the loop joins cleanly.
Buffer BackgroundMusic() {
  constexpr double kBar = 4.0;
  constexpr double kBeat = 0.5;
  constexpr int kBars = 4;
  constexpr double kTotal = kBar * kBars;
  Buffer out = Silence(kTotal);

  struct Chord {
    int bass;
    std::array<int, 3> pad;
  };
  constexpr Chord kChords[kBars] = {{48, {60, 64, 67}},   // C
                                    {45, {60, 64, 69}},   // Am
                                    {41, {60, 65, 69}},   // F
                                    {43, {59, 62, 67}}};  // G
  for (int bar = 0; bar < kBars; ++bar) {
    const double start = bar * kBar;
    const double padLength = bar + 1 < kBars ? kBar + 0.6 : kBar;  // overlaps the next chord
    for (int midi : kChords[bar].pad) {
      AddTone(out, {.start = start,
                    .length = padLength,
                    .freq = Midi(midi),
                    .amp = 0.12f,
                    .attack = 0.7,
                    .release = 0.9,
                    .harmonics = {1, 0.2f, 0.06f, 0},
                    .chorus = 1.004});
    }
    for (double beat : {0.0, 2.0}) {
      AddTone(out, {.start = start + beat,
                    .length = 1.9,
                    .freq = Midi(kChords[bar].bass),
                    .amp = 0.3f,
                    .attack = 0.01,
                    .decay = 0.6,
                    .release = 0.3,
                    .harmonics = {1, 0.3f, 0.1f, 0}});
    }
  }

  struct Pluck {
    int beat;
    int midi;
  };
  constexpr Pluck kTune[] = {{0, 76},  {1, 79},  {3, 81},  {4, 79},  {6, 76},              // C
                             {8, 72},  {9, 76},  {11, 81}, {12, 79}, {14, 76},             // Am
                             {16, 77}, {17, 81}, {19, 84}, {20, 81}, {22, 77},             // F
                             {24, 74}, {25, 79}, {27, 83}, {28, 81}, {29, 79}, {30, 74}};  // G
  for (const Pluck& p : kTune) {
    AddTone(out, {.start = p.beat * kBeat + 0.002,
                  .length = 0.9,
                  .freq = Midi(p.midi),
                  .amp = 0.3f,
                  .attack = 0.004,
                  .decay = 0.3,
                  .release = 0.15,
                  .harmonics = {1, 0.45f, 0.25f, 0.12f},
                  .brightDecay = 2});
  }
  return out;
}

struct ClipMaker {
  std::string_view name;
  Buffer (*make)();
  float peak;  // loudest sample, as a fraction of full scale
};

constexpr ClipMaker kClips[] = {
    {"DiceClick_v1", DiceRattle, 0.7f},
    {"playerWalk", Step, 0.6f},
    {"opening", Opening, 0.7f},
    {"cut", Cut, 0.75f},
    {"playerHomeReach", HomeReached, 0.7f},
    {"click_v1", UiClick, 0.6f},
    {"victorySound", Victory, 0.75f},
    {"bgMusic", BackgroundMusic, 0.45f},
};

}  // namespace

void RegisterSoundClips(platform::Audio& audio) {
  // Shared by every engine of the process (simulations make many), and each synthesised the
  // first time it is to be heard.
  static const std::vector<std::shared_ptr<const platform::AudioClip>> clips = [] {
    std::vector<std::shared_ptr<const platform::AudioClip>> made;
    for (const ClipMaker& maker : kClips) {
      platform::AudioClip clip;
      clip.name = std::string(maker.name);
      clip.sampleRate = kRate;
      clip.make = [&maker] { return Finish(maker.name, maker.make(), maker.peak).samples; };
      made.push_back(std::make_shared<const platform::AudioClip>(std::move(clip)));
    }
    return made;
  }();
  for (const auto& clip : clips) audio.Register(clip);
}

platform::AudioClip SynthesiseClip(std::string_view name) {
  for (const ClipMaker& maker : kClips)
    if (maker.name == name) return Finish(maker.name, maker.make(), maker.peak);
  platform::AudioClip empty;
  empty.name = std::string(name);
  return empty;
}

}  // namespace content
