#pragma once
// A brain lying about for the stickman to pick up. For now only what the pick-up reads; the throw,
// the landing, the flight to the counter and the expiry come with the brains' own behaviour.

#include "engine/core/Behaviour.h"

class BrainController : public engine::Behaviour {
 public:
  bool isGrounded = false;  // has touched the ground: only then can it be picked up
  bool isMoving = false;    // flying to the brain counter

  bool GetIsGrounded() const { return isGrounded; }
  // Collected: starts the flight to the counter.
  void SetMove() { isMoving = true; }
};
