#pragma once
// The equipment slot of the helmet; the inventory reaches it through Instance. Sits beside the slot's
// EquipmentSlot.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"

class HelmetEquipmentSlot final : public engine::Behaviour,
                                  public engine::SceneInstance<HelmetEquipmentSlot> {
 public:
  void Awake() override { RegisterInstance(this); }
};
