#include "home/HomeUi.h"

#include "services/SoundManager.h"

void HomeUi::PlaySound(std::string_view name) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffect(name);
}
