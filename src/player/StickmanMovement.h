#pragma once
// How the stickman moves on foot: the movement buttons, walking within the scene's limits, facing,
// the jump from its request to the landing, and the ball he kicks away.

#include <string_view>

namespace engine {
struct Collision2D;
}  // namespace engine

class StickmanController;
class StickmanMachineForm;
class StickmanWings;

class StickmanMovement {
 public:
  StickmanMovement(StickmanController& controller, const StickmanMachineForm& machine, StickmanWings& wings)
      : controller_(controller), machine_(machine), wings_(wings) {}

  // Standing still, facing right, with the limits and jump of the scene he is in.
  void Reset();
  void UpdateSpeed();

  void SetMove(std::string_view direction, bool value);
  void SetJump(bool value);
  void StopMoving();

  // Every frame: the animator hears the vertical speed, and a jump stops rising once he falls.
  void FollowFall();
  // Every frame he is on foot: walking, then a jump asked for.
  void Walk() {
    HandleMovement();
    HandleJump();
  }
  // The take-off, JUMP_DELAY after the jump was asked for.
  void TakeOff();
  // Touching the train's floor.
  void Land();
  void KickBall(const engine::Collision2D& collision);
  // Back on his feet after a revive.
  void StandUp();

 private:
  void HandleMovement();
  void HandleJump();
  void SetBodyFacing(bool facingRight);

  StickmanController& controller_;
  const StickmanMachineForm& machine_;
  StickmanWings& wings_;
};
