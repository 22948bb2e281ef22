/*
 * Answers where a dragged item would land around one grid cell, and clears that cell. A gun sits
 * on a joint between two cells, so freedom, colour and clearing each look past the cell itself to
 * its neighbours or joints. Distances are compared squared, which keeps their order without a
 * square root.
 */
#include "inventory/ItemSlot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "inventory/InventoryTags.h"
#include "inventory/ItemsPool.h"
#include "tables/InventoryConstant.h"

namespace {

float SqrDistanceXY(const engine::Transform& a, const engine::Transform& b) {
  const engine::Vector3 p = a.Position();
  const engine::Vector3 q = b.Position();
  return (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y);
}

// Hidden children don't count, so a view that was only switched off leaves its cell free.
bool HasShownChild(const engine::Transform* t) {
  if (!t) return false;
  for (const engine::Transform* child : t->Children()) {
    if (child->gameObject->ActiveSelf()) return true;
  }
  return false;
}

void ToPool(engine::Transform* view) {
  view->gameObject->SetActive(false);
  if (ItemsPool::Instance) view->SetParent(ItemsPool::Instance->transform, false);
}

}  // namespace

engine::Image* ItemSlot::GetClosestNeighbourCell(const engine::Transform& itemTransform) const {
  if (!previousCell) return nextCell;
  if (!nextCell) return previousCell;
  return SqrDistanceXY(*previousCell->transform, itemTransform) <=
                 SqrDistanceXY(*nextCell->transform, itemTransform)
             ? previousCell
             : nextCell;
}

engine::Transform* ItemSlot::GetClosestJointCell(const engine::Transform& itemTransform) const {
  if (!previousJointCell) return nextJointCell;
  if (!nextJointCell) return previousJointCell;
  // With a joint on both sides but a neighbour missing, the side that has a cell wins; the next
  // joint is the fallback when neither has one.
  if (!previousCell || !nextCell) return previousCell ? previousJointCell : nextJointCell;
  return SqrDistanceXY(*previousCell->transform, itemTransform) <=
                 SqrDistanceXY(*nextCell->transform, itemTransform)
             ? previousJointCell
             : nextJointCell;
}

bool ItemSlot::IsEmpty() const {
  return !HasShownChild(transform) && !HasShownChild(previousJointCell) && !HasShownChild(nextJointCell);
}

void ItemSlot::ResetColor() {
  for (engine::Image* image : {gameObject->GetComponent<engine::Image>(), previousCell, nextCell}) {
    if (image) image->color = InventoryConstant::COLOR_ITEM_SLOT_NORMAL;
  }
}

void ItemSlot::EmptyCell() {
  if (transform->ChildCount() > 0) {
    engine::Transform* last = transform->GetChild(transform->ChildCount() - 1);
    // The lock image stays in place, because its being shown is what makes IsEmpty report a locked
    // cell as taken.
    if (last->gameObject->name != inventory_tags::LOCK_IMAGE) ToPool(last);
  }
  for (engine::Transform* joint : {previousJointCell, nextJointCell}) {
    // Joints are cleared without a lock check, and only their last child goes.
    if (joint && joint->ChildCount() > 0) ToPool(joint->GetChild(joint->ChildCount() - 1));
  }
}
