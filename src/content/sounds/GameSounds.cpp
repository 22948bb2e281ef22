#include "content/sounds/GameSounds.h"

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
}

SoundManager* AddSoundManager(engine::Scene& scene) {
  engine::AudioLibrary& library = scene.GetEngine().audio.clips;
  if (!library.Contains(SoundConstant::MUSIC_BACKGROUND_1)) RegisterGameSounds(library);

  engine::GameObject* object = scene.CreateObject("SoundManager");
  auto* manager = object->AddComponent<SoundManager>();
  manager->musicSource = object->AddComponent<engine::AudioSource>();
  manager->musicSource->loop = true;
  manager->sfxSource = object->AddComponent<engine::AudioSource>();
  manager->AssignClips(library);
  return manager;
}

}  // namespace content
