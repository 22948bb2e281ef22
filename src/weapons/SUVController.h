#pragma once
// The armoured SUV the stickman rides. For now only what boarding needs: where the driver sits,
// the body he rides on, and whether it is driven; the drive itself comes with the abilities.

#include "engine/core/Behaviour.h"

namespace engine {
class Transform;
}

class SUVController : public engine::Behaviour {
 public:
  engine::Transform* controlPos = nullptr;  // where the driver sits
  engine::Transform* body = nullptr;        // carries the boarding trigger and the seat
  bool isControlled = false;
  bool isRunning = false;

  // The stickman has boarded.
  void SetControl() { isControlled = true; }
  bool GetRun() const { return isRunning; }
};
