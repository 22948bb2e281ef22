#pragma once
// Hears which of a few sound effects a scene plays. Each heard name gets a clip of one sample of its
// own loudness (a power of two) and every other effect falls silent, so one sample of the effect
// source tells exactly which of them started since the last listen.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "services/SoundManager.h"

class SoundEar {
 public:
  explicit SoundEar(std::vector<std::string> names) : names_(std::move(names)) {}

  // Gives the manager the ear's clips; the music becomes a silent track.
  void Attach(SoundManager& sound) {
    engine::AudioLibrary library;
    for (std::size_t i = 0; i < names_.size(); ++i) {
      library.Add(std::make_shared<engine::AudioClip>(names_[i], 1, std::vector<float>{Loudness(i)}));
    }
    library.Add(std::make_shared<engine::AudioClip>("background music 1", 1, std::vector<float>(441, 0.f)));
    sound.AssignClips(library);
    sound_ = &sound;
  }
  // The names that started since the last call, in the order of the list.
  std::vector<std::string> Heard() {
    float sample[2] = {0.f, 0.f};
    sound_->sfxSource->MixInto(sample, 1);
    const float volume = sound_->sfxSource->Volume();
    const long bits =
        volume > 0.f ? std::lround(sample[0] / volume * static_cast<float>(1L << names_.size())) : 0;
    std::vector<std::string> heard;
    for (std::size_t i = 0; i < names_.size(); ++i) {
      if (bits & (1L << (names_.size() - 1 - i))) heard.push_back(names_[i]);
    }
    return heard;
  }

 private:
  static float Loudness(std::size_t index) { return std::ldexp(1.f, -static_cast<int>(index) - 1); }
  std::vector<std::string> names_;
  SoundManager* sound_ = nullptr;
};
