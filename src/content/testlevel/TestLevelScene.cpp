/*
 * Builds a playable test scene in dependency order: managers and poolers, then camera and scenery,
 * then the canvas with its counters and player, and last the dummy. The effect pooler made with
 * the managers is handed on to the player's builder, and one LevelInterface carries the canvas
 * through the display's builders. Some pieces are joined by looking objects up by name, so their
 * names and the build order matter. An environment variable can add a scripted aim, and a value
 * that can't be read leaves the scene playable by hand.
 */
#include "content/testlevel/TestLevelScene.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "content/level/LevelInterface.h"
#include "content/level/LevelPlayer.h"
#include "content/pictures/DemoPictures.h"
#include "content/sounds/GameSounds.h"
#include "content/templates/ShotPoolers.h"
#include "content/testlevel/DemoAim.h"
#include "content/testlevel/TargetDummy.h"
#include "content/testlevel/TestCamera.h"
#include "content/testlevel/TestLevelCounters.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "level/LevelManager.h"
#include "player/StickmanController.h"
#include "state/GameInfoManager.h"
#include "tables/Tags.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector2;

// The scenery, the stickman and the dummy are all placed from this one height, so moving it moves
// them together.
constexpr float GROUND_TOP = -0.88f;  // the line the shadows lie on
constexpr Vector2 GROUND_SIZE{44.f, 1.f};
// With the centre at 2.1 the view spans y from -2.5 to 6.7, which takes in the ground line at
// -0.88 and the sun at 5.6.
constexpr float VIEW_HALF_HEIGHT = 4.6f;
constexpr float VIEW_CENTER_Y = 2.1f;
constexpr float STICKMAN_START_X = -4.f;
constexpr float DUMMY_X = 0.5f;
// The scene plays as this map level: a fight, past the first level's tutorial.
constexpr int TEST_MAP_LEVEL = 2;

// Returns the effect pooler because BuildLevelPlayer takes it as an argument; the other managers
// are left in the scene.
EffectPooler* BuildManagers(engine::Scene& scene) {
  scene.CreateObject("GameInfoManager")->AddComponent<GameInfoManager>();
  scene.CreateObject("LevelManager")->AddComponent<LevelManager>()->level = TEST_MAP_LEVEL;
  AddSoundManager(scene);
  BuildBulletPooler(scene);
  EffectPooler* effects = BuildEffectPooler(scene);
  BuildUIPooler(scene);
  BuildWorldCanvas(scene);
  return effects;
}

void BuildScenery(engine::Scene& scene) {
  GameObject* camera = scene.CreateObject("Main Camera");
  camera->tag = engine::Camera::MAIN_CAMERA_TAG;
  // Starts 2 units to the right of the stickman, at x = -2, which is inside the limits set below.
  camera->transform->SetPosition({STICKMAN_START_X + 2.f, VIEW_CENTER_Y, -10.f});
  camera->AddComponent<engine::Camera>(VIEW_HALF_HEIGHT)->backgroundColor =
      engine::Color::Bytes(150, 200, 240);
  auto* follow = camera->AddComponent<TestCamera>();
  // The view is at most 16:9 wide; its edges stay on the ground.
  const float halfWidth = VIEW_HALF_HEIGHT * 16.f / 9.f;
  // The camera's centre stops half a view short of each end of the ground: 4.6 * 16 / 9 is about
  // 8.18, so with a ground 44 wide x stays within about -13.82 and 13.82. A narrower view stays
  // inside the ground too.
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
  ground->tag = Tags::TRAIN_GROUND;
  // The position is the collider's middle, so it sits half the ground's height below the line:
  // -0.88 - 0.5 = -1.38 puts the top edge at -0.88.
  ground->transform->SetPosition({0.f, GROUND_TOP - GROUND_SIZE.y * 0.5f, 0.f});
  ground->AddComponent<engine::BoxCollider2D>(GROUND_SIZE);
  // The surface hangs on the ground object, half the height above its middle, which brings it back
  // to GROUND_TOP and keeps picture and collider together.
  GameObject* surface = scene.CreateObject("Surface", ground->transform);
  surface->transform->SetLocalPosition({0.f, GROUND_SIZE.y * 0.5f, 0.f});
  surface->AddComponent<engine::SpriteRenderer>(DemoPictures::Ground(GROUND_SIZE.x, 4.f), 0);
}

}  // namespace

TestLevelOptions TestLevelOptions::FromEnvironment() {
  TestLevelOptions options;
  const char* aim = std::getenv("STICKSIEGE_DEMO_AIM");
  // An unset and an empty variable both mean no scripted aim, without a warning.
  if (!aim || !*aim) return options;
  float x = 0.f;
  float y = 0.f;
  char comma = 0;
  const std::string text = aim;
  // The spaces in the format let blanks stand around the comma, so "0.9 , 0.3" reads like
  // "0.9,0.3". "0.9" alone gives a count of 1, and "0.9;0.3" gives 3 but with the wrong separator,
  // so both are reported.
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
  // The managers come first, since the player needs the effect pooler they return.
  EffectPooler* effects = BuildManagers(scene);
  BuildScenery(scene);

  // The level's player and display, on a canvas of its own without the level's banners and panels.
  LevelInterface ui;
  ui.canvas = MakeScreenCanvas(scene, "Canvas");
  ui.hud = ui.canvas->transform;
  BuildTestLevelCounters(scene, ui);
  StickmanController* stickman = BuildLevelPlayer(scene, ui, effects, STICKMAN_START_X, GROUND_TOP);
  // The camera was made in BuildScenery without a target; it gets one here, once the stickman
  // exists. The name must match the one given there.
  scene.Find("Main Camera")->GetComponent<TestCamera>()->target = stickman->transform;

  // The dummy stands on the same ground line, 4.5 units to the right of the stickman's start.
  BuildTargetDummy(scene, {DUMMY_X, GROUND_TOP, 0.f});
  if (options.demoAim) {
    auto* demo = scene.CreateObject("Demo Aim")->AddComponent<DemoAim>();
    // The joystick is found by its object's name, so this has to run after the display is built.
    demo->joyStick = scene.Find("AimJoystick")->GetComponent<engine::Joystick>();
    demo->direction = *options.demoAim;
  }
}

}  // namespace content
