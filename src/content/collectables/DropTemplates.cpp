/*
 * Assembles the object tree of one drop and the art that its copies can share. MakeDropArt
 * produces the pictures and the animation from the def; BuildDropTemplate hangs them on the
 * children, adds the bodies and then chooses the behaviour by the def's object tag. The animation
 * finds the picture by its child's name, and the controllers receive pointers to the shadow and,
 * for coins and the brain, to the body.
 */
#include "content/collectables/DropTemplates.h"

#include <algorithm>
#include <memory>

#include "collectables/BrainController.h"
#include "collectables/CoinController.h"
#include "collectables/CollectableController.h"
#include "content/collectables/DropDefs.h"
#include "content/collectables/DropPictures.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace content {
namespace {

// Serves both as the child's name and as the path in the clips; the two must stay equal for the
// animation to reach the picture.
constexpr const char* ART = "Art";
constexpr float SHADOW_FLATTENING = 0.25f;
constexpr float SHADOW_WIDTH = 1.3f;  // times the landing circle's diameter
constexpr float BOB_HEIGHT = 0.05f;   // of a supply item's bob
// Above zero, so a sliver of the coin still shows at half a turn.
constexpr float EDGE_ON = 0.15f;      // a spinning coin's narrowest width

// A period of zero or less yields nullptr, and BuildDropTemplate then adds no Animator. The clips
// start and end on equal keys, so a repeat shows no jump.
engine::AnimatorControllerRef MakeArtAnimation(const DropDef& def) {
  if (def.spinPeriod <= 0.f) return nullptr;
  const float t = def.spinPeriod;
  auto clip = std::make_shared<engine::AnimationClip>(def.tag, true);
  clip->SetLength(t);
  if (def.look == "coin" || def.look == "bossGold") {
    // Turning about its upright axis: the face narrows to its edge and widens again.
    clip->AddScale(ART, {{0.f, {1.f, 1.f}}, {t * 0.5f, {EDGE_ON, 1.f}}, {t, {1.f, 1.f}}});
  } else if (def.look == "brain") {
    clip->AddScale(ART, {{0.f, {1.f, 1.f}}, {t * 0.5f, {1.08f, 0.92f}}, {t, {1.f, 1.f}}});
  } else {
    // The clip sets the child's position outright, so it has to start from the same resting height
    // that BuildDropTemplate gives the picture. With size 0.5 and radius 0.14 that is 0.11, and
    // the bob runs from 0.11 to 0.16.
    const float y = std::max(0.f, def.size * 0.5f - def.radius);
    clip->AddPosition(ART, {{0.f, {0.f, y}}, {t * 0.5f, {0.f, y + BOB_HEIGHT}}, {t, {0.f, y}}});
  }
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Idle", clip);
  return controller;
}

}  // namespace

DropArt MakeDropArt(const DropDef& def) {
  // A landing radius of 0.14 gives a shadow 0.14 * 2 * 1.3 = 0.364 wide.
  return {DropPicture(def), DropShadowPicture(def.radius * 2.f * SHADOW_WIDTH), MakeArtAnimation(def)};
}

engine::GameObject* BuildDropTemplate(engine::Scene& scene, const DropDef& def, int dropLayer,
                                      int pickUpLayer, const DropArt* art) {
  // Art is made here only when the caller passes none; made must stay in scope because use may
  // refer to it.
  const DropArt made = art ? DropArt{} : MakeDropArt(def);
  const DropArt& use = art ? *art : made;

  engine::GameObject* drop = scene.CreateObject(def.tag);
  drop->tag = def.objectTag;
  drop->layer = dropLayer;
  auto* body = drop->AddComponent<engine::Rigidbody2D>();
  // The children turn with the body, so a rolling drop would tip its picture and swing the shadow
  // out from under it.
  body->SetFreezeRotation(true);
  drop->AddComponent<engine::CircleCollider2D>(def.radius);

  // An object has a single layer, so the trigger needs a child of its own to be on a different one
  // from the solid body.
  engine::GameObject* pickUp = scene.CreateObject("PickUp", drop->transform);
  pickUp->tag = def.objectTag;
  pickUp->layer = pickUpLayer;
  pickUp->AddComponent<engine::CircleCollider2D>(def.pickUpRadius)->SetTrigger(true);

  engine::GameObject* shadow = scene.CreateObject("Shadow", drop->transform);
  shadow->transform->SetLocalPosition({0.f, -def.radius, 0.f});
  shadow->transform->SetLocalScale({1.f, SHADOW_FLATTENING, 1.f});
  shadow->AddComponent<engine::SpriteRenderer>(use.shadow, def.sortingOrder - 1);
  shadow->SetActive(false);

  engine::GameObject* picture = scene.CreateObject(ART, drop->transform);
  // The picture's bottom rests where the landing circle touches the ground.
  picture->transform->SetLocalPosition({0.f, std::max(0.f, def.size * 0.5f - def.radius), 0.f});
  picture->AddComponent<engine::SpriteRenderer>(use.picture, def.sortingOrder);

  // The object tag decides here, not the look: a pot of gold gets the coin behaviour although its
  // picture bobs like a supply item.
  if (def.IsCoin()) {
    auto* coin = drop->AddComponent<CoinController>();
    coin->rigidBody = body;
    coin->shadow = shadow;
    coin->aliveDuration = def.aliveDuration;
    coin->coinType = def.coinType;
    coin->value = def.value;
    coin->applyForce = def.applyForce;
    coin->isBossGold = def.isBossGold;
  } else if (def.IsBrain()) {
    auto* brain = drop->AddComponent<BrainController>();
    brain->rigidBody = body;
    brain->shadow = shadow;
    brain->aliveDuration = def.aliveDuration;
  } else {
    auto* item = drop->AddComponent<CollectableController>();
    item->shadow = shadow;
    item->aliveDuration = def.aliveDuration;
  }
  if (use.controller) drop->AddComponent<engine::Animator>(use.controller);
  return drop;
}

}  // namespace content
