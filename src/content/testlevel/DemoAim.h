#pragma once
// A scripted finger on the aiming joystick, for pictures and demonstrations without a player: from
// its first frame it holds the joystick pressed towards a direction, as a finger on the screen would.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Joystick;
}

namespace content {

class DemoAim final : public engine::Behaviour {
 public:
  // The finger id it presses with; real fingers and the mouse use others.
  static constexpr int FINGER = 900;

  engine::Joystick* joyStick = nullptr;
  engine::Vector2 direction{1.f, 0.f};  // where the finger pushes, as a fraction of the stick's radius

  void Update() override;

 private:
  bool pressed_ = false;
};

}  // namespace content
