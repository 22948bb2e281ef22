/*
 * Synthesises one note frame by frame. Start turns an instrument and a note into per-frame steps
 * and multiplying factors, and Render then runs the tone or the drum path once per frame and adds
 * the result to the caller's buffers. Phases count in cycles from 0 up to 1, and envelopes fade by
 * multiplication until the level drops under SILENT, which ends the voice. The instrument must
 * outlive the note, since its address is kept and read again while rendering.
 */
#include "content/music/Voice.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

namespace content {
namespace {

constexpr float RATE = engine::AudioClip::SAMPLE_RATE;
constexpr int FILTER_UPDATE = 32;  // frames between two settings of a tone's low-pass
constexpr float SILENT = 1e-4f;
constexpr int TABLE = 1024;

// One period of a sine, looked up with linear interpolation: far cheaper than std::sin per frame.
float Sine(float phase) {
  // The extra entry lets the interpolation read table[i + 1] at i = 1023. A phase must therefore
  // be at least 0 and below 1, which Wrap ensures for the rising phases used here.
  static const auto table = [] {
    std::array<float, TABLE + 1> t{};
    for (int i = 0; i <= TABLE; ++i) {
      t[static_cast<std::size_t>(i)] = std::sin(2.f * engine::PI * static_cast<float>(i) / TABLE);
    }
    return t;
  }();
  const float x = phase * TABLE;
  const auto i = static_cast<std::size_t>(x);
  return table[i] + (table[i + 1] - table[i]) * (x - static_cast<float>(i));
}

float Wrap(float phase) { return phase >= 1.f ? phase - std::floor(phase) : phase; }

// Rounds off the jump of a saw or square over the frame where it falls, which keeps the high
// notes from whistling with aliases.
float Blep(float t, float dt) {
  // t is the phase and dt the step per frame. Right after a saw's wrap, t = 0 gives -1, so the saw
  // yields 2 * 0 - 1 + 1 = 0, the middle of its jump.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.f;
  }
  if (t > 1.f - dt) {
    t = (t - 1.f) / dt;
    return t * t + t + t + 1.f;
  }
  return 0.f;
}

float Pole(float hz) { return 1.f - std::exp(-2.f * engine::PI * std::min(hz, 16000.f) / RATE); }

// Multiplying by this once per frame leaves 1/e, about 37%, after the given seconds. Zero or less
// gives 0, which silences at the next frame.
float Factor(float seconds) { return seconds > 0.f ? std::exp(-1.f / (seconds * RATE)) : 0.f; }

}  // namespace

void Voice::Start(const Instrument& instrument, const NoteEvent& note, int age, std::uint32_t seed) {
  const bool drum = instrument.kind != InstrumentKind::TONE;
  if (drum && age > 0) return;  // a hit already under way when a piece is sought: left out
  instrument_ = &instrument;
  active_ = true;
  age_ = age;
  gate_ = std::max(1, note.length);
  gain_ = instrument.gain * note.velocity;
  // Xorshift never leaves a state of 0, so the lowest bit is forced on.
  noise_ = seed | 1u;
  // MIDI note 69 is 440 Hz and 12 more doubles it: note 81 gives 880 Hz.
  const float hz = 440.f * std::pow(2.f, (static_cast<float>(note.midi) - 69.f) / 12.f);
  step_ = hz / RATE;
  secondStep_ = step_ * std::pow(2.f, instrument.detuneCents / 1200.f + instrument.secondOctave);
  phase_ = 0.f;
  secondPhase_ = 0.25f;
  low1_ = low2_ = 0.f;
  // The centre leaves both sides at full gain; a pan of 0.5 gives 0.5 on the left and 1 on the
  // right.
  left_ = std::min(1.f, 1.f - instrument.pan);
  right_ = std::min(1.f, 1.f + instrument.pan);
  decayFactor_ = Factor(instrument.decay);
  releaseFactor_ = Factor(instrument.release);
  vibratoStep_ = instrument.vibratoHz / RATE;
  vibratoDepth_ = std::pow(2.f, instrument.vibratoCents / 1200.f) - 1.f;
  vibratoPhase_ = 0.f;
  if (drum) {
    level_ = 1.f;
    pitchEnvelope_ = 1.f;
    pitchFactor_ = Factor(instrument.kind == InstrumentKind::KICK ? 0.03f : 0.05f);
    pole_ = Pole(instrument.cutoffHz);
    return;
  }
  const float attack = std::max(1.f, instrument.attack * RATE);
  attackStep_ = 1.f / attack;
  // Where the envelope stands after age frames, worked out in one go.
  const auto heldFor = static_cast<float>(std::min(age, gate_));
  if (heldFor < attack) {
    level_ = heldFor * attackStep_;
  } else {
    level_ = instrument.sustain +
             (1.f - instrument.sustain) * std::exp(-(heldFor - attack) / (instrument.decay * RATE));
  }
  if (age > gate_) level_ *= std::exp(-static_cast<float>(age - gate_) / (instrument.release * RATE));
  // The filter's envelope moves once in FILTER_UPDATE frames, so its per-frame factor is raised to
  // that power.
  filterFactor_ = std::pow(Factor(instrument.filterDecay), static_cast<float>(FILTER_UPDATE));
  filterEnvelope_ = std::exp(-static_cast<float>(age) / (instrument.filterDecay * RATE));
  // A note begun at age 10 would otherwise run with the previous note's pole until frame 32.
  UpdateFilter();
}

