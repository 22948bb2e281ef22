#pragma once
// A sound held in memory: float samples at 44.1 kHz, mono or interleaved stereo, with a name.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  static constexpr int SAMPLE_RATE = 44100;

  // Throws std::invalid_argument when the channel count is not 1 or 2 or the samples do not fill
  // whole frames.
  AudioClip(std::string name, int channels, std::vector<float> samples);

  const std::string& Name() const { return name_; }
  int Channels() const { return channels_; }
  // Samples per channel.
  int FrameCount() const { return frameCount_; }
  // Seconds.
  float Length() const { return static_cast<float>(frameCount_) / SAMPLE_RATE; }
  // The sample of a channel at a frame; a mono clip answers the same for both channels.
  float Sample(int frame, int channel) const {
    return samples_[static_cast<std::size_t>(frame * channels_ + (channels_ == 2 ? channel : 0))];
  }
  const std::vector<float>& Samples() const { return samples_; }

 private:
  std::string name_;
  int channels_;
  int frameCount_;
  std::vector<float> samples_;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
