/*
 * Mixes tones and filtered noise into one sample buffer and turns it into an audio clip. Each Add
 * shapes its sound with a one-pole filter, an envelope and an exponential fall, and adds it to
 * what is already there, so sounds may overlap. Normalize and LimitLoudness scale the whole mix,
 * and ToClip comes last because it moves the samples out. Noise draws on one running random state,
 * so the order of calls affects the result.
 */
#include "content/sounds/SoundBuffer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Math.h"

namespace content {
namespace {

constexpr int TABLE_SIZE = 2048;
constexpr float RELEASE = 0.004f;  // a short fade at the end of every sound keeps it from clicking

// One period of a sine, looked up with linear interpolation: far cheaper than std::sin per sample.
const float* SineTable() {
  static const auto TABLE = [] {
    // The entry past the period lets WaveValue read sine[i + 1] at the last i, 2047, without
    // wrapping.
    std::array<float, TABLE_SIZE + 1> t{};
    for (int i = 0; i <= TABLE_SIZE; ++i) {
      t[static_cast<std::size_t>(i)] = std::sin(2.f * engine::PI * static_cast<float>(i) / TABLE_SIZE);
    }
    return t;
  }();
  return TABLE.data();
}

// phase in [0, 1).
float WaveValue(Wave wave, float phase, const float* sine) {
  switch (wave) {
    case Wave::SINE: {
      const float x = phase * TABLE_SIZE;
      const int i = static_cast<int>(x);
      return sine[i] + (sine[i + 1] - sine[i]) * (x - static_cast<float>(i));
    }
    case Wave::TRIANGLE:
      // Rises from -1 at phase 0 to 1 at 0.5 and falls back, passing 0 at 0.75.
      return phase < 0.5f ? 4.f * phase - 1.f : 3.f - 4.f * phase;
    case Wave::SQUARE:
      return phase < 0.5f ? 0.7f : -0.7f;
    case Wave::SAW:
      return 2.f * phase - 1.f;
  }
  return 0.f;
}

float OnePole(float hz) {
  // A factor of 1 makes the filter follow its input exactly, so 0 Hz means no lowpass.
  return hz <= 0.f ? 1.f : 1.f - std::exp(-2.f * engine::PI * hz / SoundBuffer::SAMPLE_RATE);
}

// Per-sample factor of a level that falls by e every decay seconds (0: it holds).
float DecayStep(float decay) {
  return decay > 0.f ? std::exp(-1.f / (decay * SoundBuffer::SAMPLE_RATE)) : 1.f;
}

// Steps below a whole cycle keep a phase in [0, 1) with one subtraction.
float Advance(float phase, float step) {
  phase += step;
  return phase >= 1.f ? phase - 1.f : phase;
}

// The rise over the attack and the closing fade, sample by sample, without divisions.
class Envelope {
 public:
  // The attack has at least one sample, so its step never divides by 0. A release of 4 samples
  // would scale the last four by 1, 0.75, 0.5 and 0.25; a sound shorter than the release never
  // reaches full level.
  Envelope(long count, float attack)
      : attackSamples_(std::max(1L, std::lround(attack * SoundBuffer::SAMPLE_RATE))),
        releaseFrom_(count - std::lround(RELEASE * SoundBuffer::SAMPLE_RATE)),
        count_(count),
        attackStep_(1.f / static_cast<float>(attackSamples_)),
        releaseStep_(1.f / (RELEASE * SoundBuffer::SAMPLE_RATE)) {}
  float At(long i) const {
    float level = i < attackSamples_ ? static_cast<float>(i) * attackStep_ : 1.f;
    if (i >= releaseFrom_) level *= static_cast<float>(count_ - i) * releaseStep_;
    return level;
  }

