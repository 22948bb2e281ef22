#pragma once
// Marks the home scene's interface canvas: dragged item views are drawn at its top.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"

class CanvasUI final : public engine::Behaviour, public engine::SceneInstance<CanvasUI> {
 public:
  void Awake() override { RegisterInstance(this); }
};
