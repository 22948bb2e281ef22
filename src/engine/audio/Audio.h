#pragma once
// The engine's sound: the clips by name and the mixer that every live audio source plays into.

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/Mixer.h"

namespace engine {

struct Audio {
  AudioLibrary clips;
  Mixer mixer;
};

}  // namespace engine
