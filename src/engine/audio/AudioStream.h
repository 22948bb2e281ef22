#pragma once
// Feeds an audio device from the game loop: at the end of every frame it mixes ahead until a little
// more than the device's next few callbacks is waiting in a ring, which the device drains on its own
// thread. The game's sound state is touched by the game loop only.

#include <array>
#include <cstddef>

#include "engine/audio/AudioRingBuffer.h"
#include "engine/core/Engine.h"

namespace engine {

class AudioStream final : public FrameSystem {
 public:
  // Frames kept mixed ahead of the device: about 70 ms, three frames at 60 per second.
  static constexpr int DEFAULT_LEAD_FRAMES = 3072;

  explicit AudioStream(int leadFrames = DEFAULT_LEAD_FRAMES);

  void OnFrameEnd(Engine& engine) override;
  // Mixes ahead from mixer until leadFrames are waiting (game loop thread).
  void Fill(Mixer& mixer);
  // Device thread: takes frames of interleaved stereo; a shortfall is silence.
  void Drain(float* out, int frames);

  int LeadFrames() const { return leadFrames_; }
  // Frames the device asked for and found missing (stalls of the game loop).
  long long Underruns() const { return underruns_.load(std::memory_order_relaxed); }

 private:
  static constexpr int CHUNK_FRAMES = 256;
  int leadFrames_;
  AudioRingBuffer ring_;
  std::array<float, static_cast<std::size_t>(CHUNK_FRAMES) * Mixer::CHANNELS> chunk_{};
  std::atomic<long long> underruns_{0};
};

}  // namespace engine
