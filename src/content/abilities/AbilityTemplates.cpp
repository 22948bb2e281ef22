/*
 * Builds the grenade, mine, SUV and explosion objects that the pools copy, and the pictures and
 * animation controllers they share. A Make function draws the pictures and builds the controller
 * from a def; the matching Build function takes that art, or makes it when given none, and
 * assembles a root with script, body and collider before hanging the picture parts below it.
 * Explosions get their art from MakeEffectArt instead. The clips find their targets by child name,
 * so a name passed to Part and the path in a curve have to change together.
 */
#include "content/abilities/AbilityTemplates.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "content/abilities/AbilityPictures.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "player/SUVController.h"
#include "player/WheelController.h"
#include "tables/Tags.h"
#include "weapons/ExplosionController.h"
#include "weapons/GrenadeController.h"
#include "weapons/MineController.h"

namespace content {
namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimatorCondition;
using engine::GameObject;
using engine::Vector3;

// Fixed here for the mine and the SUV alike, so a def whose sorting order is not above 5 would no
// longer draw its picture over its own shadow.
constexpr int SHADOW_ORDER = 5;
constexpr int ARROW_ORDER_ABOVE = 200;  // the boarding arrow above everything of the SUV

// The position is local to parent. A null picture gives a bare transform without a renderer, which
// is how the SUV's seat marker is made.
GameObject* Part(engine::Scene& scene, std::string name, engine::Transform* parent, Vector3 position,
                 engine::PictureRef picture, int order) {
  GameObject* part = scene.CreateObject(std::move(name), parent);
  part->transform->SetLocalPosition(position);
  if (picture) part->AddComponent<engine::SpriteRenderer>(std::move(picture), order);
  return part;
}

// Returns its argument so that it can wrap a Part call inside an assignment. Nothing here switches
// the object on again; that is left to whoever holds the pointer.
GameObject* Hidden(GameObject* object) {
  object->SetActive(false);
  return object;
}

// A clip of one looping curve.
std::shared_ptr<AnimationClip> Loop(std::string name, float seconds) {
  auto clip = std::make_shared<AnimationClip>(std::move(name), true);
  // The curves added later end at this same time. All but the mine's blink also end in the pose
  // they began with, so the loop shows no jump.
  clip->SetLength(seconds);
  return clip;
}

// A controller of two states switched by a bool: off plays `off`, on plays `on`.
engine::AnimatorControllerRef TwoStates(const std::string& parameter, const char* offName,
                                        engine::AnimationClipRef off, const char* onName,
                                        engine::AnimationClipRef on) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddBool(parameter);
  controller->AddState(offName, std::move(off));
  controller->AddState(onName, std::move(on));
  // Turning the bool on switches with no transition time, while turning it off takes 0.1.
  controller->AddTransition(offName, onName).When(AnimatorCondition::If(parameter)).Duration(0.f);
  controller->AddTransition(onName, offName).When(AnimatorCondition::IfNot(parameter)).Duration(0.1f);
  return controller;
}

// Returns the body so that the builders can go on to freeze its rotation or hand it to their
// script.
engine::Rigidbody2D* Body(GameObject* root, float mass) {
  auto* body = root->AddComponent<engine::Rigidbody2D>();
  body->SetMass(mass);
  return body;
}

}  // namespace

AbilityArt MakeGrenadeArt(const GrenadeDef& def) {
  AbilityArt art;
  art.picture = AbilityPictures::Grenade(def);
  art.detail = AbilityPictures::GrenadeSpark(def);
  // The fuse flickers while it flies.
  auto clip = Loop("GrenadeFuse", def.sparkPeriod);
  const float t = def.sparkPeriod;
  // With a sparkPeriod of 0.2 the spark shrinks to 0.55 at 0.1 s and is back at full size at 0.2
  // s; the alpha below follows the same beat.
  clip->AddCurve("Spark", AnimatedProperty::SCALE_X, {{0.f, 1.f}, {t * 0.5f, 0.55f}, {t, 1.f}});
  clip->AddCurve("Spark", AnimatedProperty::SCALE_Y, {{0.f, 1.f}, {t * 0.5f, 0.55f}, {t, 1.f}});
  clip->AddCurve("Spark", AnimatedProperty::COLOR_A, {{0.f, 1.f}, {t * 0.5f, 0.6f}, {t, 1.f}});
  auto controller = std::make_shared<engine::AnimatorController>();
  // One state without parameters: the fuse needs no switching, so GrenadeController is given no
  // animator.
  controller->AddState("Burning", clip);
  art.controller = controller;
  return art;
}

