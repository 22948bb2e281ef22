/*
 * Draws the machine's hull, legs, mounts and cannons as pictures and assembles them into an
 * animated object tree plus two separate guns. BuildWarMachine makes the machine first, because
 * each gun's controller is handed the transform of a mount that hangs from the hull. The clips
 * address their objects by name ("Hull", "LegNear", "LegFar", "Barrel"), so a name in a clip and
 * the name given to its sprite must change together. The machine and both guns come back inactive,
 * and whoever takes the returned parts has to activate them.
 */
#include "content/guns/WarMachineTemplate.h"

#include <cmath>
#include <memory>
#include <utility>

#include "content/guns/GunPictures.h"
#include "content/templates/TemplateJson.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "player/MachineGunController.h"

namespace content {
namespace {

using engine::Color;
using engine::Vector2;

// The hull object sits at the machine's origin, so these points are in the same units as hipY,
// hullTop and the two mount positions. Moving an outline here without the mounts leaves the guns
// off the body.
engine::PictureRef Hull(const WarMachineDef& d) {
  auto p = std::make_shared<engine::Picture>("MachineHull");
  const float w = d.hullWidth * 0.5f;
  // The body reaches 0.15 below the hips so that it overlaps the tops of the legs; with hipY 0.4
  // the bottom is at 0.25.
  const float bottom = d.hipY - 0.15f;
  const float top = d.hullTop;
  p->Polygon({{-w, bottom + 0.2f},
              {-w * 0.8f, bottom},
              {w * 0.8f, bottom},
              {w, bottom + 0.3f},
              {w * 0.9f, top - 0.3f},
              {w * 0.5f, top},
              {-w * 0.75f, top},
              {-w, top - 0.45f}},
             d.hullColor);
  p->Polygon({{-w * 0.9f, bottom + 0.35f},
              {w * 0.95f, bottom + 0.45f},
              {w * 0.95f, bottom + 0.6f},
              {-w * 0.92f, bottom + 0.5f}},
             d.trimColor);
  // The cockpit, where the stickman sits.
  p->Polygon({{w * 0.05f, top - 0.75f},
              {w * 0.82f, top - 0.65f},
              {w * 0.55f, top - 0.12f},
              {w * 0.05f, top - 0.12f}},
             d.glassColor);
  p->Circle({w * 0.35f, top - 0.42f}, 0.12f, Color::Bytes(25, 25, 30));
  p->Line({w * 0.33f, top - 0.54f}, {w * 0.3f, top - 0.72f}, 0.06f, Color::Bytes(25, 25, 30));
  // Rivets start at -0.6w and step by 0.3 while they stay left of 0.2w. With hullWidth 1.8, w is
  // 0.9 and ceil(0.72 / 0.3) gives 3, at x -0.54, -0.24 and 0.06. A width of zero gives none.
  const int rivets = static_cast<int>(std::ceil(w * 0.8f / 0.3f));
  for (int i = 0; i < rivets; ++i) {
    p->Circle({-w * 0.6f + 0.3f * static_cast<float>(i), bottom + 0.95f}, 0.06f, d.trimColor);
  }
  p->Circle({-w * 0.55f, top - 0.35f}, 0.09f, d.glowColor);
  return p;
}

// The hip is the picture's origin, so rotating the leg object swings it from the hip. The length
// follows from hipY and feetY: 0.4 - (-1.17) = 1.57 by default.
engine::PictureRef Leg(const WarMachineDef& d, Color shade) {
  auto p = std::make_shared<engine::Picture>("MachineLeg");
  const float length = d.hipY - d.feetY;
  p->Polyline({{0.f, 0.f}, {0.22f, -length * 0.5f}, {0.f, -length + 0.12f}}, 0.26f, shade);
  p->Circle({0.22f, -length * 0.5f}, 0.17f, d.trimColor);
  p->RoundedRect({0.08f, -length + 0.06f}, {0.6f, 0.14f}, 0.05f, shade);
  return p;
}

engine::PictureRef Mount(const WarMachineDef& d) {
  auto p = std::make_shared<engine::Picture>("MachineMount");
  p->Circle({0.f, 0.f}, 0.2f, d.trimColor);
  p->Circle({0.f, 0.f}, 0.09f, d.hullColor);
  return p;
}

// The barrel points along +x with its pivot at the origin, so the gun turns about its mount. The
// glowing ring at 0.95 of the length sits just behind the muzzle point that BuildCannon puts at
// the full length.
engine::PictureRef Cannon(const WarMachineDef& d) {
  auto p = std::make_shared<engine::Picture>("MachineCannon");
  const float l = d.gunLength;
  p->RoundedRect({l * 0.25f, 0.f}, {l * 0.6f, 0.3f}, 0.08f, d.gunColor);
  p->RoundedRect({l * 0.7f, 0.f}, {l * 0.55f, 0.12f}, 0.04f, d.gunColor);
  p->Line({l * 0.1f, 0.08f}, {l * 0.45f, 0.08f}, 0.05f, d.glowColor);
  p->Ring({l * 0.95f, 0.f}, 0.09f, 0.04f, d.glowColor);
  p->Circle({0.f, 0.f}, 0.12f, d.trimColor);
  return p;
}

// Two bools drive three states. Death can interrupt either of the others, while revival leads
// through Idle, which resets the pose, before Run can start again.
engine::AnimatorControllerRef MachineController(const WarMachineDef& d) {
  auto idle = std::make_shared<engine::AnimationClip>("Idle", true);
  idle->AddPosition("Hull", {{0.f, {0.f, 0.f}}, {0.6f, {0.f, -0.03f}}, {1.2f, {0.f, 0.f}}});
  // The single zero keys bring the legs and hull back upright after Run or Dead, whose clips turn
  // them.
  idle->AddRotation("LegNear", {{0.f, 0.f}});
  idle->AddRotation("LegFar", {{0.f, 0.f}});
  idle->AddRotation("Hull", {{0.f, 0.f}});
  auto run = std::make_shared<engine::AnimationClip>("Run", true);
  // The legs swing in opposite phase over 0.7 seconds. The hull dips at 0.175 and 0.525, halfway
  // through each swing, so the three tracks must keep one common length for the loop to join.
  run->AddRotation("LegNear", {{0.f, 22.f}, {0.35f, -22.f}, {0.7f, 22.f}});
  run->AddRotation("LegFar", {{0.f, -22.f}, {0.35f, 22.f}, {0.7f, -22.f}});
  run->AddPosition("Hull", {{0.f, {0.f, 0.f}},
                            {0.175f, {0.f, -0.08f}},
                            {0.35f, {0.f, 0.f}},
                            {0.525f, {0.f, -0.08f}},
                            {0.7f, {0.f, 0.f}}});
  // This clip doesn't loop, so the machine stays collapsed after half a second. The mounts are
  // children of the hull and sink with it.
  auto dead = std::make_shared<engine::AnimationClip>("Dead", false);
  dead->AddRotation("Hull", {{0.f, 0.f}, {0.5f, -12.f}});
  dead->AddPosition("Hull", {{0.f, {0.f, 0.f}}, {0.5f, {0.f, -0.45f}}});
  dead->AddRotation("LegNear", {{0.f, 0.f}, {0.5f, 40.f}});
  dead->AddRotation("LegFar", {{0.f, 0.f}, {0.5f, -35.f}});
  (void)d;

  auto c = std::make_shared<engine::AnimatorController>();
  c->AddBool("isRunning");
  c->AddBool("isDead");
  c->AddState("Idle", idle);
  c->AddState("Run", run);
  c->AddState("Dead", dead);
  c->AddAnyStateTransition("Dead").When(engine::AnimatorCondition::If("isDead")).Duration(0.1f);
  c->AddTransition("Dead", "Idle").When(engine::AnimatorCondition::IfNot("isDead")).Duration(0.1f);
  c->AddTransition("Idle", "Run").When(engine::AnimatorCondition::If("isRunning")).Duration(0.1f);
  c->AddTransition("Run", "Idle").When(engine::AnimatorCondition::IfNot("isRunning")).Duration(0.1f);
  return c;
}

// A shot kicks the cannon back along its barrel.
engine::AnimatorControllerRef CannonController() {
  // The kick takes 0.03 seconds back and 0.09 forward, once. While isShooting stays true the state
  // isn't left, so another kick through these transitions needs the bool to drop and rise again.
  auto kick = std::make_shared<engine::AnimationClip>("Shoot", false);
  kick->AddPosition("Barrel", {{0.f, {0.f, 0.f}}, {0.03f, {-0.08f, 0.f}}, {0.12f, {0.f, 0.f}}});
  auto idle = std::make_shared<engine::AnimationClip>("Idle", true);
  idle->AddPosition("Barrel", {{0.f, {0.f, 0.f}}});
  auto c = std::make_shared<engine::AnimatorController>();
  c->AddBool("isShooting");
  c->AddState("Idle", idle);
  c->AddState("Shoot", kick);
  c->AddTransition("Idle", "Shoot").When(engine::AnimatorCondition::If("isShooting")).Duration(0.f);
  c->AddTransition("Shoot", "Idle").When(engine::AnimatorCondition::IfNot("isShooting")).Duration(0.03f);
  return c;
}

engine::GameObject* MachineSprite(engine::Scene& scene, std::string name, engine::Transform* parent,
                                  Vector2 at, engine::PictureRef picture, int order) {
  engine::GameObject* object = scene.CreateObject(std::move(name), parent);
  object->transform->SetLocalPosition(at);
  object->AddComponent<engine::SpriteRenderer>(std::move(picture), order);
  return object;
}

// The gun object has no parent, and its animation moves only the child "Barrel", which leaves the
// gun's own transform free for the controller. The flash and the bullet point hang from the barrel
// and so follow its kick.
engine::GameObject* BuildCannon(engine::Scene& scene, const char* name, engine::Transform* mount, int order,
                                const WarMachineDef& d, bool playsSound) {
  engine::GameObject* gun = scene.CreateObject(name);
  engine::GameObject* barrel = MachineSprite(scene, "Barrel", gun->transform, {}, Cannon(d), order);
  engine::GameObject* flash = MachineSprite(scene, "MuzzleFlash", barrel->transform, {d.gunLength, 0.f},
                                            GunPictures::MuzzleFlash(0.45f, d.glowColor), order + 1);
  flash->SetActive(false);
  engine::GameObject* muzzle = scene.CreateObject("BulletPos", barrel->transform);
  muzzle->transform->SetLocalPosition({d.gunLength, 0.f, 0.f});
  gun->AddComponent<engine::Animator>(CannonController());
  auto* controller = gun->AddComponent<MachineGunController>();
  controller->originalGun = mount;
  controller->muzzleFlash = flash;
  controller->bulletPos = muzzle->transform;
  // Only one gun of the pair is built with the sound on.
  controller->isSFXPlayed = playsSound;
  gun->SetActive(false);
  return gun;
}

}  // namespace

// Each missing key keeps the default from the struct, so the data needs to list only what differs.
WarMachineDef WarMachineDef::FromJson(const TemplateJson& v) {
  WarMachineDef d;
  d.feetY = v.Float("feetY", d.feetY);
  d.hipY = v.Float("hipY", d.hipY);
  d.hullWidth = v.Float("hullWidth", d.hullWidth);
  d.hullTop = v.Float("hullTop", d.hullTop);
  d.rightMount = v.Vec2("rightMount", d.rightMount);
  d.leftMount = v.Vec2("leftMount", d.leftMount);
  d.hullColor = v.Color("hullColor", d.hullColor);
  d.trimColor = v.Color("trimColor", d.trimColor);
  d.glassColor = v.Color("glassColor", d.glassColor);
  d.gunColor = v.Color("gunColor", d.gunColor);
  d.glowColor = v.Color("glowColor", d.glowColor);
  d.gunLength = v.Float("gunLength", d.gunLength);
  d.sortingOrder = v.Int("sortingOrder", d.sortingOrder);
  return d;
}

// Sorting runs from back to front around the hull's order. With 100: left gun 97, far leg 98, left
// mount 99, hull 100, near leg 101, right mount 102, right gun 103. Each flash is one above its
// gun.
WarMachineParts BuildWarMachine(engine::Scene& scene, engine::Transform* stickman, const WarMachineDef& d) {
  WarMachineParts parts;
  const int order = d.sortingOrder;
  engine::GameObject* machine = scene.CreateObject("Machine", stickman);
  const Color farShade = Color::Lerp(d.hullColor, Color::Black(), 0.35f);
  // The legs hang from the machine and not from the hull, so the hull's bobbing doesn't lift the
  // feet.
  MachineSprite(scene, "LegFar", machine->transform, {-0.3f, d.hipY}, Leg(d, farShade), order - 2);
  engine::GameObject* hull = MachineSprite(scene, "Hull", machine->transform, {}, Hull(d), order);
  MachineSprite(scene, "LegNear", machine->transform, {0.3f, d.hipY}, Leg(d, d.hullColor), order + 1);
  engine::GameObject* rightMount =
      MachineSprite(scene, "MountRight", hull->transform, d.rightMount, Mount(d), order + 2);
  engine::GameObject* leftMount =
      MachineSprite(scene, "MountLeft", hull->transform, d.leftMount, Mount(d), order - 1);
  parts.machineAnimator = machine->AddComponent<engine::Animator>(MachineController(d));
  machine->SetActive(false);
  parts.machine = machine;
  // Being outside the machine's tree, the guns don't follow its active state and must be shown and
  // hidden on their own.
  parts.machineRightGun = BuildCannon(scene, "Machine Right Gun", rightMount->transform, order + 3, d, true);
  parts.machineLeftGun = BuildCannon(scene, "Machine Left Gun", leftMount->transform, order - 3, d, false);
  return parts;
}

}  // namespace content
