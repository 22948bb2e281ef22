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
  // Low enough that the ground line stands about 29 % up the view: the row of buttons along the bottom
  // lies under it, over the train car and the track.
  static constexpr float VIEW_CENTER_Y = 1.2f;
  static constexpr float VIEW_ASPECT = 16.f / 9.f;  // the interface's design shape
};

void BuildLevelCamera(engine::Scene& scene);
void BuildLevelGround(engine::Scene& scene);

}  // namespace content
