#pragma once
// An endless strip of scenery parts scrolling to the right: the part in front, once past the reset
// point, goes round to the back of the queue behind the last one.

#include <cstddef>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

class InfinitiveRunningController final : public engine::Behaviour {
 public:
  std::vector<engine::GameObject*> parts;  // in order, the front one first
  float resetPosX = 20.f;                  // the front part goes round once its x reaches this
  float partDistance = 10.f;               // from one part to the next
  // The parts in queue order, as a ring from queueFront (sending one round allocates nothing).
  std::vector<engine::GameObject*> queue;
  std::size_t queueFront = 0;

  void Start() override;
  void Update() override;
};
