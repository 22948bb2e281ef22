#pragma once
// Marks the hidden holder of the views of sold items; they stay there for the scene's life.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"

class RemovedItemsPool final : public engine::Behaviour, public engine::SceneInstance<RemovedItemsPool> {
 public:
  void Awake() override { RegisterInstance(this); }
};
