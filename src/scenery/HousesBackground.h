#pragma once
// The home scene's background layer of the interface: a dragged inventory item rides on it while it
// is dragged.

#include "engine/core/Behaviour.h"
#include "engine/core/SceneInstance.h"

class HousesBackground final : public engine::Behaviour, public engine::SceneInstance<HousesBackground> {
 public:
  void Awake() override { RegisterInstance(this); }
};
