#pragma once
// The body of a zombie or the boss as scene objects, one per part so that an animator can pose it
// (paths in ZombieAnimations), with its hit colliders and its striking collider:
//
//   <root>                 at the feet
//     shadow
//     Pose                 the whole figure; turns about the feet when it falls over
//       Parachute          (hidden)
//       Hips
//         LeftLeg          the far leg; a flier's near leg holds the talons' "Weapon"
//         RightLeg
//         body             the torso: a trigger tagged "Enemy"
//           LeftWing, RightWing   (fliers)
//           head           a trigger tagged "Enemy", named for head shots
//           LeftArm        the far arm
//           RightArm
//             Weapon       the striking trigger (off until a strike), with its picture if it has one
//     Canvas               world canvas: HealthBarBackground/HealthBar

#include <string>

#include "content/enemies/ZombieLook.h"
#include "engine/core/Math.h"
#include "tables/PhysicsLayers.h"

namespace engine {
class GameObject;
class Image;
class Rigidbody2D;
class Scene;
class Transform;
}  // namespace engine

class ZombieWeaponController;

namespace content {

struct ZombieArt;

struct ZombieRig {
  engine::GameObject* root = nullptr;
  engine::Rigidbody2D* rigidBody = nullptr;  // on the root: dynamic, never turning
  engine::GameObject* shadow = nullptr;
  engine::GameObject* pose = nullptr;
  engine::GameObject* parachute = nullptr;
  engine::GameObject* body = nullptr;
  engine::GameObject* head = nullptr;
  engine::GameObject* legs = nullptr;  // the hit box from the hips down to the feet
  engine::GameObject* farArm = nullptr;
  engine::GameObject* nearArm = nullptr;
  engine::GameObject* farLeg = nullptr;
  engine::GameObject* nearLeg = nullptr;
  engine::GameObject* farWing = nullptr;  // nullptr without wings
  engine::GameObject* nearWing = nullptr;
  engine::GameObject* weapon = nullptr;  // the striking collider's object
  ZombieWeaponController* weaponController = nullptr;
  engine::Transform* canvas = nullptr;
  engine::Image* healthBar = nullptr;

  // Physics layer of the enemies' bodies and their loose parts: they stand on the ground but pass
  // through one another and through the stickman (when he has a layer of his own).
  static constexpr int BODY_LAYER = PhysicsLayers::ZOMBIES;
  // The legs' hit box is at least this share of the legs' length wide (their stride).
  static constexpr float LEGS_WIDTH_SHARE = 0.4f;
  // Physics layer of their hit boxes, heads and strikes (triggers on the same bodies): they meet
  // the stickman, his shots and his abilities, but neither one another nor the enemies' bodies, so
  // a crowd makes no contacts among itself.
  static constexpr int HIT_LAYER = PhysicsLayers::ZOMBIE_HITS;
  static void SetUpLayers(engine::Scene& scene);

  // Height of the health bar over the feet.
  static float CanvasHeight(const ZombieLook& look);
  static constexpr float CANVAS_SCALE = 0.01f;  // world units per canvas unit
  static constexpr engine::Vector2 CANVAS_SIZE{80.f, 12.f};

  // Drawing orders of the parts above the look's base order.
  static constexpr int PARACHUTE_ORDER = -1;
  static constexpr int FAR_WING_ORDER = 0;
  static constexpr int NEAR_WING_ORDER = 1;
  static constexpr int FAR_ARM_ORDER = 2;
  static constexpr int FAR_LEG_ORDER = 3;
  static constexpr int NEAR_LEG_ORDER = 4;
  static constexpr int TORSO_ORDER = 5;
  static constexpr int HEAD_ORDER = 6;
  static constexpr int WEAPON_ORDER = 7;
  static constexpr int NEAR_ARM_ORDER = 8;
  static constexpr int CANVAS_ORDER = 10;
  static constexpr int SHADOW_ORDER = -55;  // on the ground under every zombie of a wave

  // Builds the figure named name under parent (none: the scene's root) with its feet at position
  // (world). The striking collider sits in the near hand, or on the near foot with footWeapon.
  static ZombieRig Build(engine::Scene& scene, std::string name, engine::Transform* parent,
                         engine::Vector3 position, const ZombieLook& look, const ZombieArt& art,
                         bool footWeapon);
};

}  // namespace content