AbilityArt MakeMineArt(const MineDef& def) {
  AbilityArt art;
  art.picture = AbilityPictures::Mine(def);
  art.detail = AbilityPictures::MineLight(def);
  art.shadow = AbilityPictures::Shadow(def.size.x * 1.3f);
  // In the air it tumbles; on the ground its light blinks.
  const float turn = def.spinSpeed != 0.f ? 360.f / std::fabs(def.spinSpeed) : 1.f;
  // turn is the time of one revolution: a spinSpeed of -720 gives 360 / 720 = 0.5 s and a curve
  // from 0 to -360. The curve turns the "Art" child and not the root, so the collider stays level
  // while the picture tumbles.
  auto air = Loop("MineTossed", turn);
  air->AddCurve("Art", AnimatedProperty::ROTATION_Z,
                {{0.f, 0.f}, {turn, def.spinSpeed >= 0.f ? 360.f : -360.f}});
  const float b = def.blinkPeriod;
  auto ground = Loop("MineLying", b);
  // With a blinkPeriod of 1 s the light is full until 0.15 s, fades to 0.15 by 0.3 s, stays dim,
  // and snaps back to full when the clip loops. The path has two steps because the light hangs
  // under "Art".
  ground->AddCurve("Art/Light", AnimatedProperty::COLOR_A,
                   {{0.f, 1.f}, {b * 0.15f, 1.f}, {b * 0.3f, 0.15f}, {b, 0.15f}});
  art.controller = TwoStates("isGround", "Tossed", air, "Lying", ground);
  return art;
}

AbilityArt MakeSUVArt(const SUVDef& def) {
  AbilityArt art;
  art.picture = AbilityPictures::SUVHull(def);
  art.detail = AbilityPictures::SUVWheel(def);
  art.gun = AbilityPictures::SUVGun(def);
  art.arrow = AbilityPictures::BoardingArrow(def);
  art.shadow = AbilityPictures::Shadow(def.length * 1.1f, 0.3f);
  // Standing, its arrow bobs over the seat; driving, the hull rocks on its springs.
  auto idle = Loop("SUVIdle", 0.8f);
  // The curve sets the whole local height, not an offset, so it has to repeat the arrowHeight at
  // which BuildSUVTemplate places the arrow. A height of 2 and a bob of 0.2 run 2, 2.2, 2.
  idle->AddCurve("Arrow", AnimatedProperty::POSITION_Y,
                 {{0.f, def.arrowHeight}, {0.4f, def.arrowHeight + def.arrowBob}, {0.8f, def.arrowHeight}});
  auto running = Loop("SUVRunning", 0.3f);
  // The seat, the gun and the boarding trigger belong to "Body" and rock with it; the wheels, the
  // shadow and the solid hull belong to the root and do not.
  running->AddCurve("Body", AnimatedProperty::POSITION_Y,
                    {{0.f, 0.f}, {0.15f, def.height * 0.04f}, {0.3f, 0.f}});
  art.controller = TwoStates("isRunning", "Idle", idle, "Running", running);
  return art;
}

GameObject* BuildGrenadeTemplate(engine::Scene& scene, const GrenadeDef& def, int layer,
                                 const AbilityArt* art) {
  // Art is made only when none is passed. made has to be a named local because use refers to it
  // until the function returns; the other three builders follow the same pattern.
  const AbilityArt made = art ? AbilityArt{} : MakeGrenadeArt(def);
  const AbilityArt& use = art ? *art : made;
  GameObject* root = scene.CreateObject(def.tag);
  // The object's name comes from the def but this tag is fixed, so renaming the grenade in the def
  // does not change what a tag comparison sees.
  root->tag = "Grenade";
  root->layer = layer;
  auto* grenade = root->AddComponent<GrenadeController>();
  // Rotation is left free, unlike on the mine and the SUV, so that a torque can turn the grenade.
  grenade->rigidBody = Body(root, def.mass);
  root->AddComponent<engine::CircleCollider2D>(def.radius);
  grenade->forceX = def.forceX;
  grenade->forceY = def.forceY;
  grenade->torque = def.torque;
  grenade->aliveDuration = def.aliveDuration;
  Part(scene, "Art", root->transform, {}, use.picture, def.sortingOrder);
  // Near the edge of the circle, slightly above its middle: a radius of 0.2 puts the spark at
  // (0.17, 0.05). One order higher keeps it in front of the body.
  Part(scene, "Spark", root->transform, {def.radius * 0.85f, def.radius * 0.25f, 0.f}, use.detail,
       def.sortingOrder + 1);
  root->AddComponent<engine::Animator>(use.controller);
  return root;
}

GameObject* BuildMineTemplate(engine::Scene& scene, const MineDef& def, int layer, const AbilityArt* art) {
  const AbilityArt made = art ? AbilityArt{} : MakeMineArt(def);
  const AbilityArt& use = art ? *art : made;
  GameObject* root = scene.CreateObject(def.tag);
  root->layer = layer;
  auto* mine = root->AddComponent<MineController>();
  mine->rigidBody = Body(root, def.mass);
  mine->rigidBody->SetFreezeRotation(true);  // it lands on its base
  auto* collider = root->AddComponent<engine::BoxCollider2D>(def.size);
  // Lifting the box by half its height puts its lower edge at the root's origin: a height of 0.3
  // spans 0 to 0.3.
  collider->SetOffset({0.f, def.size.y * 0.5f});
  mine->forceY = def.forceY;
  mine->aliveDuration = def.aliveDuration;
  // Raised like the collider, so the tumble turns about the middle of the box and not about its
  // base.
  GameObject* body =
      Part(scene, "Art", root->transform, {0.f, def.size.y * 0.5f, 0.f}, use.picture, def.sortingOrder);
  Part(scene, "Light", body->transform, {0.f, def.size.y * 0.55f, 0.f}, use.detail, def.sortingOrder + 1);
  // Hung from the root rather than from "Art", so it does not tumble with the picture.
  mine->shadow = Hidden(Part(scene, "Shadow", root->transform, {0.f, 0.01f, 0.f}, use.shadow, SHADOW_ORDER));
  mine->animator = root->AddComponent<engine::Animator>(use.controller);
  return root;
}

