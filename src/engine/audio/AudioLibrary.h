#pragma once
// The clips a game can play, by name.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioLibrary {
 public:
  // Adds a clip under its own name, replacing a clip of the same name. A null clip is ignored.
  void Add(AudioClipRef clip);
  // The clip of exactly that name (case and spaces count), or nullptr.
  AudioClipRef Find(std::string_view name) const;
  bool Contains(std::string_view name) const { return clips_.find(name) != clips_.end(); }
  std::size_t Size() const { return clips_.size(); }
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, AudioClipRef, std::less<>> clips_;
};

}  // namespace engine
