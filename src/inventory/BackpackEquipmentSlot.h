#pragma once
// The equipment slot of the backpack; the inventory reaches it through Instance. Sits beside the slot's
// EquipmentSlot.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"

class BackpackEquipmentSlot final : public engine::Behaviour,
                                    public engine::SceneInstance<BackpackEquipmentSlot> {
 public:
  void Awake() override { RegisterInstance(this); }
};
