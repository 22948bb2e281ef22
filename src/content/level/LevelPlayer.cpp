/*
 * Assembles the player's side of a level and ties its parts together by plain pointers. The
 * display comes first, because the controls, the stickman, the gun arm and the machine guns all
 * take pieces of it. The stickman comes next, since the arm, the machine and the power arms attach
 * to his body. The aim joystick is the shared centre: the gun arm, both machine guns and the
 * desktop aim hold the same one. The action buttons are connected near the end, when the managers
 * and the arm they act on exist.
 */
#include "content/level/LevelPlayer.h"

#include <string>

#include "content/abilities/AbilityPools.h"
#include "content/controls/ActionButtons.h"
#include "content/guns/GunArmTemplate.h"
#include "content/guns/GunsData.h"
#include "content/guns/PowerArmsTemplate.h"
#include "content/guns/WarMachineTemplate.h"
#include "content/level/LevelHud.h"
#include "content/level/LevelInterface.h"
#include "content/stickman/StickmanDef.h"
#include "content/stickman/StickmanPictures.h"
#include "content/stickman/StickmanTemplate.h"
#include "content/ui/Widgets.h"
#include "controls/DesktopAimController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "player/EquipmentManager.h"
#include "player/GunsManager.h"
#include "player/MachineGunController.h"
#include "player/RightHandController.h"
#include "player/StickmanController.h"

