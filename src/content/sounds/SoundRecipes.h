#pragma once
// How each of the game's sounds is made from tones and noise: short effects (shots, hits,
// explosions, voices as stylised blips, interface clicks) and the home scene's day and night
// ambience. The levels' music is streamed (content/music).

#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace content {

// The clip of a sound name (an effect, "day ambience" or "night ambience"),
// freshly synthesized; nullptr for a name it does not know.
engine::AudioClipRef SynthesizeSound(std::string_view name);
// The clip of a sound name whose samples are synthesized when first mixed; nullptr for a name it
// does not know.
engine::AudioClipRef SoundToSynthesize(std::string_view name);
// Every name SynthesizeSound knows.
std::vector<std::string_view> SynthesizedSoundNames();

}  // namespace content
