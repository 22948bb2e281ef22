/*
 * Keeps shared clips in a map sorted by name, so Names comes out in alphabetical order of bytes.
 */
#include "engine/audio/AudioLibrary.h"

namespace engine {

void AudioLibrary::Add(AudioClipRef clip) {
  if (!clip) return;
  // Copied first, because the clip that owns the name is moved below.
  std::string name = clip->Name();
  clips_.insert_or_assign(std::move(name), std::move(clip));
}

AudioClipRef AudioLibrary::Find(std::string_view name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second;
}

std::vector<std::string> AudioLibrary::Names() const {
  std::vector<std::string> names;
  names.reserve(clips_.size());
  for (const auto& [name, clip] : clips_) names.push_back(name);
  return names;
}

}  // namespace engine
