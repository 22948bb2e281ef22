/*
 * Assembles the boss on the shared zombie rig: the rig supplies the body and its parts, and
 * BuildBoss adds the controller and the animator and fills them from the def.
 */
#include "content/enemies/BossTemplate.h"

#include "content/enemies/ZombieAnimations.h"
#include "content/enemies/ZombiePictures.h"
#include "content/enemies/ZombieRig.h"
#include "enemies/EvilHornController.h"
#include "enemies/ZombieWeaponController.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

namespace content {

engine::GameObject* BuildBoss(engine::Scene& scene, const EvilHornDef& def, engine::Transform* wave,
                              engine::Vector3 position) {
  ZombieRig rig =
      ZombieRig::Build(scene, def.name, wave, position, def.look, ZombiePictures::ArtFor(def.look), false);
  rig.rigidBody->SetMass(def.mass);
  auto* boss = rig.root->AddComponent<EvilHornController>();
  // Takes just the EvilHornStats part of the def; the name, look, mass, weapon damage and
  // animation times are applied here during the build.
  boss->stats = static_cast<const EvilHornStats&>(def);
  boss->canvas = rig.canvas;
  boss->healthBar = rig.healthBar;
  boss->shadow = rig.shadow;
  boss->body = rig.body->transform;
  rig.weaponController->damage = def.weaponDamage;
  rig.root->AddComponent<engine::Animator>(
      ZombieAnimations::Walker(def.strideSeconds, def.attackSeconds, false, false));
  return rig.root;
}

}  // namespace content
