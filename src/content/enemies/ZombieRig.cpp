/*
 * Assembles a zombie in a scene as a tree of game objects and returns a ZombieRig with pointers to
 * the parts that other code moves or switches. The root carries the rigid body and a small foot
 * collider; the hips carry legs and torso, and the torso carries head, arms and wings, so turning
 * one joint takes along what hangs on it. Solid bodies and trigger boxes are on separate layers,
 * whose rules SetUpLayers sets for the scene's physics. The weapon is attached after the limbs,
 * because it hangs on one of them.
 */
#include "content/enemies/ZombieRig.h"

#include <algorithm>
#include <utility>

#include "content/enemies/ZombieAnimations.h"
#include "content/enemies/ZombiePictures.h"
#include "content/stickman/StickmanDef.h"
#include "content/ui/Widgets.h"
#include "enemies/ZombieWeaponController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tables/Tags.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Transform;
using A = ZombieAnimations;

constexpr const char* ENEMY_TAG = Tags::ENEMY;

// The position and angle are relative to the parent. Without a picture the object gets no renderer
// and serves as a bare joint or holder.
GameObject* Part(engine::Scene& scene, std::string name, Transform* parent, engine::Vector2 at,
                 engine::PictureRef picture, int order, float degrees = 0.f) {
  GameObject* part = scene.CreateObject(std::move(name), parent);
  part->transform->SetLocalPosition({at.x, at.y, 0.f});
  part->transform->SetLocalEulerAngles({0.f, 0.f, degrees});
  if (picture) part->AddComponent<engine::SpriteRenderer>(std::move(picture), order);
  return part;
}

void BuildCanvas(engine::Scene& scene, const ZombieLook& look, ZombieRig& rig) {
  GameObject* canvasObject =
      Part(scene, "Canvas", rig.root->transform, {0.f, ZombieRig::CanvasHeight(look)}, nullptr, 0);
  // The canvas is laid out in its own units, and this scale turns them into world units.
  const float s = ZombieRig::CANVAS_SCALE;
  canvasObject->transform->SetLocalScale({s, s, s});
  auto* canvas = canvasObject->AddComponent<engine::Canvas>(engine::RenderMode::WORLD_SPACE,
                                                            look.sortingOrder + ZombieRig::CANVAS_ORDER);
  const engine::Vector2 size = ZombieRig::CANVAS_SIZE;
  canvas->SetSize(size);
  engine::Image* back = MakeImage(scene, "HealthBarBackground", canvasObject->transform, {0.5f, 0.5f}, {},
                                  size, ZombiePictures::BAR_BACK);
  // The margin is the same on all four sides, taken from the bar's height: a height of 20 would
  // give 3 and leave a fill 14 high.
  const float inset = size.y * 0.15f;
  rig.healthBar = MakeImage(scene, "HealthBar", back->transform, {0.5f, 0.5f}, {},
                            {size.x - 2.f * inset, size.y - 2.f * inset}, ZombiePictures::BAR_FILL);
  // The fill is anchored at the left, so the bar empties from its right end as the health falls.
  rig.healthBar->fillMethod = engine::FillMethod::HORIZONTAL;
  rig.healthBar->fillOrigin = engine::FillOrigin::LEFT;
  rig.canvas = canvasObject->transform;
}

void BuildWeapon(engine::Scene& scene, const ZombieLook& look, const ZombieArt& art, bool footWeapon,
                 ZombieRig& rig) {
  // The weapon hangs on the limb that strikes, so swinging that limb carries the collider along.
  Transform* holder = footWeapon ? rig.nearLeg->transform : rig.nearArm->transform;
  const float reach = footWeapon ? look.LegLength() : look.ArmLength();
  rig.weapon =
      Part(scene, "Weapon", holder, {0.f, -reach}, art.weapon, look.sortingOrder + ZombieRig::WEAPON_ORDER);
  // Bare hands and talons strike with a box round the hand or foot; a held weapon with its length.
  const float h = look.height;
  const bool held = art.weapon != nullptr;
  // A held weapon's box spans from 0.03 heights above the grip to 0.31 below it, about the length
  // of the club. The bare one is a square from 0.055 above the end of the limb to 0.135 below.
  auto* collider = rig.weapon->AddComponent<engine::BoxCollider2D>(
      held ? engine::Vector2{h * 0.12f, h * 0.34f} : engine::Vector2{h * 0.19f, h * 0.19f});
  collider->SetOffset({0.f, held ? -h * 0.14f : -h * 0.04f});
  collider->SetTrigger(true);
  collider->SetEnabled(false);  // the strike switches it on
  rig.weapon->layer = ZombieRig::HIT_LAYER;
  rig.weaponController = rig.weapon->AddComponent<ZombieWeaponController>();
}

}  // namespace

void ZombieRig::SetUpLayers(engine::Scene& scene) {
  engine::PhysicsWorld& physics = scene.Physics();
  // Zombies pass through one another, and their weapons meet neither the hit boxes nor the bodies
  // of other zombies.
  physics.SetLayerCollision(BODY_LAYER, BODY_LAYER, false);
  physics.SetLayerCollision(HIT_LAYER, HIT_LAYER, false);
  physics.SetLayerCollision(HIT_LAYER, BODY_LAYER, false);
  // On his own layer the stickman walks through them; their weapons and hit boxes still meet him.
  const int playerLayer = StickmanDef::Load().layer;
  // Layer 0 is left alone, because switching it off would also part the bodies from whatever else
  // is on that layer.
  if (playerLayer != 0) physics.SetLayerCollision(BODY_LAYER, playerLayer, false);
}

