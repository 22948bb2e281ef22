/*
 * Turns a GunArmDef into the gun arm's tree of scene objects, and reads that def from JSON on top
 * of its defaults. BuildGunArm makes one hand per name in GUN_ARM_GUNS; the hands share the arm
 * picture, the flash picture and the animator controller, while the gun's picture and muzzle
 * differ by gun. The controller moves the gun child by name, so the flash and muzzle point under
 * it kick along with it.
 */
#include "content/guns/GunArmTemplate.h"

#include <memory>

#include "content/templates/TemplateJson.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "player/RightHandController.h"

namespace content {
namespace {

constexpr const char* GUN_CHILD = "Gun";

// Idle holds the gun at the hand; a shot kicks it back and up and lets it settle.
engine::AnimatorControllerRef HandController(const GunArmDef& def) {
  auto kick = std::make_shared<engine::AnimationClip>("Shoot", false);
  const engine::Vector2 rest = def.hand;
  const engine::Vector2 back{rest.x - def.recoil, rest.y};
  // With the default hand and recoil the gun's x goes 0.52, 0.47, 0.52 while its angle goes 0, 9,
  // 0. Starting and ending at rest avoids a jump to or from Idle.
  kick->AddPosition(GUN_CHILD, {{0.f, rest}, {0.03f, back}, {0.12f, rest}});
  kick->AddRotation(GUN_CHILD, {{0.f, 0.f}, {0.03f, def.recoilAngle}, {0.12f, 0.f}});
  auto idle = std::make_shared<engine::AnimationClip>("Idle", true);
  // Idle keys the same two properties as Shoot, so the gun returns to rest even when a kick is cut
  // short.
  idle->AddPosition(GUN_CHILD, {{0.f, rest}});
  idle->AddRotation(GUN_CHILD, {{0.f, 0.f}});

  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddBool("isShooting");
  controller->AddState("Idle", idle);
  controller->AddState("Shoot", kick);
  controller->AddTransition("Idle", "Shoot").When(engine::AnimatorCondition::If("isShooting")).Duration(0.f);
  // The kick is left when isShooting is cleared, not when the clip runs out.
  controller->AddTransition("Shoot", "Idle")
      .When(engine::AnimatorCondition::IfNot("isShooting"))
      .Duration(0.05f);
  return controller;
}

engine::GameObject* Sprite(engine::Scene& scene, const char* name, engine::Transform* parent,
                           engine::Vector2 at, engine::PictureRef picture, int order) {
  engine::GameObject* object = scene.CreateObject(name, parent);
  object->transform->SetLocalPosition(at);
  object->AddComponent<engine::SpriteRenderer>(std::move(picture), order);
  return object;
}

}  // namespace

GunArmDef GunArmDef::FromJson(const TemplateJson& v) {
  GunArmDef d;
  d.armColor = v.Color("armColor", d.armColor);
  d.armWidth = v.Float("armWidth", d.armWidth);
  d.elbow = v.Vec2("elbow", d.elbow);
  d.hand = v.Vec2("hand", d.hand);
  d.sortingOrder = v.Int("sortingOrder", d.sortingOrder);
  d.recoil = v.Float("recoil", d.recoil);
  d.recoilAngle = v.Float("recoilAngle", d.recoilAngle);
  d.flashLength = v.Float("flashLength", d.flashLength);
  d.flashColor = v.Color("flashColor", d.flashColor);
  d.aimRadius = v.Float("aimRadius", d.aimRadius);
  d.aimColor = v.Color("aimColor", d.aimColor);
  const TemplateJson guns = v.Object("guns");
  for (const char* name : GUN_ARM_GUNS) {
    // Walking the fixed list means that an entry under another name is ignored. A gun left out
    // gets no map entry, and Look answers for it.
    if (!guns.Has(name)) continue;
    const TemplateJson g = guns.Object(name);
    GunLook look;
    look.scale = g.Float("scale", look.scale);
    look.body = g.Color("body", look.body);
    look.accent = g.Color("accent", look.accent);
    d.guns[name] = look;
  }
  return d;
}

const GunLook& GunArmDef::Look(const std::string& gunName) const {
  // Static because a reference to it is returned; the other branch's reference lives only as long
  // as the def's map entry.
  static const GunLook DEFAULT_LOOK;
  const auto found = guns.find(gunName);
  return found == guns.end() ? DEFAULT_LOOK : found->second;
}

engine::PictureRef GunIcon(const GunArmDef& def, const std::string& gunName) {
  return GunPictures::Gun(gunName, def.Look(gunName)).picture;
}

engine::GameObject* BuildGunArm(engine::Scene& scene, const GunArmDef& def) {
  engine::GameObject* arm = scene.CreateObject("Right Hand");
  const engine::AnimatorControllerRef controller = HandController(def);
  const engine::PictureRef armPicture = GunPictures::Arm(def.elbow, def.hand, def.armWidth, def.armColor);
  const engine::PictureRef flash = GunPictures::MuzzleFlash(def.flashLength, def.flashColor);
  for (const char* gunName : GUN_ARM_GUNS) {
    const std::string handName = std::string(RightHandController::HAND_PREFIX) + gunName;
    engine::GameObject* hand = scene.CreateObject(handName, arm->transform);
    hand->AddComponent<engine::SpriteRenderer>(armPicture, def.sortingOrder);
    const GunShape shape = GunPictures::Gun(gunName, def.Look(gunName));
    // The grip is the gun picture's origin, so def.hand puts it where the arm picture ends.
    engine::GameObject* gun =
        Sprite(scene, GUN_CHILD, hand->transform, def.hand, shape.picture, def.sortingOrder + 1);
    // Created before BulletPos: the header promises the flash as the gun's first child and the
    // muzzle point as its second.
    engine::GameObject* muzzleFlash =
        Sprite(scene, "MuzzleFlash", gun->transform, shape.muzzle, flash, def.sortingOrder + 2);
    muzzleFlash->SetActive(false);
    engine::GameObject* muzzle = scene.CreateObject("BulletPos", gun->transform);
    muzzle->transform->SetLocalPosition(shape.muzzle);
    hand->AddComponent<engine::Animator>(controller);
    hand->SetActive(false);
  }
  // Orders stack up from the arm: by default 120, the gun 121, the flash 122 and the mark 123.
  engine::GameObject* aim = Sprite(scene, RightHandController::AIM_NAME, arm->transform, {1.5f, 0.37f},
                                   GunPictures::AimMark(def.aimRadius, def.aimColor), def.sortingOrder + 3);
  aim->SetActive(false);
  RightHandController* controllerBehaviour = arm->AddComponent<RightHandController>();
  controllerBehaviour->aim = aim;
  return arm;
}

}  // namespace content
