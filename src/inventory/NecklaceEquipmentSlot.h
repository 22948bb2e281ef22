#pragma once
// The equipment slot of the necklace; the inventory reaches it through Instance. Sits beside the slot's
// EquipmentSlot.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"

class NecklaceEquipmentSlot final : public engine::Behaviour,
                                    public engine::SceneInstance<NecklaceEquipmentSlot> {
 public:
  void Awake() override { RegisterInstance(this); }
};
