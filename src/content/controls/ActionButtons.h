#pragma once
// The level's on-screen controls besides the aiming joystick: the two movement buttons, the seven
// action buttons ("Btn-Reload", "Btn-SwitchGun", "Btn-Mine", "Btn-Grenade", "Btn-SUV",
// "Btn-Transform", "Btn-Power") with their "MP : {0}" labels and cool-down overlays, the first level's
// tutorial panel, and the keyboard that presses them on a desktop.
//
//   const content::LevelControls controls = content::AddActionButtons(scene, canvas, joystickRect);
//   content::ConnectActionButtons(controls, equipmentManager, gunsManager, rightHand);
//
// Ability button children, in order: "Text-MP" (the cost label), "Img-CoolDown" (the overlay, which
// takes the presses while it shows). The transform and power buttons have only the overlay, shown
// from the start; the reload and switch buttons have no children (the gun's icon lies over the
// switch button as the next sibling, "Img-CurrentGun").

namespace engine {
class Button;
class Image;
class RectTransform;
class Scene;
class Transform;
}  // namespace engine

class ButtonController;
class EquipmentManager;
class GunsManager;
class KeyboardController;
class RightHandController;
class TutorialManager;

namespace content {

struct LevelControls {
  engine::Button* btnMoveLeft = nullptr;
  engine::Button* btnMoveRight = nullptr;
  engine::Button* btnReload = nullptr;
  engine::Button* btnSwitchGun = nullptr;
  engine::Button* btnMine = nullptr;
  engine::Button* btnGrenade = nullptr;
  engine::Button* btnSUV = nullptr;
  engine::Button* btnTransform = nullptr;
  engine::Button* btnPower = nullptr;
  engine::Image* imgCurrentGun = nullptr;  // over the switch button, for the guns manager
  TutorialManager* tutorial = nullptr;
  KeyboardController* keyboard = nullptr;
};

// Builds the controls on a screen canvas laid out at 1920×1080. The tutorial's shooting arrow points
// at the aiming joystick when one is given (a child of the same canvas), else at the bottom-right
// corner where it usually sits.
LevelControls AddActionButtons(engine::Scene& scene, engine::Transform* canvas,
                               const engine::RectTransform* aimJoystick = nullptr);
// Hands the ability buttons to the equipment manager, the switch button and the gun's icon to the
// guns manager and the reload button to the gun arm; any of them may be missing.
void ConnectActionButtons(const LevelControls& controls, EquipmentManager* equipment, GunsManager* guns,
                          RightHandController* arm);

}  // namespace content
