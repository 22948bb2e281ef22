#pragma once
// The SUV the stickman rides for BOOST_DURATION: boarding it through its trigger (he sits small in
// the car, which the buttons then drive) and getting off where it has got to.

namespace engine {
class Collider2D;
}  // namespace engine

class StickmanController;

class StickmanSUVRide {
 public:
  explicit StickmanSUVRide(StickmanController& controller) : controller_(controller) {}

  void Reset();
  void Board(engine::Collider2D* trigger);
  void GetOff();

 private:
  StickmanController& controller_;
};