float ZombieRig::CanvasHeight(const ZombieLook& look) {
  // Horns reach 1.15 head radii above the top of the head, so 1.2 clears them. The default look
  // gives 2.1, and 2.322 with horns.
  return look.height + (look.hat == "horns" ? look.HeadRadius() * 1.2f : 0.f) + 0.25f;
}

// The root's origin is at the feet, and heights below are measured from there. footWeapon also
// stands for a flier, and so picks the resting angles of the legs.
ZombieRig ZombieRig::Build(engine::Scene& scene, std::string name, Transform* parent,
                           engine::Vector3 position, const ZombieLook& look, const ZombieArt& art,
                           bool footWeapon) {
  ZombieRig rig;
  const int base = look.sortingOrder;
  rig.root = scene.CreateObject(std::move(name), parent);
  rig.root->layer = BODY_LAYER;
  rig.root->transform->SetPosition(position);
  Transform* root = rig.root->transform;

  rig.rigidBody = rig.root->AddComponent<engine::Rigidbody2D>();
  // Without this, contacts could tip the whole figure over, since the limbs hang on the root.
  rig.rigidBody->SetFreezeRotation(true);
  // Stands on a small foot so that drops and the stickman are hardly pushed by it.
  const float footRadius = look.height * 0.1f;
  // Raised by its own radius, the circle touches the ground exactly at the root's origin.
  root->gameObject->AddComponent<engine::CircleCollider2D>(footRadius)->SetOffset({0.f, footRadius});

  rig.shadow = Part(scene, "shadow", root, {}, art.shadow, base + SHADOW_ORDER);
  // The shadow and the health bar hang on the root instead of this joint, so moving or tilting the
  // pose leaves them in place.
  rig.pose = Part(scene, "Pose", root, {}, nullptr, 0);
  rig.parachute = Part(scene, "Parachute", rig.pose->transform, {}, art.parachute, base + PARACHUTE_ORDER);
  rig.parachute->SetActive(false);
  // One leg length above the feet, so that straight legs end at the ground.
  GameObject* hips = Part(scene, "Hips", rig.pose->transform, {0.f, look.LegLength()}, nullptr, 0);
  const bool flier = footWeapon;
  rig.farLeg = Part(scene, "LeftLeg", hips->transform, {}, art.farLeg, base + FAR_LEG_ORDER,
                    flier ? A::LEFT_LEG_FLYING : A::LEFT_LEG_REST);
  rig.nearLeg = Part(scene, "RightLeg", hips->transform, {}, art.nearLeg, base + NEAR_LEG_ORDER,
                     flier ? A::RIGHT_LEG_FLYING : A::RIGHT_LEG_REST);

  const float t = look.TorsoLength();
  rig.body = Part(scene, "body", hips->transform, {}, art.torso, base + TORSO_ORDER, A::BODY_REST);
  rig.body->tag = ENEMY_TAG;
  rig.body->layer = HIT_LAYER;
  auto* bodyBox = rig.body->AddComponent<engine::BoxCollider2D>(engine::Vector2{look.TorsoWidth(), t});
  // A box is centred on its offset, so half the torso's length makes it run from the hip to the
  // top of the torso.
  bodyBox->SetOffset({0.f, t * 0.5f});
  bodyBox->SetTrigger(true);
  Transform* torso = rig.body->transform;

  const engine::Vector2 shoulder{0.f, look.ShoulderHeight()};
  if (art.farWing) {
    const engine::Vector2 back{-look.TorsoWidth() * 0.3f, t * 0.8f};
    rig.farWing = Part(scene, "LeftWing", torso, back, art.farWing, base + FAR_WING_ORDER, A::LEFT_WING_REST);
    rig.nearWing =
        Part(scene, "RightWing", torso, back, art.nearWing, base + NEAR_WING_ORDER, A::RIGHT_WING_REST);
  }
  // The legs are hit too, down to the feet: a mine lying on the ground or a grenade rolling along it
  // meets a walker there. After the torso, so that the torso stays the body a finder meets first.
  rig.legs = Part(scene, "legs", hips->transform, {}, nullptr, 0);
  rig.legs->tag = ENEMY_TAG;
  rig.legs->layer = HIT_LAYER;
  const float legs = look.LegLength();
  // The box hangs on the hips and not on a leg, so it keeps still while the legs swing. Its width
  // is at least a share of the leg length, which keeps a lean figure from getting too narrow a
  // target.
  auto* legsBox = rig.legs->AddComponent<engine::BoxCollider2D>(
      engine::Vector2{std::max(look.TorsoWidth(), legs * LEGS_WIDTH_SHARE), legs});
  legsBox->SetOffset({0.f, -legs * 0.5f});
  legsBox->SetTrigger(true);

  const float r = look.HeadRadius();
  // The head's origin is its centre, hence the radius on top of torso and neck. The trigger below
  // covers the bare head without its hat.
  rig.head = Part(scene, "head", torso, {0.f, t + look.NeckLength() + r}, art.head, base + HEAD_ORDER);
  rig.head->tag = ENEMY_TAG;
  rig.head->layer = HIT_LAYER;
  rig.head->AddComponent<engine::CircleCollider2D>(r)->SetTrigger(true);
  rig.farArm = Part(scene, "LeftArm", torso, shoulder, art.farArm, base + FAR_ARM_ORDER, A::LEFT_ARM_REST);
  rig.nearArm =
      Part(scene, "RightArm", torso, shoulder, art.nearArm, base + NEAR_ARM_ORDER, A::RIGHT_ARM_REST);
  // Needs the near leg and the near arm, one of which becomes the weapon's parent.
  BuildWeapon(scene, look, art, footWeapon, rig);
  BuildCanvas(scene, look, rig);
  return rig;
}

}  // namespace content
