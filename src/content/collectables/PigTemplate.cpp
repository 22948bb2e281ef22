/*
 * Puts together the supply pig with its legs, carried egg and running animation, and the halves
 * into which the egg breaks. BuildPig creates the tree under one root and wires the controller;
 * AddLeg and AddEgg fill in the children. Clips address children by name, so the names given when
 * building and those in the clips must match. The broken halves are separate templates:
 * MakeBrokenEggArt supplies a picture and a fade that waits for a flag, and BuildBrokenEggTemplate
 * adds the body and behaviour.
 */
#include "content/collectables/PigTemplate.h"

#include <memory>
#include <string>

#include "collectables/BrokenEggController.h"
#include "collectables/EggController.h"
#include "collectables/PigController.h"
#include "content/collectables/CompanionDefs.h"
#include "content/collectables/PigPictures.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorCondition.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace content {
namespace {

using engine::GameObject;

// Names the picture child of the pig and of the egg halves alike; the run and fade clips both use
// it as their path.
constexpr const char* PIG_ART = "Art";
// A leg sweeps twice this, 56 degrees, from one extreme to the other.
constexpr float STRIDE = 28.f;       // degrees a leg swings either way
constexpr float BOB = 0.035f;        // of the body, per stride
constexpr float HALF_OFFSET = 0.4f;  // a half's landing circle from the break, in egg radii

// Legs move in diagonal pairs, the near front one with the far back one, as in a trot. The body
// rises twice in a period, once for each pair's swing. The bob is applied to the picture child
// alone, so the legs and the egg, which hang from the root, keep their height.
engine::AnimatorControllerRef RunAnimation(const PigDef& def) {
  const float t = def.runPeriod;
  auto clip = std::make_shared<engine::AnimationClip>("Run", true);
  clip->SetLength(t);
  const std::vector<engine::TimedValue<float>> forward = {{0.f, STRIDE}, {t * 0.5f, -STRIDE}, {t, STRIDE}};
  const std::vector<engine::TimedValue<float>> backward = {{0.f, -STRIDE}, {t * 0.5f, STRIDE}, {t, -STRIDE}};
  clip->AddRotation("LegFrontNear", forward);
  clip->AddRotation("LegBackFar", forward);
  clip->AddRotation("LegFrontFar", backward);
  clip->AddRotation("LegBackNear", backward);
  clip->AddPosition(PIG_ART, {{0.f, {0.f, 0.f}},
                              {t * 0.25f, {0.f, BOB}},
                              {t * 0.5f, {0.f, 0.f}},
                              {t * 0.75f, {0.f, BOB}},
                              {t, {0.f, 0.f}}});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Run", clip);
  return controller;
}

void AddLeg(engine::Scene& scene, engine::Transform* pig, const char* name, float x, bool far,
            const PigDef& def) {
  GameObject* leg = scene.CreateObject(name, pig);
  // Hips are as high above the root as the leg is long, which puts the hooves at about the root's
  // level. Far legs sort one below the body and near legs one above it.
  leg->transform->SetLocalPosition({x * def.length, def.length * PigPictures::LEG_SHARE, 0.f});
  leg->AddComponent<engine::SpriteRenderer>(PigPictures::Leg(def, far), def.sortingOrder + (far ? -1 : 1));
}

void AddEgg(engine::Scene& scene, engine::Transform* pig, const PigDef& def, PigController& controller) {
  GameObject* egg = scene.CreateObject("Egg", pig);
  egg->tag = EggController::TAG;
  egg->layer = def.eggLayer;
  egg->transform->SetLocalPosition({def.eggOffset.x, def.eggOffset.y, 0.f});
  // Two above the body, so the egg also covers the near legs, which are one above.
  egg->AddComponent<engine::SpriteRenderer>(PigPictures::Egg(def), def.sortingOrder + 2);
  // Carried, not thrown: it moves with the pig, and the shots' bodies find its trigger.
  egg->AddComponent<engine::Rigidbody2D>()->SetType(engine::BodyType::KINEMATIC);
  egg->AddComponent<engine::CircleCollider2D>(def.eggRadius)->SetTrigger(true);
  egg->AddComponent<EggController>();
  // These two children carry a position and nothing else: a tenth of the egg's radius above and
  // below its centre.
  scene.CreateObject("Upper", egg->transform)->transform->SetLocalPosition({0.f, def.eggRadius * 0.1f, 0.f});
  scene.CreateObject("Lower", egg->transform)->transform->SetLocalPosition({0.f, -def.eggRadius * 0.1f, 0.f});
  // The egg starts hidden, so the controller is given a direct pointer to it.
  egg->SetActive(false);
  controller.egg = egg;
}

}  // namespace

