#pragma once
// The equipment slot of the pet; the inventory reaches it through Instance. Sits beside the slot's
// EquipmentSlot.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"

class PetEquipmentSlot final : public engine::Behaviour, public engine::SceneInstance<PetEquipmentSlot> {
 public:
  void Awake() override { RegisterInstance(this); }
};
