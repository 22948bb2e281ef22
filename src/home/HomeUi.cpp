/*
 * Plays the home panel's sounds and fills its upgrade cells. Parts of a cell are found by child
 * position, so the scene must keep their order.
 */
#include "home/HomeUi.h"

#include "engine/core/TextFormat.h"
#include "services/SoundManager.h"

void home_panel::PlaySound(std::string_view name) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffect(name);
}

engine::Text* home_panel::BadgeText(const engine::Image* cell) {
  // Gives nullptr when the badge or its text is missing.
  if (!cell || cell->transform->ChildCount() < 2) return nullptr;
  const engine::Transform* badge = cell->transform->GetChild(1);
  return badge->ChildCount() > 0 ? badge->GetChild(0)->gameObject->GetComponent<engine::Text>() : nullptr;
}

void home_panel::ShowUpgradeCell(const engine::Image* cell, bool unlocked, int level) {
  if (!cell) return;
  const engine::Transform* t = cell->transform;
  // Exactly one of badge and lock is shown when the cell has both.
  if (t->ChildCount() > 1) t->GetChild(1)->gameObject->SetActive(unlocked);
  SetText(BadgeText(cell), engine::TextFormat::Format("{0}/30", level));
  if (t->ChildCount() > 2) t->GetChild(2)->gameObject->SetActive(!unlocked);
}
