#pragma once
// The heads-up display of the level-like test scene: the bars and counters the stickman fills, the
// aiming joystick, the magazine text, the reload and switch-gun buttons with the gun icon, the
// aim-distance slider, the movement buttons and the machine-form and power-arms buttons, with the
// keyboard pressing them on a desktop.

class ButtonController;
class FunctionButtonController;

namespace engine {
class Button;
class Image;
class Joystick;
class Scene;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace content {

struct TestLevelHud {
  engine::Image* healthBar = nullptr;
  engine::Image* magicBar = nullptr;
  engine::Image* expBar = nullptr;
  engine::Text* textHealth = nullptr;
  engine::Text* textMagic = nullptr;
  engine::Text* textLevel = nullptr;
  engine::Text* textTotalCoins = nullptr;
  engine::Text* textTotalBrains = nullptr;
  engine::Joystick* aimJoystick = nullptr;
  engine::Text* textCurrentBullets = nullptr;
  engine::Button* btnReload = nullptr;
  engine::Button* btnSwitchGun = nullptr;
  engine::Image* imgCurrentGun = nullptr;
  engine::Slider* sliderAim = nullptr;
  ButtonController* btnMoveLeft = nullptr;
  ButtonController* btnMoveRight = nullptr;
  FunctionButtonController* btnTransform = nullptr;
  FunctionButtonController* btnPower = nullptr;
};

// Builds the display on a screen canvas. The buttons call the scene's instances when pressed.
TestLevelHud BuildTestLevelHud(engine::Scene& scene, engine::Transform* canvas);

}  // namespace content
