#pragma once
// Mixes every live audio source into interleaved stereo float frames at 44.1 kHz. The output
// (a device, a test) pulls; sound moves on only as far as it has been mixed.

#include <vector>

namespace engine {

class AudioSource;

class Mixer {
 public:
  static constexpr int SAMPLE_RATE = 44100;
  static constexpr int CHANNELS = 2;

  Mixer();

  // No mixed sample goes above this: a peak limiter turns the whole mix down at once when a frame
  // would, and lets it back up over RELEASE_SECONDS, so a busy moment never clips.
  static constexpr float CEILING = 0.89f;  // about -1 dB
  static constexpr float RELEASE_SECONDS = 0.15f;

  // Writes the next frames (2 × frames floats) into out, replacing what was there; within
  // -CEILING..CEILING. Allocates nothing but a streamed clip's generator, the first time a source
  // mixes it.
  void Mix(float* out, int frames);
  // The limiter's gain now (1: not limiting).
  float LimiterGain() const { return limiterGain_; }
  // Frames mixed since start-up.
  long long FramesMixed() const { return framesMixed_; }

  // Over every source; 0..1.
  float masterVolume = 1.f;

  // Called by sources as they become live and dead.
  void Add(AudioSource* source);
  void Remove(AudioSource* source);
  int SourceCount() const { return static_cast<int>(sources_.size()); }

 private:
  std::vector<AudioSource*> sources_;
  long long framesMixed_ = 0;
  float limiterGain_ = 1.f;
};

}  // namespace engine
