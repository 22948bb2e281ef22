#pragma once
// A sound held in memory: float samples at 44.1 kHz, mono or interleaved stereo, with a name. Its
// samples may be made on first use. A streamed clip holds no samples: each source that plays it gets
// a generator that makes its stereo frames as they are mixed.

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/AudioGenerator.h"

namespace engine {

class AudioClip {
 public:
  static constexpr int SAMPLE_RATE = 44100;
  // Makes a clip's samples when they are first needed.
  using Maker = std::function<std::vector<float>()>;
  // Picks the constructor of a clip made on first use.
  struct OnFirstUse {};
  // Makes a generator of a streamed clip, at its first frame.
  using GeneratorMaker = std::function<std::unique_ptr<AudioGenerator>()>;
  // Picks the constructor of a streamed clip.
  struct Streamed {};

  // Throws std::invalid_argument when the channel count is not 1 or 2 or the samples do not fill
  // whole frames.
  AudioClip(std::string name, int channels, std::vector<float> samples);
  // A clip whose samples are made by make the first time they are asked for (its frame count, its
  // samples or its length): a sound that is never mixed is never made. Throws as above when they
  // come.
  AudioClip(OnFirstUse, std::string name, int channels, Maker make);
  // A stereo clip of frameCount frames that is never held: NewGenerator makes its sound as it plays.
  // Throws std::invalid_argument for a frame count below 1 or no maker.
  AudioClip(Streamed, std::string name, int frameCount, GeneratorMaker make);

  const std::string& Name() const { return name_; }
  int Channels() const { return channels_; }
  // Whether the samples have been made (a streamed clip has none to make).
  bool IsMade() const { return !make_ || made_.load(std::memory_order_acquire); }
  bool IsStreamed() const { return static_cast<bool>(makeGenerator_); }
  // A streamed clip's sound from its first frame (nullptr for a clip that is held).
  std::unique_ptr<AudioGenerator> NewGenerator() const;
  // Generators made so far: 0 while the clip was never mixed.
  int GeneratorsMade() const { return generatorsMade_.load(std::memory_order_relaxed); }
  // Samples per channel.
  int FrameCount() const {
    Make();
    return frameCount_;
  }
  // Seconds.
  float Length() const { return static_cast<float>(FrameCount()) / SAMPLE_RATE; }
  // The sample of a channel at a frame, once the samples are made (FrameCount() makes them); a mono
  // clip answers the same for both channels. Not for a streamed clip.
  float Sample(int frame, int channel) const {
    return samples_[static_cast<std::size_t>(frame) * static_cast<std::size_t>(channels_) +
                    static_cast<std::size_t>(channels_ == 2 ? channel : 0)];
  }
  const std::vector<float>& Samples() const {
    Make();
    return samples_;
  }

 private:
  void Make() const {
    if (make_ && !made_.load(std::memory_order_acquire)) MakeNow();
  }
  void MakeNow() const;
  void Check() const;

  std::string name_;
  int channels_;
  mutable int frameCount_ = 0;
  mutable std::vector<float> samples_;
  Maker make_;
  mutable std::once_flag once_;
  mutable std::atomic<bool> made_{false};
  GeneratorMaker makeGenerator_;
  mutable std::atomic<int> generatorsMade_{0};
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
