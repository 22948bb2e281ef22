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
const std::array<float, TABLE_SIZE + 1>& SineTable() {
  static const auto table = [] {
    std::array<float, TABLE_SIZE + 1> t{};
    for (int i = 0; i <= TABLE_SIZE; ++i) t[static_cast<std::size_t>(i)] = std::sin(2.f * engine::PI * static_cast<float>(i) / TABLE_SIZE);
    return t;
  }();
  return table;
}

// phase in [0, 1).
float Oscillator(Wave wave, float phase) {
  switch (wave) {
    case Wave::SINE: {
      const float x = phase * TABLE_SIZE;
      const int i = static_cast<int>(x);
      const float f = x - static_cast<float>(i);
      const auto& t = SineTable();
      return t[static_cast<std::size_t>(i)] + (t[static_cast<std::size_t>(i) + 1] - t[static_cast<std::size_t>(i)]) * f;
    }
    case Wave::TRIANGLE: return phase < 0.5f ? 4.f * phase - 1.f : 3.f - 4.f * phase;
    case Wave::SQUARE: return phase < 0.5f ? 0.7f : -0.7f;
    case Wave::SAW: return 2.f * phase - 1.f;
  }
  return 0.f;
}

float OnePole(float hz) { return hz <= 0.f ? 1.f : 1.f - std::exp(-2.f * engine::PI * hz / SoundBuffer::SAMPLE_RATE); }

// Per-sample factor of a level that falls by e every decay seconds (0: it holds).
float DecayStep(float decay) { return decay > 0.f ? std::exp(-1.f / (decay * SoundBuffer::SAMPLE_RATE)) : 1.f; }

float Wrap01(float phase) { return phase - std::floor(phase); }

}  // namespace

SoundBuffer::SoundBuffer(float seconds, bool looping, std::uint32_t seed)
    : samples_(static_cast<std::size_t>(std::max(1.f, seconds * SAMPLE_RATE))), looping_(looping), state_(seed | 1u) {}

long SoundBuffer::Index(long first, long i) const {
  const long n = static_cast<long>(samples_.size());
  const long at = first + i;
  if (at < n) return at;
  return looping_ ? at % n : -1;
}

float SoundBuffer::NextRandom() {
  // xorshift32: the same noise on every start-up.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_) / 2147483648.f - 1.f;
}

float SoundBuffer::Envelope(float t, float duration, float attack) {
  float level = attack > 0.f ? std::min(1.f, t / attack) : 1.f;
  const float left = duration - t;
  if (left < RELEASE) level *= std::max(0.f, left / RELEASE);
  return level;
}

void SoundBuffer::Add(float start, float duration, const Tone& tone) {
  const long first = std::lround(start * SAMPLE_RATE);
  const long count = std::lround(duration * SAMPLE_RATE);
  const float ratio = tone.startHz > 0.f ? tone.endHz / tone.startHz : 1.f;
  // The glide is even in pitch: the same factor every sample.
  const double glide = count > 0 ? std::pow(static_cast<double>(ratio), 1.0 / static_cast<double>(count)) : 1.0;
  double base = tone.startHz;
  const float fallStep = DecayStep(tone.decay);
  float fall = 1.f;
  const float filter = OnePole(tone.lowpassHz);
  float phase = 0.f, vibrato = 0.f, tremolo = 0.f, low = 0.f;
  for (long i = 0; i < count; ++i) {
    const long at = Index(first, i);
    if (at < 0) break;
    const float t = static_cast<float>(i) / SAMPLE_RATE;
    float hz = static_cast<float>(base);
    base *= glide;
    if (tone.vibratoHz > 0.f) {
      vibrato = Wrap01(vibrato + tone.vibratoHz / SAMPLE_RATE);
      hz *= 1.f + tone.vibratoDepth * Oscillator(Wave::SINE, vibrato);
    }
    phase = Wrap01(phase + hz / SAMPLE_RATE);
    float level = tone.gain * fall * Envelope(t, duration, tone.attack);
    fall *= fallStep;
    if (fall < 1e-4f) break;  // faded out
    if (tone.tremoloHz > 0.f) {
      tremolo = Wrap01(tremolo + tone.tremoloHz / SAMPLE_RATE);
      level *= 0.5f + 0.5f * Oscillator(Wave::SINE, tremolo);
    }
    low += (Oscillator(tone.wave, phase) - low) * filter;
    samples_[static_cast<std::size_t>(at)] += low * level;
  }
}

void SoundBuffer::Add(float start, float duration, const Noise& noise) {
  const long first = std::lround(start * SAMPLE_RATE);
  const long count = std::lround(duration * SAMPLE_RATE);
  const float lowFilter = OnePole(noise.lowpassHz);
  const float highFilter = OnePole(noise.highpassHz);
  float low = 0.f, slow = 0.f, tremolo = 0.f;
  const float fallStep = DecayStep(noise.decay);
  float fall = 1.f;
  for (long i = 0; i < count; ++i) {
    const long at = Index(first, i);
    if (at < 0) break;
    const float t = static_cast<float>(i) / SAMPLE_RATE;
    low += (NextRandom() - low) * lowFilter;
    float value = low;
    if (noise.highpassHz > 0.f) {
      slow += (low - slow) * highFilter;
      value = low - slow;
    }
    float level = noise.gain * fall * Envelope(t, duration, noise.attack);
    fall *= fallStep;
    if (fall < 1e-4f) break;  // faded out
    if (noise.tremoloHz > 0.f) {
      tremolo = Wrap01(tremolo + noise.tremoloHz / SAMPLE_RATE);
      level *= 0.5f + 0.5f * Oscillator(Wave::SINE, tremolo);
    }
    samples_[static_cast<std::size_t>(at)] += value * level;
  }
}

void SoundBuffer::Syllable(float start, float duration, float startHz, float endHz, float brightnessHz, bool consonant) {
  if (consonant) Add(start, 0.05f, Noise{.gain = 0.35f, .decay = 0.02f, .highpassHz = 2500.f});
  const float voiced = consonant ? start + 0.03f : start;
  Add(voiced, duration, Tone{.wave = Wave::SAW, .startHz = startHz, .endHz = endHz, .gain = 0.6f, .attack = 0.02f,
                             .decay = duration * 0.8f, .lowpassHz = brightnessHz, .vibratoHz = 6.f, .vibratoDepth = 0.02f});
  // A second, higher resonance makes the buzz read as a vowel.
  Add(voiced, duration, Tone{.wave = Wave::SINE, .startHz = startHz * 4.f, .endHz = endHz * 4.f, .gain = 0.15f,
                             .attack = 0.02f, .decay = duration * 0.6f});
}

void SoundBuffer::Normalize(float peak) {
  float loudest = 0.f;
  for (float s : samples_) loudest = std::max(loudest, std::fabs(s));
  if (loudest <= 0.f) return;
  const float scale = peak / loudest;
  for (float& s : samples_) s *= scale;
}

engine::AudioClipRef SoundBuffer::ToClip(std::string name) && {
  return std::make_shared<const engine::AudioClip>(std::move(name), 1, std::move(samples_));
}

}  // namespace content