PigController* BuildPig(engine::Scene& scene) { return BuildPig(scene, CompanionsDef::Load().pig); }

PigController* BuildPig(engine::Scene& scene, const PigDef& def) {
  GameObject* pig = scene.CreateObject("Pig");
  pig->transform->SetPosition({def.position.x, def.position.y, 0.f});
  // The one factor is used for both axes, which keeps the pig's proportions. Lengths and offsets
  // of the children are scaled by it, while the root's position is not.
  pig->transform->SetLocalScale({PigController::SCALE_X, PigController::SCALE_X, 1.f});
  auto* controller = pig->AddComponent<PigController>();
  controller->speed = def.speed;
  controller->limitPosX = def.limitPosX;
  // Far legs stand 0.05 of the length further right than their near partners, at -0.23 against
  // -0.28 in front, so that both stay visible.
  AddLeg(scene, pig->transform, "LegFrontFar", PigPictures::FRONT_LEG_X + 0.05f, true, def);
  AddLeg(scene, pig->transform, "LegBackFar", PigPictures::BACK_LEG_X + 0.05f, true, def);
  GameObject* art = scene.CreateObject(PIG_ART, pig->transform);
  art->AddComponent<engine::SpriteRenderer>(PigPictures::Body(def), def.sortingOrder);
  AddLeg(scene, pig->transform, "LegFrontNear", PigPictures::FRONT_LEG_X, false, def);
  AddLeg(scene, pig->transform, "LegBackNear", PigPictures::BACK_LEG_X, false, def);
  AddEgg(scene, pig->transform, def, *controller);
  // On the root, because the clip names the legs and the picture as its direct children.
  pig->AddComponent<engine::Animator>(RunAnimation(def));
  return controller;
}

BrokenEggArt MakeBrokenEggArt(const BrokenEggDef& def, const PigDef& pig) {
  BrokenEggArt art;
  art.picture = PigPictures::EggHalf(pig, def.upper);
  auto fade = std::make_shared<engine::AnimationClip>("Fade", false);
  // White leaves the picture's colours as drawn; just the opacity falls, to zero at fadeDuration.
  fade->AddColor(PIG_ART, {{0.f, engine::Color::White()}, {def.fadeDuration, {1.f, 1.f, 1.f, 0.f}}});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddBool(BrokenEggController::IS_FADING);
  // Has no clip of its own: the half simply rests here until the flag is set.
  controller->AddState("Whole");
  controller->AddState("Fade", fade);
  controller->AddTransition("Whole", "Fade")
      .When(engine::AnimatorCondition::If(BrokenEggController::IS_FADING))
      .Duration(0.f);
  // The way back lets the same half be used again: clearing the flag returns it to Whole.
  controller->AddTransition("Fade", "Whole")
      .When(engine::AnimatorCondition::IfNot(BrokenEggController::IS_FADING))
      .Duration(0.f);
  art.controller = controller;
  return art;
}

engine::GameObject* BuildBrokenEggTemplate(engine::Scene& scene, const BrokenEggDef& def, const PigDef& pig,
                                           int dropLayer, const BrokenEggArt* art) {
  const BrokenEggArt made = art ? BrokenEggArt{} : MakeBrokenEggArt(def, pig);
  const BrokenEggArt& use = art ? *art : made;
  GameObject* half = scene.CreateObject(def.tag);
  half->layer = dropLayer;
  auto* body = half->AddComponent<engine::Rigidbody2D>();
  auto* circle = half->AddComponent<engine::CircleCollider2D>(def.radius);
  // The picture's origin lies on the break, so the circle is moved into the shell: with an egg
  // radius of 0.5 it sits 0.2 up for the upper half and 0.2 down for the lower. Rotation is left
  // free here, unlike for the drops, so a half can tumble.
  circle->SetOffset({0.f, (def.upper ? 1.f : -1.f) * pig.eggRadius * HALF_OFFSET});
  GameObject* picture = scene.CreateObject(PIG_ART, half->transform);
  picture->AddComponent<engine::SpriteRenderer>(use.picture, def.sortingOrder);
  auto* animator = half->AddComponent<engine::Animator>(use.controller);
  auto* controller = half->AddComponent<BrokenEggController>();
  controller->rigidBody = body;
  controller->animator = animator;
  controller->forceXDirection = def.forceXDirection;
  controller->aliveDuration = def.aliveDuration;
  return half;
}

}  // namespace content
