#pragma once
// A kite's rope: keeps its end on the kite, wherever the wind takes it.

#include "engine/core/Behaviour.h"

namespace engine {
class Transform;
}

class KiteRopeController final : public engine::Behaviour {
 public:
  engine::Transform* pos = nullptr;  // the point of the kite the rope is tied to

  void Update() override;
};
