#pragma once
// The game's sounds, made once per run and shared by every engine, and the scene object that plays
// them.

#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {
class AudioLibrary;
class Scene;
}  // namespace engine

class SoundManager;

namespace content {

// Every synthesized clip: the first call makes them, later calls hand back the same clips. Each
// clip's samples are synthesized the first time it is mixed, so a run without sound makes none.
const std::vector<engine::AudioClipRef>& GameSounds();
// Adds every game sound and music track to a library (by its name).
void RegisterGameSounds(engine::AudioLibrary& library);
// Builds the scene's "SoundManager" object: a looping music source, an effect source and every clip
// from the engine's library (filled first if it lacks them); the level's track is the theme's (the
// first theme's when it is empty or unknown).
SoundManager* AddSoundManager(engine::Scene& scene, std::string_view theme = {});

}  // namespace content
