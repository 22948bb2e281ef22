#include "engine/audio/Mixer.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"

namespace engine {

Mixer::Mixer() { sources_.reserve(16); }

void Mixer::Mix(float* out, int frames) {
  if (frames <= 0) return;
  std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * CHANNELS, 0.f);
  for (AudioSource* source : sources_) source->MixInto(out, frames);
  const float master = std::clamp(masterVolume, 0.f, 1.f);
  for (int i = 0; i < frames * CHANNELS; ++i) out[i] = std::clamp(out[i] * master, -1.f, 1.f);
  framesMixed_ += frames;
}

void Mixer::Add(AudioSource* source) {
  if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void Mixer::Remove(AudioSource* source) { std::erase(sources_, source); }

}  // namespace engine
