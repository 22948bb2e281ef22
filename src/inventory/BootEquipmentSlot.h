#pragma once
// The equipment slot of the boots; the inventory reaches it through Instance. Sits beside the slot's
// EquipmentSlot.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"

class BootEquipmentSlot final : public engine::Behaviour, public engine::SceneInstance<BootEquipmentSlot> {
 public:
  void Awake() override { RegisterInstance(this); }
};
