#include "home/HomeUi.h"

#include "services/SoundManager.h"

void home_panel::PlaySound(std::string_view name) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffect(name);
}
