/*
 * Shows the item's level and finds its view.
 */
#include "inventory/EquipmentSlot.h"

#include "engine/core/GameObject.h"
#include "engine/core/TextFormat.h"
#include "engine/ui/Text.h"

void EquipmentSlot::SetItemLevel(int level) {
  if (textLevel) textLevel->text = level > 0 ? engine::TextFormat::Format("+{0}", level) : std::string();
}

engine::Transform* EquipmentSlot::HeldView() const {
  // Two children are just the frame and label: nothing is equipped.
  return transform->ChildCount() > 2 ? transform->GetChild(1) : nullptr;
}
