#include "engine/audio/AudioClip.h"

#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels), frameCount_(0), samples_(std::move(samples)) {
  if (channels_ != 1 && channels_ != 2) {
    throw std::invalid_argument("audio clip \"" + name_ + "\": " + std::to_string(channels_) +
                                " channels given, a clip has 1 or 2");
  }
  if (samples_.size() % static_cast<std::size_t>(channels_) != 0) {
    throw std::invalid_argument("audio clip \"" + name_ + "\": " + std::to_string(samples_.size()) +
                                " samples do not make whole stereo frames");
  }
  frameCount_ = static_cast<int>(samples_.size() / static_cast<std::size_t>(channels_));
}

}  // namespace engine
