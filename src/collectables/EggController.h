#pragma once
// The supply egg the pig carries. For now only what a shot needs: the scene-wide instance and the
// supply drop it makes when broken, which comes with the supply pig.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"

class EggController : public engine::Behaviour, public engine::SceneInstance<EggController> {
 public:
  void Awake() override { RegisterInstance(this); }

  // Drops the egg's supply item; called once by the shot that breaks the egg.
  void SpawnSupplyItem();
};
