#include "content/testlevel/TestLevelScene.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "content/guns/GunsData.h"
#include "content/pictures/DemoPictures.h"
#include "content/sounds/GameSounds.h"
#include "content/stickman/StickmanDef.h"
#include "content/stickman/StickmanPictures.h"
#include "content/stickman/StickmanTemplate.h"
#include "content/templates/ShotPoolers.h"
#include "content/testlevel/DemoAim.h"
#include "content/testlevel/TargetDummy.h"
#include "content/testlevel/TestCamera.h"
#include "content/testlevel/TestLevelHud.h"
#include "content/ui/Widgets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "level/LevelManager.h"
#include "player/GunsManager.h"
#include "player/MachineGunController.h"
#include "player/RightHandController.h"
#include "player/StickmanController.h"
#include "state/GameInfoManager.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr float GROUND_TOP = -0.88f;  // the line the shadows lie on
constexpr Vector2 GROUND_SIZE{44.f, 1.f};
constexpr float VIEW_HALF_HEIGHT = 4.6f;
constexpr float VIEW_CENTER_Y = 2.1f;
constexpr float STICKMAN_START_X = -4.f;
constexpr float DUMMY_X = 0.5f;
// The scene plays as this map level: a fight, past the first level's tutorial.
constexpr int TEST_MAP_LEVEL = 2;

void BuildManagers(engine::Scene& scene) {
  scene.CreateObject("GameInfoManager")->AddComponent<GameInfoManager>();
  scene.CreateObject("LevelManager")->AddComponent<LevelManager>()->level = TEST_MAP_LEVEL;
  AddSoundManager(scene);
  BuildBulletPooler(scene);
  BuildEffectPooler(scene);
  BuildUIPooler(scene);
  BuildWorldCanvas(scene);
}

void BuildScenery(engine::Scene& scene) {
  GameObject* camera = scene.CreateObject("Main Camera");
  camera->tag = engine::Camera::MAIN_CAMERA_TAG;
  camera->transform->SetPosition({STICKMAN_START_X + 2.f, VIEW_CENTER_Y, -10.f});
  camera->AddComponent<engine::Camera>(VIEW_HALF_HEIGHT)->backgroundColor =
      engine::Color::Bytes(150, 200, 240);
  auto* follow = camera->AddComponent<TestCamera>();
  // The view is at most 16:9 wide; its edges stay on the ground.
  const float halfWidth = VIEW_HALF_HEIGHT * 16.f / 9.f;
  follow->minX = -GROUND_SIZE.x * 0.5f + halfWidth;
  follow->maxX = GROUND_SIZE.x * 0.5f - halfWidth;

  GameObject* sun = scene.CreateObject("Sun");
  sun->transform->SetPosition({2.f, 5.6f, 0.f});
  sun->transform->SetLocalScale({0.45f, 0.45f, 1.f});
  sun->AddComponent<engine::SpriteRenderer>(DemoPictures::Sun(), -20);
  GameObject* hills = scene.CreateObject("Hills");
  hills->transform->SetPosition({0.f, GROUND_TOP, 0.f});
  hills->AddComponent<engine::SpriteRenderer>(DemoPictures::Hills(GROUND_SIZE.x), -10);

  GameObject* ground = scene.CreateObject("Ground");
  ground->tag = "TrainGround";
  ground->transform->SetPosition({0.f, GROUND_TOP - GROUND_SIZE.y * 0.5f, 0.f});
  ground->AddComponent<engine::BoxCollider2D>(GROUND_SIZE);
  GameObject* surface = scene.CreateObject("Surface", ground->transform);
  surface->transform->SetLocalPosition({0.f, GROUND_SIZE.y * 0.5f, 0.f});
  surface->AddComponent<engine::SpriteRenderer>(DemoPictures::Ground(GROUND_SIZE.x, 4.f), 0);
}

