/*
 * Makes the synthesized clips once, puts them with the music tracks into an engine's library, and
 * wires a SoundManager and its audio sources to it. AddSoundManager fills the library before
 * assigning clips, since they are taken from there.
 */
#include "content/sounds/GameSounds.h"

#include "content/music/GameTracks.h"
#include "content/sounds/SoundRecipes.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "services/SoundConstant.h"
#include "services/SoundManager.h"

namespace content {

const std::vector<engine::AudioClipRef>& GameSounds() {
  static const std::vector<engine::AudioClipRef> CLIPS = [] {
    std::vector<engine::AudioClipRef> made;
    for (std::string_view name : SynthesizedSoundNames()) made.push_back(SoundToSynthesize(name));
    return made;
  }();
  return CLIPS;
}

void RegisterGameSounds(engine::AudioLibrary& library) {
  for (const engine::AudioClipRef& clip : GameSounds()) library.Add(clip);
  RegisterGameTracks(library);
}

SoundManager* AddSoundManager(engine::Scene& scene, std::string_view theme) {
  engine::AudioLibrary& library = scene.GetEngine().audio.clips;
  // The boss music stands for the whole set: a library that has it counts as filled, so a second
  // scene does not add everything again.
  if (!library.Contains(SoundManager::BOSS_MUSIC)) RegisterGameSounds(library);

  engine::GameObject* object = scene.CreateObject("SoundManager");
  auto* manager = object->AddComponent<SoundManager>();
  manager->musicSource = object->AddComponent<engine::AudioSource>();
  manager->musicSource->loop = true;
  manager->fadingSource = object->AddComponent<engine::AudioSource>();
  manager->fadingSource->loop = true;
  manager->sfxSource = object->AddComponent<engine::AudioSource>();
  // Runs before the theme's track is set, so that track stays whatever this call assigns.
  manager->AssignClips(library);
  // "background music 1" is the track of the level's landscape.
  manager->backgroundMusic1 = library.Find(TrackForTheme(theme));
  return manager;
}

}  // namespace content
