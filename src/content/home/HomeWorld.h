#pragma once
// The home scene's world: the main camera (following the stickman within bounds), the two halves of
// the sky, the ground ("TrainGround"), the hills, trees and fence, the five houses, and the props of
// each time of day (sun, birds and kite; the afternoon's clouds and kite; the evening's moon, stars
// and lamps), all handed to the time manager's lists.
//
//   House<Name>   tag "House", HouseController, a box collider over the whole house on a layer
//                 that meets nothing; its picture is the child "Art"

#include <string>

namespace engine {
class Scene;
class Transform;
}  // namespace engine

class CameraFollow;
class TimeManager;

namespace content {

struct HomeWorld {
  CameraFollow* cameraFollow = nullptr;  // give it the stickman's transform
  engine::Transform* root = nullptr;
};

class HomeLayout {
 public:
  static constexpr float GROUND_TOP = -0.88f;
  static constexpr float VIEW_HALF_HEIGHT = 5.f;
  static constexpr float VIEW_CENTER_Y = 2.3f;
  static constexpr float CAMERA_X_LIMIT = 6.f;
  static constexpr int HOUSE_LAYER = 13;  // meets nothing: houses are only tapped
  static constexpr int PROP_LAYER = 14;   // the miner's coin and the pig: they meet the ground and each other
  static constexpr int BALL_LAYER = 15;   // the ball: it meets everything but the miner's coin
  // x of the middle of each house: Gym, Miner, Home, Map, Shop from the left (all but the gym in view
  // where the stickman starts).
  static float HouseX(const std::string& houseName);
};

HomeWorld BuildHomeWorld(engine::Scene& scene, TimeManager& time);

}  // namespace content
