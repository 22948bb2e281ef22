#pragma once
// The blood fountain on a beheaded zombie's body: spawned as the body's child, it comes back to the
// scene root at its natural size when it expires, so the pool can use it anywhere.

#include "engine/core/Behaviour.h"
#include "pools/IPooledObject.h"

class HeadBloodController final : public engine::Behaviour, public IPooledObject {
 public:
  float aliveDuration = 1.f;

  void OnObjectSpawn() override { Invoke(&HeadBloodController::Deactive, aliveDuration, "Deactive"); }
  // Detaches from the body, scale back to 1, inactive.
  void Deactive();
};