 private:
  long attackSamples_;
  long releaseFrom_;
  long count_;
  float attackStep_;
  float releaseStep_;
};

}  // namespace

// At least one sample exists, so LimitLoudness can divide by the size. The lowest bit is set
// because xorshift would stay at 0 forever; seeds 6 and 7 therefore give the same noise.
SoundBuffer::SoundBuffer(float seconds, bool looping, std::uint32_t seed)
    : samples_(static_cast<std::size_t>(std::max(1.f, seconds * SAMPLE_RATE))),
      looping_(looping),
      state_(seed | 1u) {}

long SoundBuffer::Index(long first, long i) const {
  const long n = static_cast<long>(samples_.size());
  const long at = first + i;
  // With 1000 samples, first = 900 and i = 150, a looping buffer wraps to 50, so a tail runs on
  // over the start; otherwise -1 tells Add to stop.
  if (at < n) return at;
  return looping_ ? at % n : -1;
}

float SoundBuffer::NextRandom() {
  // xorshift32: the same noise on every start-up.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // Maps the state to about -1 to 1; 2147483648 gives 0.
  return static_cast<float>(state_) * (1.f / 2147483648.f) - 1.f;
}

void SoundBuffer::Add(float start, float duration, const Tone& tone) {
  const float* sine = SineTable();
  const long first = std::lround(start * SAMPLE_RATE);
  const long count = std::lround(duration * SAMPLE_RATE);
  const Envelope envelope(count, tone.attack);
  // From 400 to 100 Hz the ratio is 0.25, and halfway through the pitch is 200 Hz, not 250.
  const float ratio = tone.startHz > 0.f ? tone.endHz / tone.startHz : 1.f;
  // The glide is even in pitch: the same factor every sample.
  const double glide =
      count > 0 ? std::pow(static_cast<double>(ratio), 1.0 / static_cast<double>(count)) : 1.0;
  double step = static_cast<double>(tone.startHz) / SAMPLE_RATE;
  const float vibratoStep = tone.vibratoHz / SAMPLE_RATE;
  const float tremoloStep = tone.tremoloHz / SAMPLE_RATE;
  const float fallStep = DecayStep(tone.decay);
  const float filter = OnePole(tone.lowpassHz);
  float fall = tone.gain;
  float phase = 0.f, vibrato = 0.f, tremolo = 0.f, low = 0.f;
  for (long i = 0; i < count; ++i) {
    const long at = Index(first, i);
    if (at < 0) break;
    float inc = static_cast<float>(step);
    step *= glide;
    if (vibratoStep > 0.f) {
      vibrato = Advance(vibrato, vibratoStep);
      inc *= 1.f + tone.vibratoDepth * WaveValue(Wave::SINE, vibrato, sine);
    }
    phase = Advance(phase, inc);
    float level = fall * envelope.At(i);
    fall *= fallStep;
    // The limit is relative to the gain and is reached after about 9.2 decay times, so quiet and
    // loud tones ring equally long.
    if (fall < 1e-4f * tone.gain) break;  // faded out
    if (tremoloStep > 0.f) {
      tremolo = Advance(tremolo, tremoloStep);
      level *= 0.5f + 0.5f * WaveValue(Wave::SINE, tremolo, sine);
    }
    // The filter works on the bare wave before the level is applied, so it does not blur the
    // attack.
    low += (WaveValue(tone.wave, phase, sine) - low) * filter;
    samples_[static_cast<std::size_t>(at)] += low * level;
  }
}

void SoundBuffer::Add(float start, float duration, const Noise& noise) {
  const float* sine = SineTable();
  const long first = std::lround(start * SAMPLE_RATE);
  const long count = std::lround(duration * SAMPLE_RATE);
  const Envelope envelope(count, noise.attack);
  const float lowFilter = OnePole(noise.lowpassHz);
  const float highFilter = OnePole(noise.highpassHz);
  // OnePole gives 1 for 0 Hz, which would make slow equal to low and their difference silent, so
  // the highpass has to be skipped instead.
  const bool highpass = noise.highpassHz > 0.f;
  const float tremoloStep = noise.tremoloHz / SAMPLE_RATE;
  const float fallStep = DecayStep(noise.decay);
  float fall = noise.gain;
  float low = 0.f, slow = 0.f, tremolo = 0.f;
  for (long i = 0; i < count; ++i) {
    const long at = Index(first, i);
    if (at < 0) break;
    low += (NextRandom() - low) * lowFilter;
    float value = low;
    if (highpass) {
      slow += (low - slow) * highFilter;
      value = low - slow;
    }
    float level = fall * envelope.At(i);
    fall *= fallStep;
    if (fall < 1e-4f * noise.gain) break;  // faded out
    if (tremoloStep > 0.f) {
      tremolo = Advance(tremolo, tremoloStep);
      level *= 0.5f + 0.5f * WaveValue(Wave::SINE, tremolo, sine);
    }
    samples_[static_cast<std::size_t>(at)] += value * level;
  }
}

void SoundBuffer::Syllable(float start, float duration, float startHz, float endHz, float brightnessHz,
                           bool consonant) {
  // The hiss lasts 0.05 s and the voice enters after 0.03 s, so they overlap for 0.02 s and the
  // voice ends 0.03 s later than without a consonant.
  if (consonant) Add(start, 0.05f, Noise{.gain = 0.35f, .decay = 0.02f, .highpassHz = 2500.f});
  const float voiced = consonant ? start + 0.03f : start;
  Add(voiced, duration,
      Tone{.wave = Wave::SAW,
           .startHz = startHz,
           .endHz = endHz,
           .gain = 0.6f,
           .attack = 0.02f,
           .decay = duration * 0.8f,
           .lowpassHz = brightnessHz,
           .vibratoHz = 6.f,
           .vibratoDepth = 0.02f});
  // A second, higher resonance makes the buzz read as a vowel.
  Add(voiced, duration,
      Tone{.wave = Wave::SINE,
           .startHz = startHz * 4.f,
           .endHz = endHz * 4.f,
           .gain = 0.15f,
           .attack = 0.02f,
           .decay = duration * 0.6f});
}

void SoundBuffer::Normalize(float peak) {
  float loudest = 0.f;
  for (float s : samples_) loudest = std::max(loudest, std::fabs(s));
  // Silence is left alone, as there is no peak to divide by. Quiet mixes are raised just as loud
  // ones are lowered.
  if (loudest <= 0.f) return;
  const float scale = peak / loudest;
  for (float& s : samples_) s *= scale;
}

void SoundBuffer::LimitLoudness(float rms) {
  double sum = 0.0;
  for (float s : samples_) sum += static_cast<double>(s) * s;
  const auto level = static_cast<float>(std::sqrt(sum / static_cast<double>(samples_.size())));
  // This step only lowers the level, so after Normalize the peak stays within its bound; in the
  // reverse order Normalize could lift the loudness past rms again.
  if (level <= rms) return;
  const float scale = rms / level;
  for (float& s : samples_) s *= scale;
}

engine::AudioClipRef SoundBuffer::ToClip(std::string name) && {
  return std::make_shared<const engine::AudioClip>(std::move(name), 1, std::move(samples_));
}

}  // namespace content
