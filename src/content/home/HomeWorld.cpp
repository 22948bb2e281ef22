/*
 * Builds what the home scene stands on and in front of: camera and sky, ground, houses, the sights
 * of each time of day and a passing train. Except for the camera and its sky, it all hangs under
 * one "HomeWorld" root, which is returned for the props to join. On the way the time manager's
 * lists are filled: common objects for what belongs to the whole day, and one parent each for
 * morning, afternoon and evening. The camera comes back without a target, which the caller has to
 * set.
 */
#include "content/home/HomeWorld.h"

#include <memory>
#include <string>

#include "content/home/HomePictures.h"
#include "content/scenery/LevelScenery.h"
#include "content/scenery/Scatter.h"
#include "content/scenery/SceneSprite.h"
#include "content/scenery/SceneryDefs.h"
#include "content/scenery/SceneryPictures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "home/HouseController.h"
#include "scenery/CameraFollow.h"
#include "scenery/ForegroundController.h"
#include "scenery/ScreenSideAnchor.h"
#include "services/SunController.h"
#include "services/TimeManager.h"
#include "tables/Tags.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr float GROUND_WIDTH = 48.f;
constexpr Vector2 SKY_HALF{18.f, 10.4f};
// From back to front: sky -200, stars -160, sun and moon -150, hills -90, train -80, trees -70,
// houses -30, fence -20, lamps -19, ground -10. The home props start at 9, in front of them all.
constexpr int SKY_ORDER = -200;
constexpr int HILLS_ORDER = -90;
constexpr int TREE_ORDER = -70;
constexpr int HOUSE_ORDER = -30;
constexpr int FENCE_ORDER = -20;
constexpr int GROUND_ORDER = -10;

void BuildCamera(engine::Scene& scene, HomeWorld& world, TimeManager& time) {
  GameObject* camera = scene.CreateObject("Main Camera");
  camera->tag = engine::Camera::MAIN_CAMERA_TAG;
  camera->transform->SetPosition({0.f, HomeLayout::VIEW_CENTER_Y, -10.f});
  camera->AddComponent<engine::Camera>(HomeLayout::VIEW_HALF_HEIGHT)->backgroundColor =
      Color::Bytes(150, 200, 240);
  auto* follow = camera->AddComponent<CameraFollow>();
  follow->xMin = -HomeLayout::CAMERA_X_LIMIT;
  follow->xMax = HomeLayout::CAMERA_X_LIMIT;
  // Equal limits pin the camera's height, so it follows sideways only.
  follow->yMin = follow->yMax = HomeLayout::VIEW_CENTER_Y;
  world.cameraFollow = follow;
  // The sky rides with the camera, in two halves; the time manager gives them their picture.
  GameObject* left = Sprite(scene, "Sky1", camera->transform, {-SKY_HALF.x * 0.5f, 0.f, 10.f}, nullptr, 0);
  // The halves are centred 9 to each side. The local z of 10 cancels the camera's -10 and puts the
  // sky at z 0.
  GameObject* right = Sprite(scene, "Sky2", camera->transform, {SKY_HALF.x * 0.5f, 0.f, 10.f}, nullptr, 0);
  time.sky1 = left->AddComponent<engine::SpriteRenderer>(nullptr, SKY_ORDER);
  time.sky2 = right->AddComponent<engine::SpriteRenderer>(nullptr, SKY_ORDER);
  for (const char* word : {"morning", "afternoon", "evening"}) {
    // The key is built from TimeManager's own path and suffix, so that its lookups match. Each
    // half is drawn 18.05 wide on an 18 spacing, and the overlap of 0.05 hides the seam in the
    // middle.
    time.skies[std::string(TimeManager::SKIES_PATH) + word + TimeManager::SKY_SUFFIX] =
        HomePictures::Sky(word, {SKY_HALF.x + 0.05f, SKY_HALF.y});
  }
}

