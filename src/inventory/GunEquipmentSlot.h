#pragma once
// The equipment slot of the first gun; the inventory reaches it through Instance. Sits beside the slot's
// EquipmentSlot.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"

class GunEquipmentSlot final : public engine::Behaviour, public engine::SceneInstance<GunEquipmentSlot> {
 public:
  void Awake() override { RegisterInstance(this); }
};
