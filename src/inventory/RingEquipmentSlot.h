#pragma once
// The equipment slot of the ring; the inventory reaches it through Instance. Sits beside the slot's
// EquipmentSlot.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"

class RingEquipmentSlot final : public engine::Behaviour, public engine::SceneInstance<RingEquipmentSlot> {
 public:
  void Awake() override { RegisterInstance(this); }
};
