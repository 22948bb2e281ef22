#include "content/enemies/ZombieTemplate.h"

#include "content/enemies/ZombieAnimations.h"
#include "content/enemies/ZombiePictures.h"
#include "content/enemies/ZombieRig.h"
#include "enemies/ZombieController.h"
#include "enemies/ZombieWeaponController.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

namespace content {

engine::GameObject* BuildZombie(engine::Scene& scene, const ZombieKindDef& kind, engine::Transform* wave,
                                engine::Vector3 position) {
  const ZombieLook& look = kind.look;
  const ZombieArt& art = ZombiePictures::ArtFor(look);
  const bool flier = kind.IsFlier();
  ZombieRig rig = ZombieRig::Build(scene, kind.name, wave, position, look, art, flier);
  rig.rigidBody->SetMass(kind.mass);
  // Fliers hold themselves up, and a parachutist's descent is its own from the start.
  if (flier || kind.isFalling) rig.rigidBody->SetGravityScale(0.f);
  if (kind.isFalling) rig.parachute->SetActive(true);
  // A flier's shadow would hang in the air with it; its corpse shows it on landing.
  if (flier) rig.shadow->SetActive(false);

  auto* zombie = rig.root->AddComponent<ZombieController>();
  zombie->stats = static_cast<const ZombieStats&>(kind);
  zombie->bodyPartPoolerName = kind.BodyPartPoolerName();
  zombie->dummyHead = kind.DummyHeadTag();
  zombie->canvas = rig.canvas;
  zombie->healthBar = rig.healthBar;
  zombie->head = rig.head->transform;
  zombie->shadow = rig.shadow;
  zombie->parachute = rig.parachute;
  zombie->body = rig.body->transform;
  // Parts in the order they fly apart; their loose copies are pooled under the parts' names.
  for (engine::GameObject* part :
       {rig.head, rig.body, rig.farArm, rig.nearArm, rig.farLeg, rig.nearLeg, rig.farWing, rig.nearWing}) {
    if (part) zombie->bodyParts.push_back({part->name, part});
  }
  if (art.weapon) zombie->bodyParts.push_back({rig.weapon->name, rig.weapon});
  rig.weaponController->damage = kind.weaponDamage;

  const engine::AnimatorControllerRef controller =
      flier ? ZombieAnimations::Flier(kind.strideSeconds, kind.attackSeconds)
            : ZombieAnimations::Walker(kind.strideSeconds, kind.attackSeconds, kind.isFalling, true);
  rig.root->AddComponent<engine::Animator>(controller);
  return rig.root;
}

}  // namespace content
