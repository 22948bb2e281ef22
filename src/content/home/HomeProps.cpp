/*
 * Puts the living things of the home screen under one "Props" object, out of sprites, animators,
 * colliders and their controllers. The miner has to be built before the coin, which takes its
 * starting place from the spout inside his machine. Animation clips reach the limbs by child path,
 * so the names given to the sprites and the paths in the clips must change together. Props goes to
 * the time manager as one common object, while the gun numbers hang beside it under the root.
 */
#include "content/home/HomeProps.h"

#include <memory>
#include <string>

#include "content/collectables/CompanionDefs.h"
#include "content/collectables/PigPictures.h"
#include "content/collectables/StickgirlPictures.h"
#include "content/home/HomePictures.h"
#include "content/home/HomeWorld.h"
#include "content/scenery/SceneSprite.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "home/MachineCoinController.h"
#include "home/MinerController.h"
#include "home/PigHomeController.h"
#include "scenery/BallController.h"
#include "scenery/GunController.h"
#include "scenery/StickgirlHomeController.h"
#include "services/TimeManager.h"
#include "tables/GunConstant.h"
#include "tables/Tags.h"

namespace content {
namespace {

using engine::AnimationClip;
using engine::AnimatorCondition;
using engine::AnimatorController;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr float GROUND = HomeLayout::GROUND_TOP;
// The middle of the sorting orders used here: the coin's shadow lies lowest at 9, the miner's body
// is at 10, the pig's body at 15 and the ball on top at 30.
constexpr int PROP_ORDER = 10;
constexpr float MINER_X = -6.1f;  // his coin lands between him and the pig
constexpr float COIN_RADIUS = 0.15f;
constexpr float BALL_RADIUS = 0.3f;

// Idle → Dig (two swings of the pick) → UpperPipe (the machine's pipe shakes the coin out) → Idle.
engine::AnimatorControllerRef MinerAnimation() {
  // Holds the pick at 20 degrees, where a dig starts and ends, and the pipe at its plain size, so
  // that changing states with no blend shows no jump.
  auto idle = std::make_shared<AnimationClip>("MinerIdle", true);
  idle->AddRotation("Pick", {{0.f, 20.f}, {1.f, 20.f}});
  idle->AddScale("Machine/UpperPipe", {{0.f, {1.f, 1.f}}});
  auto dig = std::make_shared<AnimationClip>("MinerDig", false);
  dig->AddRotation("Pick", {{0.f, 20.f}, {0.35f, -70.f}, {0.7f, 20.f}, {1.05f, -70.f}, {1.4f, 20.f}});
  auto pipe = std::make_shared<AnimationClip>("MinerUpperPipe", false);
  pipe->AddScale("Machine/UpperPipe",
                 {{0.f, {1.f, 1.f}}, {0.2f, {1.2f, 0.85f}}, {0.4f, {0.9f, 1.15f}}, {0.6f, {1.f, 1.f}}});
  auto c = std::make_shared<AnimatorController>();
  c->AddBool(MinerController::IS_WORKING);
  c->AddState("Idle", idle);
  c->AddState("Dig", dig);
  c->AddState(MinerController::UPPER_PIPE, pipe);
  c->AddTransition("Idle", "Dig").When(AnimatorCondition::If(MinerController::IS_WORKING)).Duration(0.f);
  // Has no condition, so a dig once begun runs through both swings, 1.4 seconds, and on to the
  // pipe even if the working flag drops meanwhile.
  c->AddTransition("Dig", MinerController::UPPER_PIPE).ExitTime(1.f).Duration(0.f);
  // Waits in the pipe state until the flag is cleared. Its clip doesn't loop and ends at scale 1,
  // so the pipe rests there, and one setting of the flag gives one dig. A flag left on would hold
  // the miner here.
  c->AddTransition(MinerController::UPPER_PIPE, "Idle")
      .When(AnimatorCondition::IfNot(MinerController::IS_WORKING))
      .Duration(0.f);
  return c;
}

engine::AnimatorControllerRef TelescopeAnimation() {
  auto look = std::make_shared<AnimationClip>("TelescopeLook", true);
  // The empty path turns the animated object itself. The first and last keys are both -8 degrees,
  // so the six-second loop closes without a jerk.
  look->AddRotation("", {{0.f, -8.f}, {3.f, 10.f}, {6.f, -8.f}});
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Look", look);
  return c;
}

// Legs swing while "isRunning"; paths are the leg objects'.
engine::AnimatorControllerRef RunController(float period, const char* a, const char* b, const char* c2,
                                            const char* d, float stride) {
  // Standing brings each limb given back to 0 degrees, so none stays caught in mid-stride. The
  // third and fourth paths may be null for a body with two limbs; the first two are used unchecked
  // below.
  auto stand = std::make_shared<AnimationClip>("Stand", true);
  for (const char* leg : {a, b, c2, d}) {
    if (leg) stand->AddRotation(leg, {{0.f, 0.f}});
  }
  auto run = std::make_shared<AnimationClip>("Run", true);
  run->SetLength(period);
  // The swing opens and closes on the same angle so that it loops smoothly. For the girl, with a
  // period of 0.5 and a stride of 24, it goes 24 at 0, -24 at 0.25 and 24 again at 0.5.
  const std::vector<engine::TimedValue<float>> forward = {
      {0.f, stride}, {period * 0.5f, -stride}, {period, stride}};
  const std::vector<engine::TimedValue<float>> backward = {
      {0.f, -stride}, {period * 0.5f, stride}, {period, -stride}};
  // The first and fourth limbs swing together, against the second and third. For the pig that
  // pairs the near front leg with the far back one, a trot; for the girl each arm moves against
  // the leg of its own side.
  run->AddRotation(a, forward);
  run->AddRotation(b, backward);
  if (c2) run->AddRotation(c2, backward);
  if (d) run->AddRotation(d, forward);
  auto c = std::make_shared<AnimatorController>();
  // The girl's animator is built here too, so she shares the pig's parameter name, and changing it
  // changes both graphs.
  c->AddBool(PigHomeController::IS_RUNNING);
  c->AddState("Stand", stand);
  c->AddState("Run", run);
  c->AddTransition("Stand", "Run").When(AnimatorCondition::If(PigHomeController::IS_RUNNING)).Duration(0.05f);
  c->AddTransition("Run", "Stand")
      .When(AnimatorCondition::IfNot(PigHomeController::IS_RUNNING))
      .Duration(0.05f);
  return c;
}

GameObject* BuildMiner(engine::Scene& scene, engine::Transform* root) {
  GameObject* miner = scene.CreateObject("Miner", root);
  miner->transform->SetLocalPosition({MINER_X, GROUND, 0.f});
  Sprite(scene, "Body", miner->transform, {}, HomePictures::MinerBody(), PROP_ORDER);
  Sprite(scene, "Pick", miner->transform, {0.15f, 0.95f, 0.f}, HomePictures::MinerPick(), PROP_ORDER + 1);
  GameObject* machine =
      Sprite(scene, "Machine", miner->transform, {1.f, 0.f, 0.f}, HomePictures::Machine(), PROP_ORDER);
  GameObject* pipe = scene.CreateObject("UpperPipe", machine->transform);
  pipe->transform->SetLocalPosition({0.65f, 1.3f, 0.f});
  // The spout ends up at x -6.1 + 1 + 0.65 + 0.15 = -4.3 and 1.3 above the ground. As a child of
  // the pipe it moves a little with the shake.
  scene.CreateObject("SpawnPos", pipe->transform)->transform->SetLocalPosition({0.15f, 0.f, 0.f});
  GameObject* scope =
      Sprite(scene, "Telescope", miner->transform, {-0.9f, 0.5f, 0.f}, HomePictures::Telescope(), PROP_ORDER);
  // An animator of its own lets the telescope go on sweeping whatever state the miner is in.
  scope->AddComponent<engine::Animator>(TelescopeAnimation());
  miner->AddComponent<engine::Animator>(MinerAnimation());
  auto* controller = miner->AddComponent<MinerController>();
  controller->telescope = scope;
  return miner;
}

GameObject* BuildMachineCoin(engine::Scene& scene, engine::Transform* root, engine::Transform* spawnPos) {
  GameObject* coin = scene.CreateObject("MachineCoin", root);
  coin->tag = MachineCoinController::TAG;
  coin->layer = HomeLayout::PROP_LAYER;
  // A world position is written as a local one, which holds as long as the root and Props stand
  // unmoved at the origin.
  coin->transform->SetLocalPosition(spawnPos->Position());
  auto* body = coin->AddComponent<engine::Rigidbody2D>();
  // The pictures are children of the body: if it could roll, the shadow would swing round from
  // under the coin.
  body->SetFreezeRotation(true);
  coin->AddComponent<engine::CircleCollider2D>(COIN_RADIUS);
  auto* controller = coin->AddComponent<MachineCoinController>();
  controller->spawnPos = spawnPos;
  controller->gold =
      Sprite(scene, "Gold", coin->transform, {}, HomePictures::MachineCoin(COIN_RADIUS), PROP_ORDER + 3);
  controller->shadow = Sprite(scene, "Shadow", coin->transform, {0.f, -COIN_RADIUS, 0.f},
                              HomePictures::Shadow(0.4f), PROP_ORDER - 1);
  // Hides just the two pictures. The coin object stays active with its body and collider, and the
  // controller holds both pictures to show them.
  controller->gold->SetActive(false);
  controller->shadow->SetActive(false);
  return coin;
}

GameObject* BuildHomePig(engine::Scene& scene, engine::Transform* root, engine::Transform* worldCanvas) {
  PigDef def = CompanionsDef::Load().pig;
  // Changes a local copy, before any picture is made, since the legs, the body and the carried
  // coin all take their order from it.
  def.sortingOrder = PROP_ORDER + 5;
  GameObject* pig = scene.CreateObject("PigHome", root);
  pig->layer = HomeLayout::PROP_LAYER;
  pig->transform->SetLocalPosition({PigHomeController::HOME_POS_X, GROUND, 0.f});
  const float scale = 0.8f;
  pig->transform->SetLocalScale({scale, scale, 1.f});
  const char* legs[] = {"LegFrontFar", "LegBackFar", "LegFrontNear", "LegBackNear"};
  const float xs[] = {PigPictures::FRONT_LEG_X + 0.05f, PigPictures::BACK_LEG_X + 0.05f,
                      PigPictures::FRONT_LEG_X, PigPictures::BACK_LEG_X};
  for (int i = 0; i < 4; ++i) {
    const bool far = i < 2;
    // The far legs stand 0.05 of a body length ahead of the near ones and draw at 14, behind the
    // body at 15; the near legs draw at 16, in front of it.
    Sprite(scene, legs[i], pig->transform, {xs[i] * def.length, def.length * PigPictures::LEG_SHARE, 0.f},
           PigPictures::Leg(def, far), def.sortingOrder + (far ? -1 : 1));
  }
  Sprite(scene, "Art", pig->transform, {}, PigPictures::Body(def), def.sortingOrder);
  GameObject* gold = Sprite(scene, "Gold", pig->transform, {0.05f, 0.95f, 0.f},
                            HomePictures::MachineCoin(COIN_RADIUS), def.sortingOrder + 2);
  gold->SetActive(false);
  pig->AddComponent<engine::Rigidbody2D>()->SetType(engine::BodyType::KINEMATIC);
  auto* trigger = pig->AddComponent<engine::BoxCollider2D>(Vector2{def.length * 0.8f, 0.6f});
  // Lifts the 0.6 tall box by half its height, so that it reaches from the feet up instead of
  // sinking halfway into the ground.
  trigger->SetOffset({0.f, 0.3f});
  trigger->SetTrigger(true);
  pig->AddComponent<engine::Animator>(
      RunController(def.runPeriod, "LegFrontNear", "LegFrontFar", "LegBackNear", "LegBackFar", 28.f));
  auto* controller = pig->AddComponent<PigHomeController>();
  controller->worldCanvas = worldCanvas;
  controller->gold = gold;
  controller->speed = 2.2f;
  return pig;
}

GameObject* BuildHomeStickgirl(engine::Scene& scene, engine::Transform* root) {
  StickgirlDef def = CompanionsDef::Load().stickgirl;
  def.sortingOrder = PROP_ORDER + 2;
  const float unit = StickgirlPictures::Unit(def);
  GameObject* girl = scene.CreateObject("StickgirlHome", root);
  girl->transform->SetLocalPosition({10.5f, GROUND, 0.f});
  GameObject* body = scene.CreateObject("Body", girl->transform);
  // Body sits at the hip, so the legs, placed at its origin, turn about the hip, and the arms
  // about the shoulder. The extra parent is why her limb paths start with "Body/".
  body->transform->SetLocalPosition({0.f, StickgirlPictures::HIP_Y * unit, 0.f});
  Sprite(scene, "LegBack", body->transform, {}, StickgirlPictures::Leg(def), def.sortingOrder - 1);
  Sprite(scene, "Torso", body->transform, {}, StickgirlPictures::Torso(def), def.sortingOrder);
  Sprite(scene, "LegFront", body->transform, {}, StickgirlPictures::Leg(def), def.sortingOrder + 1);
  Sprite(scene, "ArmBack", body->transform, {0.f, StickgirlPictures::SHOULDER_Y * unit, 0.f},
         StickgirlPictures::Arm(def), def.sortingOrder - 1);
  GameObject* head = Sprite(scene, "Head", body->transform, {0.f, StickgirlPictures::NECK_Y * unit, 0.f},
                            StickgirlPictures::Head(def), def.sortingOrder + 1);
  Sprite(scene, "Eyes", head->transform, {}, StickgirlPictures::Eyes(def), def.sortingOrder + 2);
  Sprite(scene, "ArmFront", body->transform, {0.f, StickgirlPictures::SHOULDER_Y * unit, 0.f},
         StickgirlPictures::Arm(def), def.sortingOrder + 2);
  girl->AddComponent<engine::Animator>(
      RunController(0.5f, "Body/LegFront", "Body/LegBack", "Body/ArmFront", "Body/ArmBack", 24.f));
  girl->AddComponent<StickgirlHomeController>()->speed = 1.6f;
  return girl;
}

GameObject* BuildBall(engine::Scene& scene, engine::Transform* root) {
  GameObject* ball = scene.CreateObject("Ball", root);
  ball->tag = Tags::BALL;
  ball->layer = HomeLayout::BALL_LAYER;
  ball->transform->SetLocalPosition({BallController::MIDDLE_X, BallController::REST_Y, 0.f});
  auto* body = ball->AddComponent<engine::Rigidbody2D>();
  // Unlike the coin, the ball is free to turn, and this damping makes its spin die away.
  body->SetAngularDamping(0.5f);
  ball->AddComponent<engine::CircleCollider2D>(BALL_RADIUS);
  Sprite(scene, "Art", ball->transform, {}, HomePictures::Ball(BALL_RADIUS), PROP_ORDER + 20);
  ball->AddComponent<BallController>();
  return ball;
}

// The numbers of the five guns, kept on the home scene as data (nothing reads them).
void BuildGunData(engine::Scene& scene, engine::Transform* root) {
  GameObject* guns = scene.CreateObject("Guns", root);
  for (const char* name : {"gun1", "gun2", "gun3", "gun4", "gun5"}) {
    // The name doubles as the key into each of the GunConstant tables, so a new gun needs its
    // entries there as well.
    auto* gun = scene.CreateObject(name, guns->transform)->AddComponent<GunController>();
    gun->gunName = name;
    gun->shootDuration = GunConstant::SHOOT_DURATION[name];
    gun->coolDownDuration = GunConstant::COOLDOWN_DURATION[name];
    gun->reloadDuration = GunConstant::RELOAD_DURATION[name];
    gun->clipCount = GunConstant::CLIP_COUNT[name];
  }
}

}  // namespace

void BuildHomeProps(engine::Scene& scene, engine::Transform* root, engine::Transform* worldCanvas,
                    TimeManager& time) {
  engine::PhysicsWorld& physics = scene.Physics();
  // Props meet layer 0 and one another, nothing else. Layer 0 stays on for the ground, whose body
  // is given no layer of its own; without it the coin would fall through. The houses' layer comes
  // out false here too, which keeps what BuildHouses has set.
  for (int layer = 0; layer < engine::PhysicsWorld::MAX_LAYERS; ++layer) {
    physics.SetLayerCollision(HomeLayout::PROP_LAYER, layer, layer == 0 || layer == HomeLayout::PROP_LAYER);
  }
  GameObject* props = scene.CreateObject("Props", root);
  GameObject* miner = BuildMiner(scene, props->transform);
  // The path spells out the names given in BuildMiner. The result goes on unchecked and is read at
  // once, so a renamed piece would break the coin.
  engine::Transform* spawnPos = miner->transform->Find("Machine/UpperPipe/SpawnPos");
  BuildMachineCoin(scene, props->transform, spawnPos);
  BuildHomePig(scene, props->transform, worldCanvas);
  BuildHomeStickgirl(scene, props->transform);
  BuildBall(scene, props->transform);
  BuildGunData(scene, root);
  // The parent stands for everything under it, so a new prop hung on Props needs no entry of its
  // own.
  time.commonObjects.push_back(props);
}

}  // namespace content
