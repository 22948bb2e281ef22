#pragma once
// The war machine the stickman turns into: a walking hull with two gun mounts, and its two guns.
// The hull is a child of the stickman (it walks and faces with him); the guns are free objects
// that copy their mounts and aim by the joystick, so they carry no mirror of their own.

#include "engine/core/Math.h"

namespace engine {
class Animator;
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace content {

class TemplateJson;

struct WarMachineDef {
  float feetY = -1.17f;  // where the feet stand, below the stickman's origin
  float hipY = 0.4f;     // the legs hang from here
  float hullWidth = 1.8f;
  float hullTop = 3.3f;
  engine::Vector2 rightMount{0.8f, 2.25f};  // the near gun's mount
  engine::Vector2 leftMount{-0.5f, 2.75f};  // the far gun's mount
  engine::Color hullColor = engine::Color::Bytes(74, 82, 92);
  engine::Color trimColor = engine::Color::Bytes(236, 132, 38);
  engine::Color glassColor = engine::Color::Bytes(120, 210, 245);
  engine::Color gunColor = engine::Color::Bytes(52, 56, 64);
  engine::Color glowColor = engine::Color::Bytes(90, 230, 255);
  float gunLength = 1.05f;
  int sortingOrder = 100;  // of the hull; the far leg and gun behind, the near ones in front

  static WarMachineDef FromJson(const TemplateJson& values);
};

// What the stickman's machine-form fields are set to.
struct WarMachineParts {
  engine::GameObject* machine = nullptr;          // the hull, hidden
  engine::Animator* machineAnimator = nullptr;    // bools "isRunning" and "isDead"
  engine::GameObject* machineRightGun = nullptr;  // hidden; plays the shot sound
  engine::GameObject* machineLeftGun = nullptr;   // hidden
};

// Builds the hull under stickman and the two guns at the scene's root. The guns' joystick is
// given by the scene (MachineGunController::joyStick).
WarMachineParts BuildWarMachine(engine::Scene& scene, engine::Transform* stickman, const WarMachineDef& def);

}  // namespace content
