#pragma once
// Marks the hidden holder of the item views that are not shown in the grid or a slot.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"

class ItemsPool final : public engine::Behaviour, public engine::SceneInstance<ItemsPool> {
 public:
  void Awake() override { RegisterInstance(this); }
};
