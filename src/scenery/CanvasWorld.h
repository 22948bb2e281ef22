#pragma once
// The scene's world-space canvas: the parent of every floating text over heads.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"

class CanvasWorld final : public engine::Behaviour, public engine::SceneInstance<CanvasWorld> {
 public:
  void Awake() override { RegisterInstance(this); }
};
