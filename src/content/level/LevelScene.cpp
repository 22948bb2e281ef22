/*
 * Builds a whole level scene from one level definition, in an order set by what each step needs.
 * The managers and poolers come first, then camera, ground, pickups and companions. The waves and
 * the levels manager precede the interface, which takes references to them, and the interface
 * precedes the player, whose display goes inside it. The scenery comes after the player because it
 * takes his transform, and the cleaner zones come last because they use the camera limits the
 * scenery returns.
 */
#include "content/level/LevelScene.h"

#include "content/collectables/CollectablePools.h"
#include "content/collectables/PigTemplate.h"
#include "content/collectables/StickgirlTemplate.h"
#include "content/level/AdManagerTemplate.h"
#include "content/level/CleanerZones.h"
#include "content/level/LevelDef.h"
#include "content/level/LevelGround.h"
#include "content/level/LevelInterface.h"
#include "content/level/LevelPlayer.h"
#include "content/level/LevelWaves.h"
#include "content/scenery/LevelScenery.h"
#include "content/sounds/GameSounds.h"
#include "content/templates/ShotPoolers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "level/LevelManager.h"
#include "level/NetworkManager.h"
#include "level/PauseKeyController.h"
#include "level/UILevelsManager.h"
#include "player/StickmanController.h"
#include "scenery/CameraFollow.h"
#include "services/SoundManager.h"
#include "state/GameInfoManager.h"

namespace content {
namespace {

using engine::GameObject;

constexpr float STICKMAN_START_X = 0.f;

// Returns the level manager and hands back two more objects through the reference parameters: the
// effect pooler, needed by the pickups and the player, and the sound manager, which still lacks
// its volume sliders.
LevelManager* BuildManagers(engine::Scene& scene, const LevelDef& def, EffectPooler*& effects,
                            SoundManager*& sound) {
  scene.CreateObject("GameInfoManager")->AddComponent<GameInfoManager>();
  sound = AddSoundManager(scene, def.theme);
  auto* manager = scene.CreateObject("LevelManager")->AddComponent<LevelManager>();
  // The level's rules are copied field by field, so the manager does not depend on def staying
  // alive for them.
  manager->level = def.level;
  manager->levelDifficulty = def.levelDifficulty;
  manager->levelMinReward = def.levelMinReward;
  manager->isBossFight = def.isBossFight;
  GameObject* firework = scene.CreateObject("FireworkPos");
  // The definition gives a point in the plane; z is set to 0, and the manager keeps the transform
  // of this otherwise empty object.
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

}  // namespace

// The scenery gets the level's place within its theme, counted from 0: level 1 gives 0, level 6
// gives 5 and level 7 starts again at 0. The cleaner zones get the camera's x limits, half the
// view's width, which is its half height times its aspect, and the view's top edge, which is its
// centre plus the half height.
void BuildLevelScene(engine::Scene& scene, const LevelDef& def) {
  EffectPooler* effects = nullptr;
  SoundManager* sound = nullptr;
  LevelManager* manager = BuildManagers(scene, def, effects, sound);
  BuildLevelCamera(scene);
  BuildLevelGround(scene);
  AddCollectablePools(scene, effects);
  BuildPig(scene);
  BuildStickgirl(scene);
  auto* levels = scene.CreateObject("UILevelsManager")->AddComponent<UILevelsManager>();
  EnemiesManager* waves = BuildLevelWaves(scene, def);
  const LevelInterface ui = BuildLevelInterface(scene, *manager, *waves, *levels);
  // The sound manager was created before the interface, so its sliders can only be filled in here.
  sound->sliderMusic = ui.sliderMusic;
  sound->sliderSFX = ui.sliderSFX;
  // Runs after the ground and the effect pooler, which BuildLevelPlayer requires, and returns the
  // stickman for the scenery to use.
  StickmanController* stickman = BuildLevelPlayer(scene, ui, effects, STICKMAN_START_X, LevelGround::TOP);
  // Six levels a theme: the place of this one among them.
  const LevelScenery scenery = BuildLevelScenery(scene, def.theme, stickman->transform, (def.level - 1) % 6);
  // Shots leave the field where a 16:9 view can no longer show them.
  BuildCleanerZones(scene, {scenery.cameraFollow->xMin, scenery.cameraFollow->xMax,
                            LevelGround::VIEW_HALF_HEIGHT * LevelGround::VIEW_ASPECT,
                            LevelGround::VIEW_CENTER_Y + LevelGround::VIEW_HALF_HEIGHT});
}

// Build index 2 loads level 1 and index 25 loads level 24. The file is read before the other
// overload starts, so a load that throws leaves the scene as it was.
void BuildLevelScene(engine::Scene& scene, int buildIndex) {
  BuildLevelScene(scene, LevelDef::Load(buildIndex - 1));
}

}  // namespace content
