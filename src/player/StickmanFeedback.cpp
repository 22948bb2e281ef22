/*
 * Forwards to the sound manager and the poolers, with the null checks kept here. SpawnEffect drops
 * the spawned object, so code that needs it, such as StickmanDamageBoost::Start, calls the pooler
 * itself.
 */
#include "player/StickmanFeedback.h"

#include "pools/EffectPooler.h"
#include "pools/UIPooler.h"
#include "services/SoundManager.h"

void StickmanFeedback::PlaySound(std::string_view name) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffect(name);
}

void StickmanFeedback::SpawnEffect(std::string_view tag, engine::Vector3 position) {
  if (EffectPooler::Instance) EffectPooler::Instance->SpawnFromPool(tag, position, {}, 1.f);
}

void StickmanFeedback::SpawnText(engine::Transform* canvas, std::string_view tag, std::string_view text,
                                 engine::Vector3 position) {
  if (UIPooler::Instance) UIPooler::Instance->SpawnTextFromPool(tag, position, {}, text, canvas);
}
