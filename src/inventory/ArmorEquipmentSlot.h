#pragma once
// The equipment slot of the armour; the inventory reaches it through Instance. Sits beside the slot's
// EquipmentSlot.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"

class ArmorEquipmentSlot final : public engine::Behaviour, public engine::SceneInstance<ArmorEquipmentSlot> {
 public:
  void Awake() override { RegisterInstance(this); }
};
