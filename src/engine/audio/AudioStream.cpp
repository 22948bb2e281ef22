/*
 * Fill, on the game loop, mixes whole chunks into the ring until the lead is waiting; Drain, on
 * the device thread, empties it and counts missing frames as underruns.
 */
#include "engine/audio/AudioStream.h"

#include <algorithm>

namespace engine {

// The extra chunk of room means a full chunk still fits whenever the ring is below its lead.
AudioStream::AudioStream(int leadFrames)
    : leadFrames_(std::max(leadFrames, CHUNK_FRAMES)),
      ring_(static_cast<std::size_t>(leadFrames_ + CHUNK_FRAMES) * Mixer::CHANNELS) {}

void AudioStream::OnFrameEnd(Engine& engine) { Fill(engine.audio.mixer); }

void AudioStream::Fill(Mixer& mixer) {
  const std::size_t target = static_cast<std::size_t>(leadFrames_) * Mixer::CHANNELS;
  while (ring_.Available() < target && ring_.Space() >= chunk_.size()) {
    mixer.Mix(chunk_.data(), CHUNK_FRAMES);
    ring_.Write(chunk_.data(), chunk_.size());
  }
}

void AudioStream::Drain(float* out, int frames) {
  const std::size_t wanted = static_cast<std::size_t>(std::max(frames, 0)) * Mixer::CHANNELS;
  const std::size_t got = ring_.Read(out, wanted);
  if (got < wanted) {
    std::fill(out + got, out + wanted, 0.f);
    underruns_.fetch_add(static_cast<long long>((wanted - got) / Mixer::CHANNELS), std::memory_order_relaxed);
  }
}

}  // namespace engine