GameObject* BuildExplosionTemplate(engine::Scene& scene, const ExplosionDef& def, const EffectArt* art) {
  const EffectArt made = art ? EffectArt{} : MakeEffectArt(def.art);
  const EffectArt& use = art ? *art : made;
  GameObject* root = scene.CreateObject(def.art.tag);
  auto* explosion = root->AddComponent<ExplosionController>();
  explosion->equipmentName = def.equipmentName;
  explosion->aliveDuration = def.art.aliveDuration;
  // Dynamic without weight, so that the circle also meets kinematic enemies.
  root->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0.f);
  explosion->circleCollider = root->AddComponent<engine::CircleCollider2D>(def.radius);
  // A trigger reports what it overlaps without pushing it.
  explosion->circleCollider->SetTrigger(true);
  GameObject* picture = Part(scene, "Art", root->transform, {}, use.picture, def.art.sortingOrder);
  // Only the picture is scaled. The circle sits on the root, so artScale does not change the reach
  // of the blast.
  picture->transform->SetLocalScale({def.art.artScale.x, def.art.artScale.y, 1.f});
  // An effect's art may come without a controller, and then the explosion gets no Animator.
  if (use.controller) root->AddComponent<engine::Animator>(use.controller);
  return root;
}

GameObject* BuildSUVTemplate(engine::Scene& scene, const SUVDef& def, int layer, const AbilityArt* art) {
  const AbilityArt made = art ? AbilityArt{} : MakeSUVArt(def);
  const AbilityArt& use = art ? *art : made;
  GameObject* root = scene.CreateObject(def.tag);
  root->layer = layer;
  auto* suv = root->AddComponent<SUVController>();
  engine::Rigidbody2D* rigidBody = Body(root, def.mass);
  rigidBody->SetFreezeRotation(true);
  // The solid hull reaches from the ground to three quarters of the body's height above the wheel
  // radius: 0.4 and 1.2 give 1.3. The gun is mounted at that same height.
  const engine::Vector2 hull{def.length, def.wheelRadius + def.height * 0.75f};
  root->AddComponent<engine::BoxCollider2D>(hull)->SetOffset({0.f, hull.y * 0.5f});
  suv->speed = def.speed;

  suv->shadow = Hidden(Part(scene, "Shadow", root->transform, {0.f, 0.01f, 0.f}, use.shadow, SHADOW_ORDER));
  GameObject* body = Part(scene, "Body", root->transform, {}, use.picture, def.bodyOrder);
  // The tag is on this child and its trigger, not on the root with the solid hull, so a tag check
  // tells the two colliders apart.
  body->tag = Tags::SUV;
  auto* trigger = body->AddComponent<engine::BoxCollider2D>(def.triggerSize);
  trigger->SetTrigger(true);
  // Centred on the seat along x, with its lower edge at the ground line.
  trigger->SetOffset({def.seat.x, def.triggerSize.y * 0.5f});
  suv->body = body->transform;
  suv->controlPos =
      Part(scene, "Seat", body->transform, {def.seat.x, def.seat.y, 0.f}, nullptr, 0)->transform;
  suv->gun = Part(scene, "Gun", body->transform,
                  {def.seat.x + def.height * 0.2f, def.wheelRadius + def.height * 0.75f, 0.f}, use.gun,
                  def.sortingOrder + 1);
  // A wheelBase of 2 puts the wheels at -1 and 1. Their centres are one radius up, so they touch
  // the ground, and the sign of x decides which field of the SUV receives the wheel.
  const float axle = def.wheelBase * 0.5f;
  for (const auto& [name, x] : {std::pair{"LeftWheel", -axle}, std::pair{"RightWheel", axle}}) {
    GameObject* wheel =
        Part(scene, name, root->transform, {x, def.wheelRadius, 0.f}, use.detail, def.sortingOrder);
    auto* spin = wheel->AddComponent<WheelController>();
    spin->spinSpeed = def.wheelSpinSpeed;
    // The wheels stand still until their component is enabled through the SUV's leftWheel and
    // rightWheel.
    spin->SetEnabled(false);
    (x < 0.f ? suv->leftWheel : suv->rightWheel) = spin;
  }
  // A child of the root, so the rocking hull does not move it. A sortingOrder of 40 draws it at
  // 240.
  suv->arrow = Hidden(Part(scene, "Arrow", root->transform, {def.seat.x, def.arrowHeight, 0.f}, use.arrow,
                           def.sortingOrder + ARROW_ORDER_ABOVE));
  suv->animator = root->AddComponent<engine::Animator>(use.controller);
  return root;
}

}  // namespace content
