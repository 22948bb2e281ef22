/*
 * Turns an enemy's hit or death into requests to the poolers and the sound manager. The functions
 * hold no state and look the singleton up at the moment of the call, so they work from any enemy
 * at any time. A damage report asks EnemyRules for the tag of its figure, while a random choice of
 * name is split in two: the caller draws the number and PickQuarter maps it.
 */
#include "enemies/EnemyEffects.h"

#include "enemies/EnemyRules.h"
#include "engine/core/TextFormat.h"
#include "pools/CollectablePooler.h"
#include "pools/EffectPooler.h"
#include "pools/UIPooler.h"
#include "services/SoundManager.h"

void EnemyEffects::SpawnEffect(std::string_view tag, engine::Vector3 position, float scaleX,
                               engine::Vector3 rotation, engine::Transform* parent) {
  if (EffectPooler::Instance) EffectPooler::Instance->SpawnFromPool(tag, position, rotation, scaleX, parent);
}

void EnemyEffects::SpawnDamageTaken(float damage, DAMAGE_TYPE type, engine::Vector3 position,
                                    engine::Transform* worldCanvas) {
  UIPooler* texts = UIPooler::Instance;
  if (!texts) return;
  const std::string_view tag = EnemyRules::GetTextDamage(type);
  // An empty tag drops only the figure; the head shot test below is separate. A head shot at y = 2
  // shows its figure at 2.8 and the word at 3.2, so the two don't overlap at their start.
  if (!tag.empty()) {
    texts->SpawnTextFromPool(tag, {position.x, position.y + DAMAGE_TEXT_HEIGHT, position.z}, {},
                             engine::TextFormat::ShortestDecimal(damage), worldCanvas);
  }
  if (type == DAMAGE_TYPE::HEADSHOT) {
    texts->SpawnTextFromPool("TextHeadshot", {position.x, position.y + HEADSHOT_TEXT_HEIGHT, position.z}, {},
                             HEADSHOT_TEXT, worldCanvas);
  }
}

void EnemyEffects::SpawnCollectable(std::string_view tag, engine::Vector3 position) {
  if (CollectablePooler::Instance) CollectablePooler::Instance->SpawnFromPool(tag, position, {}, 1.f);
}

void EnemyEffects::PlaySound(std::string_view name) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffect(name);
}

std::string_view EnemyEffects::PickQuarter(float r, std::string_view first, std::string_view second,
                                           std::string_view third, std::string_view fourth) {
  // Upper bounds are inclusive: 0.25 gives the first name, 0.5 the second, and whatever lies above
  // 0.75 the fourth.
  if (r <= 0.25f) return first;
  if (r <= 0.5f) return second;
  if (r <= 0.75f) return third;
  return fourth;
}
