#pragma once
// A mono sound being synthesized at 44.1 kHz: tones and noise bursts are added into it, then it
// becomes an audio clip. A looping buffer wraps what runs past its end round to its start, so the
// loop has no seam.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace content {

enum class Wave { SINE, TRIANGLE, SQUARE, SAW };

// A tone: its wave, a pitch that glides from startHz to endHz, and its envelope and colour.
struct Tone {
  Wave wave = Wave::SINE;
  float startHz = 440.f;
  float endHz = 440.f;
  float gain = 0.5f;
  float attack = 0.005f;     // seconds to full level
  float decay = 0.f;         // seconds for the level to fall by e; 0 holds it to the end
  float lowpassHz = 0.f;     // one-pole low-pass; 0 leaves the wave as it is
  float vibratoHz = 0.f;     // pitch wobble
  float vibratoDepth = 0.f;  // as a fraction of the pitch
  float tremoloHz = 0.f;     // level wobble, full depth
};

// A burst of noise with its envelope and band.
struct Noise {
  float gain = 0.5f;
  float attack = 0.001f;
  float decay = 0.f;
  float lowpassHz = 0.f;   // 0: no low-pass
  float highpassHz = 0.f;  // 0: no high-pass
  float tremoloHz = 0.f;
};

class SoundBuffer {
 public:
  static constexpr int SAMPLE_RATE = engine::AudioClip::SAMPLE_RATE;

  SoundBuffer(float seconds, bool looping = false, std::uint32_t seed = 1);

  void Add(float start, float duration, const Tone& tone);
  void Add(float start, float duration, const Noise& noise);
  // A stylised spoken syllable: a buzzy voice through a vowel-like filter, its pitch gliding,
  // opened by a short breath of noise when consonant is set.
  void Syllable(float start, float duration, float startHz, float endHz, float brightnessHz,
                bool consonant = true);
  // Scales the sound so its loudest sample is peak.
  void Normalize(float peak);
  // Turns the sound down until its root-mean-square level is at most rms (buzzes sound louder than
  // bangs of the same peak).
  void LimitLoudness(float rms);

  float Seconds() const { return static_cast<float>(samples_.size()) / SAMPLE_RATE; }
  const std::vector<float>& Samples() const { return samples_; }
  engine::AudioClipRef ToClip(std::string name) &&;

 private:
  // Where sample i of a sound that starts at frame first lands, or -1 past the end.
  long Index(long first, long i) const;
  float NextRandom();

  std::vector<float> samples_;
  bool looping_;
  std::uint32_t state_;
};

}  // namespace content