void BuildGround(engine::Scene& scene, engine::Transform* root, TimeManager& time) {
  GameObject* ground = Sprite(scene, "Ground", root, {0.f, HomeLayout::GROUND_TOP, 0.f},
                              HomePictures::Ground(GROUND_WIDTH, 3.f), GROUND_ORDER);
  GameObject* solid = scene.CreateObject("GroundBody", ground->transform);
  solid->tag = Tags::TRAIN_GROUND;
  // The box is 1 tall and centred on its object, so going down by 0.5 puts its top edge level with
  // GROUND_TOP, where the feet are placed.
  solid->transform->SetLocalPosition({0.f, -0.5f, 0.f});
  solid->AddComponent<engine::BoxCollider2D>(Vector2{GROUND_WIDTH, 1.f});
  time.commonObjects.push_back(ground);

  GameObject* hills = Sprite(scene, "Hills", root, {0.f, HomeLayout::GROUND_TOP, 0.f},
                             HomePictures::Hills(GROUND_WIDTH, Color::Bytes(120, 175, 110)), HILLS_ORDER);
  time.commonObjects.push_back(hills);
  GameObject* trees = scene.CreateObject("Trees", root);
  for (int i = 0; i < 9; ++i) {
    // The trees stand 5 apart from -20 to 20, and Scatter breaks up the row. Place and height pass
    // different second arguments, so that they vary apart from each other.
    const float x = -20.f + 5.f * static_cast<float>(i) + 1.5f * Scatter(i, 21);
    Sprite(scene, "Tree " + std::to_string(i), trees->transform, {x, HomeLayout::GROUND_TOP, 0.f},
           HomePictures::Tree(2.2f + 1.2f * Scatter(i, 22)), TREE_ORDER);
  }
  time.commonObjects.push_back(trees);
  GameObject* fence = Sprite(scene, "Fence", root, {0.f, HomeLayout::GROUND_TOP, 0.f},
                             HomePictures::Fence(GROUND_WIDTH), FENCE_ORDER);
  time.commonObjects.push_back(fence);
}

void BuildHouses(engine::Scene& scene, engine::Transform* root, TimeManager& time) {
  engine::PhysicsWorld& physics = scene.Physics();
  // The houses collide with no layer at all, so the stickman and the ball pass in front of them
  // unhindered.
  for (int layer = 0; layer < engine::PhysicsWorld::MAX_LAYERS; ++layer) {
    physics.SetLayerCollision(HomeLayout::HOUSE_LAYER, layer, false);
  }
  GameObject* houses = scene.CreateObject("Houses", root);
  const Vector2 size = HomePictures::HOUSE_SIZE;
  // The name picks the place, the picture and the controller's key. The order of this list doesn't
  // matter for where the houses stand, as HouseX decides that.
  for (const char* name : {HouseController::MAP, HouseController::GYM, HouseController::MINER,
                           HouseController::HOME, HouseController::SHOP}) {
    GameObject* house = scene.CreateObject(std::string("House") + name, houses->transform);
    house->tag = HouseController::TAG;
    house->layer = HomeLayout::HOUSE_LAYER;
    // The origin is the middle of the house, half its height above the ground, so that the centred
    // box covers it. The art goes back down by the same half to stand on the ground.
    house->transform->SetLocalPosition(
        {HomeLayout::HouseX(name), HomeLayout::GROUND_TOP + size.y * 0.5f, 0.f});
    house->AddComponent<HouseController>()->houseName = name;
    house->AddComponent<engine::BoxCollider2D>(size)->SetTrigger(true);
    Sprite(scene, "Art", house->transform, {0.f, -size.y * 0.5f, 0.f}, HomePictures::House(name),
           HOUSE_ORDER);
  }
  time.commonObjects.push_back(houses);
}

// The sun or the moon keeps its place on the screen (it is far away) beside the display's corner
// controls: the left column under the sky left of the counters, or the right side under the buttons.
void KeepBesideTheDisplay(GameObject& body, bool fromRight, float inset) {
  auto* anchor = body.AddComponent<ScreenSideAnchor>();
  anchor->fromRight = fromRight;
  anchor->inset = inset;
}

