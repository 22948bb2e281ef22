#include "content/level/LevelScene.h"

#include "content/collectables/CollectablePools.h"
#include "content/collectables/PigTemplate.h"
#include "content/collectables/StickgirlTemplate.h"
#include "content/level/AdManagerTemplate.h"
#include "content/level/CleanerZones.h"
#include "content/level/LevelDef.h"
#include "content/level/LevelInterface.h"
#include "content/level/LevelPlayer.h"
#include "content/level/LevelWaves.h"
#include "content/scenery/LevelScenery.h"
#include "content/sounds/GameSounds.h"
#include "content/templates/ShotPoolers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "level/LevelManager.h"
#include "level/NetworkManager.h"
#include "level/PauseKeyController.h"
#include "level/UILevelsManager.h"
#include "player/StickmanController.h"
#include "scenery/CameraFollow.h"
#include "services/SoundManager.h"
#include "state/GameInfoManager.h"
#include "tables/Tags.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector2;

constexpr float GROUND_TOP = -0.88f;  // the line the feet and shadows stand on
constexpr Vector2 GROUND_SIZE{44.f, 1.f};
constexpr float VIEW_HALF_HEIGHT = 5.f;
// Low enough that the ground line stands about 29 % up the view: the row of buttons along the bottom
// lies under it, over the train car and the track.
constexpr float VIEW_CENTER_Y = 1.2f;
constexpr float VIEW_ASPECT = 16.f / 9.f;  // the interface's design shape
constexpr float STICKMAN_START_X = 0.f;

LevelManager* BuildManagers(engine::Scene& scene, const LevelDef& def, EffectPooler*& effects,
                            SoundManager*& sound) {
  scene.CreateObject("GameInfoManager")->AddComponent<GameInfoManager>();
  sound = AddSoundManager(scene);
  auto* manager = scene.CreateObject("LevelManager")->AddComponent<LevelManager>();
  manager->level = def.level;
  manager->levelDifficulty = def.levelDifficulty;
  manager->levelMinReward = def.levelMinReward;
  manager->isBossFight = def.isBossFight;
  GameObject* firework = scene.CreateObject("FireworkPos");
  firework->transform->SetPosition({def.fireworkPoint.x, def.fireworkPoint.y, 0.f});
  manager->fireworkPos = firework->transform;
  scene.CreateObject("NetworkManager")->AddComponent<NetworkManager>();
  scene.CreateObject("PauseKey")->AddComponent<PauseKeyController>();  // Esc on the desktop
  BuildAdManager(scene);
  BuildBulletPooler(scene);
  effects = BuildEffectPooler(scene);
  BuildUIPooler(scene);
  BuildWorldCanvas(scene);
  return manager;
}

void BuildGround(engine::Scene& scene) {
  GameObject* camera = scene.CreateObject("Main Camera");
  camera->tag = engine::Camera::MAIN_CAMERA_TAG;
  camera->transform->SetPosition({0.f, VIEW_CENTER_Y, -10.f});
  camera->AddComponent<engine::Camera>(VIEW_HALF_HEIGHT)->backgroundColor =
      engine::Color::Bytes(150, 200, 240);

  GameObject* ground = scene.CreateObject("Ground");
  ground->tag = Tags::TRAIN_GROUND;
  ground->transform->SetPosition({0.f, GROUND_TOP - GROUND_SIZE.y * 0.5f, 0.f});
  ground->AddComponent<engine::BoxCollider2D>(GROUND_SIZE);
}

}  // namespace

void BuildLevelScene(engine::Scene& scene, const LevelDef& def) {
  EffectPooler* effects = nullptr;
  SoundManager* sound = nullptr;
  LevelManager* manager = BuildManagers(scene, def, effects, sound);
  BuildGround(scene);
  AddCollectablePools(scene, effects);
  BuildPig(scene);
  BuildStickgirl(scene);
  auto* levels = scene.CreateObject("UILevelsManager")->AddComponent<UILevelsManager>();
  EnemiesManager* waves = BuildLevelWaves(scene, def);
  const LevelInterface ui = BuildLevelInterface(scene, *manager, *waves, *levels);
  sound->sliderMusic = ui.sliderMusic;
  sound->sliderSFX = ui.sliderSFX;
  StickmanController* stickman = BuildLevelPlayer(scene, ui, effects, STICKMAN_START_X, GROUND_TOP);
  // Six levels a theme: the place of this one among them.
  const LevelScenery scenery = BuildLevelScenery(scene, def.theme, stickman->transform, (def.level - 1) % 6);
  // Shots leave the field where a 16:9 view can no longer show them.
  BuildCleanerZones(scene, {scenery.cameraFollow->xMin, scenery.cameraFollow->xMax,
                            VIEW_HALF_HEIGHT * VIEW_ASPECT, VIEW_CENTER_Y + VIEW_HALF_HEIGHT});
}

void BuildLevelScene(engine::Scene& scene, int buildIndex) {
  BuildLevelScene(scene, LevelDef::Load(buildIndex - 1));
}

}  // namespace content
