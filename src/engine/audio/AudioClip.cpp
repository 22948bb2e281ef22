/*
 * Holds a sound in one of three ways: samples given up front, samples made once on first use, or a
 * generator made for each request. The first two share Check, which validates the samples and
 * derives the frame count.
 */
#include "engine/audio/AudioClip.h"

#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels), samples_(std::move(samples)) {
  Check();
}

AudioClip::AudioClip(OnFirstUse, std::string name, int channels, Maker make)
    : name_(std::move(name)), channels_(channels), make_(std::move(make)) {
  // There are no samples to check yet, so Check runs here only to throw for a bad channel count.
  if (channels_ != 1 && channels_ != 2) Check();
}

AudioClip::AudioClip(Streamed, std::string name, int frameCount, GeneratorMaker make)
    : name_(std::move(name)), channels_(2), frameCount_(frameCount), makeGenerator_(std::move(make)) {
  if (frameCount_ < 1 || !makeGenerator_) {
    throw std::invalid_argument("audio clip \"" + name_ + "\": a streamed clip needs frames and a generator");
  }
}

std::unique_ptr<AudioGenerator> AudioClip::NewGenerator() const {
  if (!makeGenerator_) return nullptr;
  generatorsMade_.fetch_add(1, std::memory_order_relaxed);
  return makeGenerator_();
}

void AudioClip::Check() const {
  if (channels_ != 1 && channels_ != 2) {
    throw std::invalid_argument("audio clip \"" + name_ + "\": " + std::to_string(channels_) +
                                " channels given, a clip has 1 or 2");
  }
  if (samples_.size() % static_cast<std::size_t>(channels_) != 0) {
    throw std::invalid_argument("audio clip \"" + name_ + "\": " + std::to_string(samples_.size()) +
                                " samples do not make whole stereo frames");
  }
  // 88200 stereo samples give 44100 frames, one second.
  frameCount_ = static_cast<int>(samples_.size() / static_cast<std::size_t>(channels_));
}

void AudioClip::MakeNow() const {
  // Callers on other threads (a test's mixer) wait for the one that makes them.
  std::call_once(once_, [this] {
    samples_ = make_();
    Check();
    // Set last, with release order: a thread that reads true also sees the samples and frame
    // count. If making or checking throws, it stays false and the next call tries again.
    made_.store(true, std::memory_order_release);
  });
}

}  // namespace engine
