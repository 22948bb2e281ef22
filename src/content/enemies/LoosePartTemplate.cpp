/*
 * Builds the loose pieces: a sprite, a rigid body and a collider around the part's joint, plus a
 * controller that gets its values from the kind. ShapeOf decides which parts exist and how they
 * look; HasLoosePart and both builders ask it, so pools and pieces agree. LooseBody assembles the
 * common object, and the builder then adds the controller and hands it the body.
 */
#include "content/enemies/LoosePartTemplate.h"

#include "content/enemies/ZombieKindDef.h"
#include "content/enemies/ZombiePictures.h"
#include "content/enemies/ZombieRig.h"
#include "enemies/BodyPartController.h"
#include "enemies/DummyBodyPartController.h"
#include "enemies/DummyHeadController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector2;

// What a part looks like and the box it lands on, around its joint.
struct PartShape {
  engine::PictureRef picture;
  int order = 0;
  Vector2 size{};  // of the box; a circle of radius size.x when round
  Vector2 offset{};
  bool round = false;
};

// Gives an empty shape for an unknown name, or for a wing or weapon the look lacks; callers take
// the null picture to mean there is no such part. The offset moves the box from the joint to the
// middle of the part: an arm of length 0.6 hangs down and is centred at y -0.3, while the torso
// rises from its joint.
PartShape ShapeOf(const ZombieKindDef& kind, const std::string& name) {
  const ZombieLook& look = kind.look;
  const ZombieArt& art = ZombiePictures::ArtFor(look);
  const int base = look.sortingOrder;
  const float lw = look.lineWidth * 1.5f;
  if (name == "head") return {art.head, base + ZombieRig::HEAD_ORDER, {look.HeadRadius(), 0.f}, {}, true};
  if (name == "body") {
    const float t = look.TorsoLength();
    return {art.torso, base + ZombieRig::TORSO_ORDER, {look.TorsoWidth(), t}, {0.f, t * 0.5f}};
  }
  const float a = look.ArmLength();
  if (name == "LeftArm") return {art.farArm, base + ZombieRig::FAR_ARM_ORDER, {lw, a}, {0.f, -a * 0.5f}};
  if (name == "RightArm") return {art.nearArm, base + ZombieRig::NEAR_ARM_ORDER, {lw, a}, {0.f, -a * 0.5f}};
  const float l = look.LegLength();
  if (name == "LeftLeg") return {art.farLeg, base + ZombieRig::FAR_LEG_ORDER, {lw, l}, {0.f, -l * 0.5f}};
  if (name == "RightLeg") return {art.nearLeg, base + ZombieRig::NEAR_LEG_ORDER, {lw, l}, {0.f, -l * 0.5f}};
  // With a height of 2, s is 1: a wing's box is 0.5 by 0.6, centred at (-0.35, 0.45) from the
  // joint.
  const float s = look.height * 0.5f;
  if (name == "LeftWing" && art.farWing) {
    return {art.farWing, base + ZombieRig::FAR_WING_ORDER, {s * 0.5f, s * 0.6f}, {-s * 0.35f, s * 0.45f}};
  }
  if (name == "RightWing" && art.nearWing) {
    return {art.nearWing, base + ZombieRig::NEAR_WING_ORDER, {s * 0.5f, s * 0.6f}, {-s * 0.35f, s * 0.45f}};
  }
  const float h = look.height;
  if (name == "Weapon" && art.weapon) {
    return {art.weapon, base + ZombieRig::WEAPON_ORDER, {h * 0.1f, h * 0.34f}, {0.f, -h * 0.14f}};
  }
  return {};
}

GameObject* LooseBody(engine::Scene& scene, std::string name, const PartShape& shape,
                      engine::Rigidbody2D*& body) {
  GameObject* piece = scene.CreateObject(std::move(name));
  piece->layer = ZombieRig::BODY_LAYER;
  piece->AddComponent<engine::SpriteRenderer>(shape.picture, shape.order);
  body = piece->AddComponent<engine::Rigidbody2D>();
  if (shape.round) {
    piece->AddComponent<engine::CircleCollider2D>(shape.size.x)->SetOffset(shape.offset);
  } else {
    piece->AddComponent<engine::BoxCollider2D>(shape.size)->SetOffset(shape.offset);
  }
  return piece;
}

}  // namespace

bool HasLoosePart(const ZombieKindDef& kind, const std::string& partName) {
  return ShapeOf(kind, partName).picture != nullptr;
}

GameObject* BuildDummyHead(engine::Scene& scene, const ZombieKindDef& kind) {
  engine::Rigidbody2D* body = nullptr;
  GameObject* head = LooseBody(scene, kind.DummyHeadTag(), ShapeOf(kind, "head"), body);
  // The table in ZombieKindDef.cpp admits only "knocked" and "pushed", so the other branch means
  // knocked, where the kind sets nothing but how long the head lasts.
  if (kind.headThrow == "pushed") {
    auto* controller = head->AddComponent<DummyBodyPartController>();
    controller->rigidBody = body;
    controller->forceX = kind.headPush.x;
    controller->forceY = kind.headPush.y;
    controller->torque = kind.headTorque;
    controller->aliveDuration = kind.headAliveDuration;
  } else {
    auto* controller = head->AddComponent<DummyHeadController>();
    controller->rigidBody = body;
    controller->aliveDuration = kind.headAliveDuration;
  }
  return head;
}

GameObject* BuildLoosePart(engine::Scene& scene, const ZombieKindDef& kind, const std::string& partName) {
  const PartShape shape = ShapeOf(kind, partName);
  // Tested before LooseBody creates anything, so a missing part leaves no empty object in the
  // scene.
  if (!shape.picture) return nullptr;
  engine::Rigidbody2D* body = nullptr;
  GameObject* piece = LooseBody(scene, kind.name + " " + partName, shape, body);
  auto* controller = piece->AddComponent<BodyPartController>();
  controller->rigidBody = body;
  // partForceX, partForceY and partTorque are ranges, with x as the low end and y as the high one:
  // a partForceY of {3, 6} gives minForceY 3 and maxForceY 6. A head's headPush is a plain vector
  // instead.
  controller->minForceX = kind.partForceX.x;
  controller->maxForceX = kind.partForceX.y;
  controller->minForceY = kind.partForceY.x;
  controller->maxForceY = kind.partForceY.y;
  controller->minTorque = kind.partTorque.x;
  controller->maxTorque = kind.partTorque.y;
  controller->aliveDuration = kind.partAliveDuration;
  return piece;
}

}  // namespace content