// The sky's companions of each time of day. What stands in the sky keeps under the display's top row
// (its lowest piece ends 4.9 units up) and above the roofs (2.6), or beside the display.
void BuildTimeProps(engine::Scene& scene, engine::Transform* root, TimeManager& time) {
  GameObject* morning = scene.CreateObject("Morning", root);
  GameObject* sun = Sprite(scene, "Sun", morning->transform, {-7.5f, 4.3f, 0.f},
                           SceneryPictures::Sun(Color::Bytes(255, 230, 120)), -150);
  auto* rise = sun->AddComponent<SunController>();
  // The morning sun starts at 4.3, 1.6 below its limit of 5.9. The afternoon sun and the moon get
  // no SunController.
  rise->speed = 0.12f;
  rise->limitPosY = 5.9f;
  KeepBesideTheDisplay(*sun, false, 150.f);
  BirdsDef birds;
  // Sets just what differs here; the other fields keep the defaults of the definition, as with the
  // kites and clouds below.
  birds.count = 4;
  BuildBirds(scene, morning->transform, birds);
  KiteDef kite;
  kite.position = {9.f, 4.1f};
  BuildKite(scene, morning->transform, kite, 0);
  time.morningObjects.push_back(morning);

  GameObject* afternoon = scene.CreateObject("Afternoon", root);
  GameObject* afternoonSun = Sprite(scene, "Sun", afternoon->transform, {6.6f, 4.1f, 0.f},
                                    SceneryPictures::Sun(Color::Bytes(255, 200, 90)), -150);
  KeepBesideTheDisplay(*afternoonSun, true, 204.f);
  CloudsDef clouds;
  clouds.count = 6;
  clouds.heights = {3.3f, 3.7f};
  clouds.sizes = {1.4f, 2.2f};
  BuildClouds(scene, afternoon->transform, clouds);
  KiteDef afternoonKite;
  afternoonKite.position = {-9.f, 4.2f};
  afternoonKite.color = Color::Bytes(80, 140, 230);
  BuildKite(scene, afternoon->transform, afternoonKite, 1);
  time.afternoonObjects.push_back(afternoon);

  GameObject* evening = scene.CreateObject("Evening", root);
  GameObject* moon =
      Sprite(scene, "Moon", evening->transform, {-7.5f, 5.6f, 0.f}, HomePictures::Moon(), -150);
  KeepBesideTheDisplay(*moon, false, 150.f);
  for (int i = 0; i < 24; ++i) {
    // Three different second arguments keep place, height and size from varying in step. A Scatter
    // of 0.5 in all three would give a star at x 0, height 5.5 and size 0.09.
    Sprite(scene, "Star " + std::to_string(i), evening->transform,
           {-18.f + 36.f * Scatter(i, 31), 3.5f + 4.f * Scatter(i, 32), 0.f},
           HomePictures::Star(0.06f + 0.06f * Scatter(i, 33)), -160);
  }
  for (int i = 0; i < 4; ++i) {
    // The lamps stand at x -12.5, -4.5, 3.5 and 11.5, one order in front of the fence.
    Sprite(scene, "Lamp " + std::to_string(i), evening->transform,
           {-12.5f + 8.f * static_cast<float>(i), HomeLayout::GROUND_TOP, 0.f}, HomePictures::Lamp(),
           FENCE_ORDER + 1);
  }
  time.eveningObjects.push_back(evening);
}

// The train to the levels passes behind the houses now and then.
void BuildTrain(engine::Scene& scene, engine::Transform* root) {
  GameObject* vehicles = scene.CreateObject("Vehicles", root);
  auto* spawner = vehicles->AddComponent<ForegroundController>();
  VehicleDef train;
  train.y = HomeLayout::GROUND_TOP + 0.9f;
  train.scale = 0.45f;
  // Between the hills at -90 and the trees at -70, so the trees hide the train as well as the
  // houses do.
  train.sortingOrder = -80;
  spawner->vehicles.push_back(BuildVehicle(scene, vehicles->transform, train, 0));
}

}  // namespace

// Places are in world units, from the gym at the far left to the shop at the far right. The shop
// has no test of its own: an unknown name also gets 8.6 and would stand on top of it.
float HomeLayout::HouseX(const std::string& houseName) {
  if (houseName == HouseController::GYM) return -12.5f;
  if (houseName == HouseController::MINER) return -6.5f;
  if (houseName == HouseController::HOME) return -1.f;
  if (houseName == HouseController::MAP) return 3.8f;
  return 8.6f;
}

HomeWorld BuildHomeWorld(engine::Scene& scene, TimeManager& time) {
  HomeWorld world;
  // The camera is made outside the root, so moving or hiding the root leaves the view and the sky
  // alone.
  BuildCamera(scene, world, time);
  GameObject* root = scene.CreateObject("HomeWorld");
  world.root = root->transform;
  BuildGround(scene, root->transform, time);
  BuildHouses(scene, root->transform, time);
  BuildTimeProps(scene, root->transform, time);
  BuildTrain(scene, root->transform);
  return world;
}

}  // namespace content
