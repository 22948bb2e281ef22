/*
 * Shows what is equipped by hiding every child of a holder and then activating the one named after
 * the equipped item. The three loaders differ only in their holder and item kind, and share
 * LoadWearable. The record is read anew on each call, so a change of equipment shows only once the
 * matching loader runs again.
 */
#include "player/StickmanWearables.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "player/NullSafe.h"
#include "player/StickmanController.h"
#include "state/GameInfoManager.h"

void StickmanWearables::LoadHelmet() {
  // Only a level keeps the helmets seen from behind in step.
  LoadWearable(controller_.helmets, controller_.IsHome() ? nullptr : controller_.backHelmets,
               ITEM_TYPE::HELMET);
}

void StickmanWearables::LoadArmor() { LoadWearable(controller_.armors, nullptr, ITEM_TYPE::ARMOR); }

void StickmanWearables::LoadBackpack() { LoadWearable(controller_.backpacks, nullptr, ITEM_TYPE::BACKPACK); }

void StickmanWearables::LoadWearable(engine::GameObject* holder, engine::GameObject* backHolder,
                                     ITEM_TYPE itemType) {
  if (!holder) return;
  engine::Transform* front = holder->transform;
  for (int i = 0; i < front->ChildCount(); ++i) {
    front->GetChild(i)->gameObject->SetActive(false);
    // Hiding pairs the two holders by position, so the index is checked against the back holder's
    // own child count.
    if (backHolder && i < backHolder->transform->ChildCount())
      backHolder->transform->GetChild(i)->gameObject->SetActive(false);
  }
  const GameInfoManager* info = GameInfoManager::Instance;
  // Everything is hidden by now, so without a record, or with nothing of this kind equipped, he
  // simply wears nothing here.
  if (!info) return;
  // Should two items of the kind be marked as equipped, the first in the inventory wins.
  const auto equipped =
      std::find_if(info->inventoryItems.begin(), info->inventoryItems.end(),
                   [itemType](const Item& item) { return item.isEquipped && item.type == itemType; });
  if (equipped == info->inventoryItems.end()) return;
  engine::GameObject* wearable = holder->FindChild(equipped->name);
  if (!wearable) {
    controller_.GetLog().Warning("StickmanController: no wearable named \"" + equipped->name + "\" under " +
                                 holder->name);
    return;
  }
  wearable->SetActive(true);
  // The back view is found by the same name, and a missing one is not reported.
  if (backHolder) null_safe::SetActive(backHolder->FindChild(equipped->name), true);
}
