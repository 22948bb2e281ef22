#pragma once
// Marks the inventory grid's scrolling content, the parent of its rows.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"

class InventoryContent final : public engine::Behaviour, public engine::SceneInstance<InventoryContent> {
 public:
  void Awake() override { RegisterInstance(this); }
};