// Everything that shows the gun arm's state or takes its presses.
void WireGunArm(RightHandController& arm, StickmanController& stickman, const TestLevelHud& hud) {
  engine::Transform* torso = stickman.stickman->transform->Find("Torso");
  engine::Transform* rightArm = torso->Find("RightArm");
  // The gun arm lies along its x axis, the body's arm hangs along its -y: a rest point turned by
  // -90 degrees on the body's arm is what the gun arm copies. The body's own arm is not drawn.
  GameObject* rest = arm.GetScene().CreateObject("GunArmRest", rightArm);
  rest->transform->SetLocalEulerAngles({0.f, 0.f, -90.f});
  if (auto* sprite = rightArm->gameObject->GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(false);
  GameObject* shootPos = arm.GetScene().CreateObject("ShootPos", torso);
  shootPos->transform->SetLocalPosition({0.f, StickmanPictures::SHOULDER_Y, 0.f});

  arm.originalRightHand = rest->transform;
  arm.head = torso->Find("Head")->gameObject;
  arm.backHead = torso->Find("BackHead")->gameObject;
  arm.shootPos = shootPos->transform;
  arm.joyStick = hud.aimJoystick;
  arm.textCurrentBullets = hud.textCurrentBullets;
  arm.reloadBar = stickman.reloadBar;
  arm.reloadBackground = stickman.canvas->Find("ReloadBackground")->gameObject;
  arm.btnReload = hud.btnReload;
  arm.sliderAim = hud.sliderAim;
}

void WireHud(StickmanController& stickman, const TestLevelHud& hud) {
  stickman.UIHealthBar = hud.healthBar;
  stickman.UIMagicBar = hud.magicBar;
  stickman.UIExpBar = hud.expBar;
  stickman.textHealth = hud.textHealth;
  stickman.textMagic = hud.textMagic;
  stickman.textLevel = hud.textLevel;
  stickman.textTotalCoins = hud.textTotalCoins;
  stickman.textTotalBrains = hud.textTotalBrains;
}

void BuildGuns(engine::Scene& scene, const GunsData& guns, const TestLevelHud& hud) {
  auto* manager = scene.CreateObject("GunsManager")->AddComponent<GunsManager>();
  manager->btnSwitchGun = hud.btnSwitchGun;
  manager->imgCurrentGun = hud.imgCurrentGun;
  for (const char* gunName : GUN_ARM_GUNS) {
    manager->icons[std::string(GunsManager::ICON_PATH) + gunName] = GunIcon(guns.gunArm, gunName);
  }
}

void BuildMachine(engine::Scene& scene, const GunsData& guns, StickmanController& stickman,
                  const TestLevelHud& hud) {
  const WarMachineParts parts = BuildWarMachine(scene, stickman.transform, guns.warMachine);
  stickman.machine = parts.machine;
  stickman.machineRightGun = parts.machineRightGun;
  stickman.machineLeftGun = parts.machineLeftGun;
  for (GameObject* gun : {parts.machineRightGun, parts.machineLeftGun}) {
    gun->GetComponent<MachineGunController>()->joyStick = hud.aimJoystick;
  }
  BuildPowerArms(scene, stickman.muscularArms->transform, guns.powerArms);
}

}  // namespace

TestLevelOptions TestLevelOptions::FromEnvironment() {
  TestLevelOptions options;
  const char* aim = std::getenv("STICKSIEGE_DEMO_AIM");
  if (!aim || !*aim) return options;
  float x = 0.f;
  float y = 0.f;
  char comma = 0;
  const std::string text = aim;
  const int read = std::sscanf(text.c_str(), "%f %c %f", &x, &comma, &y);
  if (read != 3 || comma != ',') {
    engine::Log::Default().Warning("STICKSIEGE_DEMO_AIM must be \"x,y\" (for example \"0.9,0.3\"), not \"" +
                                   text + "\"; aiming is left to the player");
    return options;
  }
  options.demoAim = Vector2{x, y};
  return options;
}

void BuildTestLevel(engine::Scene& scene) { BuildTestLevel(scene, TestLevelOptions::FromEnvironment()); }

void BuildTestLevel(engine::Scene& scene, const TestLevelOptions& options) {
  BuildManagers(scene);
  BuildScenery(scene);
  const GunsData guns = GunsData::Load();

  engine::Canvas* canvas = MakeScreenCanvas(scene, "Canvas");
  const TestLevelHud hud = BuildTestLevelHud(scene, canvas->transform);

  GameObject* stickmanObject =
      BuildStickman(scene, StickmanDef::Load(), {STICKMAN_START_X, GROUND_TOP + 0.9f, 0.f});
  auto* stickman = stickmanObject->GetComponent<StickmanController>();
  WireHud(*stickman, hud);
  scene.Find("Main Camera")->GetComponent<TestCamera>()->target = stickmanObject->transform;

  BuildGuns(scene, guns, hud);
  GameObject* armObject = BuildGunArm(scene, guns.gunArm);
  WireGunArm(*armObject->GetComponent<RightHandController>(), *stickman, hud);
  BuildMachine(scene, guns, *stickman, hud);

  BuildTargetDummy(scene, {DUMMY_X, GROUND_TOP, 0.f});
  if (options.demoAim) {
    auto* demo = scene.CreateObject("Demo Aim")->AddComponent<DemoAim>();
    demo->joyStick = hud.aimJoystick;
    demo->direction = *options.demoAim;
  }
}

}  // namespace content
