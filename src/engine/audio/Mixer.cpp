/*
 * Sums the registered sources into a cleared buffer, then applies the master volume and a peak
 * limiter frame by frame. The limiter's gain carries over between calls, so its recovery runs on
 * across buffers.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"

namespace engine {

Mixer::Mixer() { sources_.reserve(16); }

void Mixer::Mix(float* out, int frames) {
  if (frames <= 0) return;
  std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * CHANNELS, 0.f);
  for (AudioSource* source : sources_) source->MixInto(out, frames);
  const float master = std::clamp(masterVolume, 0.f, 1.f);
  const float release = 1.f / (RELEASE_SECONDS * static_cast<float>(SAMPLE_RATE));
  for (int f = 0; f < frames; ++f) {
    float* frame = out + static_cast<std::ptrdiff_t>(f) * CHANNELS;
    const float peak = std::max(std::fabs(frame[0]), std::fabs(frame[1])) * master;
    // Down at once for a frame that would pass the ceiling, back up slowly afterwards.
    limiterGain_ = std::min(1.f, limiterGain_ + (1.f - limiterGain_) * release * 8.f + release * 0.1f);
    // From a gain of 1, a peak of 1.78 drops it to 0.5 for this very frame, and both channels
    // share it, keeping the stereo balance.
    if (peak * limiterGain_ > CEILING) limiterGain_ = CEILING / peak;
    const float gain = master * limiterGain_;
    frame[0] = std::clamp(frame[0] * gain, -CEILING, CEILING);
    frame[1] = std::clamp(frame[1] * gain, -CEILING, CEILING);
  }
  framesMixed_ += frames;
}

void Mixer::Add(AudioSource* source) {
  // A source listed twice would be mixed twice per buffer and run at double speed.
  if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void Mixer::Remove(AudioSource* source) { std::erase(sources_, source); }

}  // namespace engine
