#pragma once
// The frame every level stands in: the main camera at the level's view and the ground tagged
// "TrainGround" whose top is the line the feet and shadows stand on.

namespace engine {
class Scene;
}

namespace content {

class LevelGround {
 public:
  static constexpr float TOP = -0.88f;
  static constexpr float WIDTH = 44.f;  // wider than any level's camera bounds
  static constexpr float VIEW_HALF_HEIGHT = 5.f;
  static constexpr float VIEW_CENTER_Y = 2.3f;
  static constexpr float VIEW_ASPECT = 16.f / 9.f;  // the interface's design shape
};

void BuildLevelCamera(engine::Scene& scene);
void BuildLevelGround(engine::Scene& scene);

}  // namespace content