void Voice::UpdateFilter() {
  pole_ = Pole(instrument_->cutoffHz + instrument_->cutoffOpenHz * filterEnvelope_);
  filterEnvelope_ *= filterFactor_;
}

float Voice::Noise() {
  // xorshift32: the same hiss on every run.
  noise_ ^= noise_ << 13;
  noise_ ^= noise_ >> 17;
  noise_ ^= noise_ << 5;
  return static_cast<float>(noise_) * (1.f / 2147483648.f) - 1.f;
}

float Voice::Tone(float phase, float step, Oscillator wave) const {
  switch (wave) {
    case Oscillator::SINE:
      return Sine(phase);
    case Oscillator::TRIANGLE:
      return phase < 0.5f ? 4.f * phase - 1.f : 3.f - 4.f * phase;
    case Oscillator::SAW:
      return 2.f * phase - 1.f - Blep(phase, step);
    case Oscillator::SQUARE:
      // A square jumps at phase 0 and again, the other way, at 0.5; the second correction is
      // shifted by half a cycle and subtracted.
      return (phase < 0.5f ? 0.8f : -0.8f) + 0.8f * (Blep(phase, step) - Blep(Wrap(phase + 0.5f), step));
  }
  return 0.f;
}

float Voice::RenderTone() {
  const Instrument& in = *instrument_;
  float step = step_;
  float second = secondStep_;
  if (vibratoStep_ > 0.f) {
    vibratoPhase_ = Wrap(vibratoPhase_ + vibratoStep_);
    const float wobble = 1.f + vibratoDepth_ * Sine(vibratoPhase_);
    // Both oscillators take the same wobble, so the interval between them holds.
    step *= wobble;
    second *= wobble;
  }
  phase_ = Wrap(phase_ + step);
  float s = Tone(phase_, step, in.wave);
  if (in.secondLevel > 0.f) {
    secondPhase_ = Wrap(secondPhase_ + second);
    s += (Tone(secondPhase_, second, in.secondWave) - s) * in.secondLevel;
  }
  if ((age_ & (FILTER_UPDATE - 1)) == 0) UpdateFilter();
  // Two one-pole stages in a row give a steeper slope than one.
  low1_ += (s - low1_) * pole_;
  low2_ += (low1_ - low2_) * pole_;
  if (age_ < gate_) {
    const float attack = static_cast<float>(age_) * attackStep_;
    level_ = attack < 1.f ? attack : in.sustain + (level_ - in.sustain) * decayFactor_;
  } else {
    // Release fades from wherever the level stands, so a note let go during its attack doesn't
    // jump.
    level_ *= releaseFactor_;
    if (level_ < SILENT) active_ = false;
  }
  return low2_ * level_;
}

float Voice::RenderDrum() {
  const Instrument& in = *instrument_;
  float s = 0.f;
  switch (in.kind) {
    case InstrumentKind::KICK: {
      // The kick ignores the note's pitch: it starts near 178 Hz and falls towards 48 Hz.
      phase_ = Wrap(phase_ + (48.f + 130.f * pitchEnvelope_) / RATE);
      s = Sine(phase_) + (age_ < 90 ? 0.3f * Noise() * (1.f - static_cast<float>(age_) / 90.f) : 0.f);
      break;
    }
    case InstrumentKind::TOM: {
      phase_ = Wrap(phase_ + step_ * (1.f + 0.6f * pitchEnvelope_));
      s = Sine(phase_);
      break;
    }
    case InstrumentKind::SNARE: {
      const float n = Noise();
      low1_ += (n - low1_) * pole_;
      phase_ = Wrap(phase_ + 190.f / RATE);
      // Noise minus its low-passed copy keeps the high part; the 190 Hz body fades faster through
      // the pitch envelope.
      s = 0.8f * (n - low1_) + 0.6f * pitchEnvelope_ * Sine(phase_);
      break;
    }
    case InstrumentKind::HAT: {
      const float n = Noise();
      low1_ += (n - low1_) * pole_;
      s = n - low1_;
      break;
    }
    case InstrumentKind::TONE:
      break;
  }
  pitchEnvelope_ *= pitchFactor_;
  const float out = s * level_;
  level_ *= decayFactor_;
  if (level_ < SILENT) active_ = false;
  return out;
}

void Voice::Render(float* dry, float* send, int frames) {
  if (!active_) return;
  const bool tone = instrument_->kind == InstrumentKind::TONE;
  const float echo = instrument_->echo;
  for (int i = 0; i < frames && active_; ++i) {
    const float v = (tone ? RenderTone() : RenderDrum()) * gain_;
    ++age_;
    dry[2 * i] += v * left_;
    dry[2 * i + 1] += v * right_;
    send[i] += v * echo;
  }
}

}  // namespace content
