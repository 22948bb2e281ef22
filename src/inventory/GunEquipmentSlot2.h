#pragma once
// The equipment slot of the second gun; the inventory reaches it through Instance. Sits beside the slot's
// EquipmentSlot.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"

class GunEquipmentSlot2 final : public engine::Behaviour, public engine::SceneInstance<GunEquipmentSlot2> {
 public:
  void Awake() override { RegisterInstance(this); }
};
