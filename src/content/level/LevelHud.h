#pragma once
// The in-play display of a level besides its buttons: the stickman's level, health, magic and
// experience bars, the aiming joystick with the magazine's count, and the aim-distance slider.

namespace engine {
class Image;
class Joystick;
class Scene;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace content {

struct LevelHud {
  engine::Image* healthBar = nullptr;
  engine::Image* magicBar = nullptr;
  engine::Image* expBar = nullptr;
  engine::Text* textHealth = nullptr;
  engine::Text* textMagic = nullptr;
  engine::Text* textLevel = nullptr;
  engine::Joystick* aimJoystick = nullptr;
  engine::Text* textCurrentBullets = nullptr;
  engine::Slider* sliderAim = nullptr;
};

// Builds the display under parent, a layer laid out at 1920×1080.
LevelHud BuildLevelHud(engine::Scene& scene, engine::Transform* parent);

}  // namespace content