namespace content {
namespace {

using engine::GameObject;

// The bars and the health, magic and level texts come from the display, but the coin and brain
// totals from the interface, so both must be built before this runs.
void WireStickman(StickmanController& stickman, const LevelHud& hud, const LevelInterface& ui) {
  stickman.UIHealthBar = hud.healthBar;
  stickman.UIMagicBar = hud.magicBar;
  stickman.UIExpBar = hud.expBar;
  stickman.textHealth = hud.textHealth;
  stickman.textMagic = hud.textMagic;
  stickman.textLevel = hud.textLevel;
  stickman.textTotalCoins = ui.textTotalCoins;
  stickman.textTotalBrains = ui.textTotalBrains;
}

// The gun arm copies a rest point on the body's right arm and shoots from the shoulder.
void WireGunArm(RightHandController& arm, StickmanController& stickman, const LevelHud& hud,
                const LevelControls& controls) {
  // The body parts are found by name and used without a check, so the stickman's template must
  // keep Torso with RightArm, Head and BackHead directly findable under it.
  engine::Transform* torso = stickman.stickman->transform->Find("Torso");
  engine::Transform* rightArm = torso->Find("RightArm");
  // The gun arm lies along its x axis, the body's arm hangs along its -y; the body's own arm is not
  // drawn.
  GameObject* rest = arm.GetScene().CreateObject("GunArmRest", rightArm);
  // A turn of -90° points the rest's x axis along the arm's -y, so a gun arm that copies this rest
  // lies where the body's arm hangs.
  rest->transform->SetLocalEulerAngles({0.f, 0.f, -90.f});
  // Only the renderer is switched off. The arm object must stay active, because GunArmRest is its
  // child and has to follow its movement.
  if (auto* sprite = rightArm->gameObject->GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(false);
  // The shooting point hangs from the torso, not from the arm, so it follows the body but stays
  // put while the arm swings.
  GameObject* shootPos = arm.GetScene().CreateObject("ShootPos", torso);
  shootPos->transform->SetLocalPosition({0.f, StickmanPictures::SHOULDER_Y, 0.f});
  arm.originalRightHand = rest->transform;
  arm.head = torso->Find("Head")->gameObject;
  arm.backHead = torso->Find("BackHead")->gameObject;
  arm.shootPos = shootPos->transform;
  arm.joyStick = hud.aimJoystick;
  arm.textCurrentBullets = hud.textCurrentBullets;
  // The reload bar and its background belong to the canvas the stickman carries, not to the
  // display, so they are taken from him.
  arm.reloadBar = stickman.reloadBar;
  arm.reloadBackground = stickman.canvas->Find("ReloadBackground")->gameObject;
  arm.btnReload = controls.btnReload;
  arm.sliderAim = hud.sliderAim;
}

// Fills the icon table before the manager is handed on. The key is ICON_PATH followed directly by
// the gun's name, so a lookup must build the same string.
GunsManager* BuildGuns(engine::Scene& scene, const GunsData& guns) {
  auto* manager = scene.CreateObject("GunsManager")->AddComponent<GunsManager>();
  for (const char* gunName : GUN_ARM_GUNS) {
    manager->icons[std::string(GunsManager::ICON_PATH) + gunName] = GunIcon(guns.gunArm, gunName);
  }
  return manager;
}

void BuildMachine(engine::Scene& scene, const GunsData& guns, StickmanController& stickman,
                  const LevelHud& hud) {
  const WarMachineParts parts = BuildWarMachine(scene, stickman.transform, guns.warMachine);
  stickman.machine = parts.machine;
  stickman.machineRightGun = parts.machineRightGun;
  stickman.machineLeftGun = parts.machineLeftGun;
  // Both machine guns get the joystick the gun arm uses, so one aim input serves either weapon.
  // Each gun object must already carry its MachineGunController.
  for (GameObject* gun : {parts.machineRightGun, parts.machineLeftGun}) {
    gun->GetComponent<MachineGunController>()->joyStick = hud.aimJoystick;
  }
  // The power arms are built under the stickman's muscularArms object and so move with it.
  BuildPowerArms(scene, stickman.muscularArms->transform, guns.powerArms);
}

// The mouse and a controller's right stick aim through the joystick; the mouse's presses are caught by
// a clear element under every control of the display.
void AddDesktopAim(engine::Scene& scene, const LevelInterface& ui, const LevelHud& hud,
                   const RightHandController& arm) {
  // The catcher joins the same parent as the controls, which were added earlier. Moving it to
  // child index 0 puts it beneath them; as the last child it would lie on top and take their
  // presses.
  engine::Image* catcher = MakeFullPanel(scene, "AimCatcher", ui.hud, engine::Color::Clear());
  catcher->transform->SetSiblingIndex(0);
  auto* aim = catcher->gameObject->AddComponent<DesktopAimController>();
  aim->joyStick = hud.aimJoystick;
  // This is the ShootPos object that WireGunArm creates, so that call must come first.
  aim->shoulder = arm.shootPos;
}

}  // namespace

StickmanController* BuildLevelPlayer(engine::Scene& scene, const LevelInterface& ui, EffectPooler* effects,
                                     float startX, float groundTop) {
  // The order of the calls below matters: each step uses objects returned by an earlier one, and
  // the wiring copies pointers, so a piece built later would not reach its users.
  const LevelHud hud = BuildLevelHud(scene, ui.hud);
  const auto* joystickRect = hud.aimJoystick->gameObject->GetComponent<engine::RectTransform>();
  const LevelControls controls = AddActionButtons(scene, ui.hud, joystickRect);

  // He is placed 0.9 above the ground's top: with the top at -3 he starts at y = -2.1.
  GameObject* stickmanObject = BuildStickman(scene, StickmanDef::Load(), {startX, groundTop + 0.9f, 0.f});
  auto* stickman = stickmanObject->GetComponent<StickmanController>();
  WireStickman(*stickman, hud, ui);

  // One load serves the icons, the gun arm, the war machine and the power arms.
  const GunsData guns = GunsData::Load();
  GunsManager* gunsManager = BuildGuns(scene, guns);
  GameObject* armObject = BuildGunArm(scene, guns.gunArm);
  auto* arm = armObject->GetComponent<RightHandController>();
  WireGunArm(*arm, *stickman, hud, controls);
  BuildMachine(scene, guns, *stickman, hud);
  AddDesktopAim(scene, ui, hud, *arm);

  auto* equipment = scene.CreateObject("EquipmentManager")->AddComponent<EquipmentManager>();
  // Needs the controls, both managers and the arm, so it can only run after all four exist.
  ConnectActionButtons(controls, equipment, gunsManager, arm);
  AddAbilities(scene, effects);
  return stickman;
}

}  // namespace content
