#pragma once
// A brain drop of a zombie killed by a head shot: thrown straight up when spawned, collectable once
// it has landed.

#include "collectables/FlyingDrop.h"
#include "pools/IPooledObject.h"

class BrainController final : public FlyingDrop, public IPooledObject {
 public:
  static constexpr float MIN_FORCE_Y = 4.5f;
  static constexpr float MAX_FORCE_Y = 6.f;

  void OnObjectSpawn() override;
  // The scheduled expiry of an uncollected (or still flying) brain.
  void Deactive();
};
