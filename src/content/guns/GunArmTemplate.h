#pragma once
// The gun arm: one child per gun named "right hand - " and the gun's name (its first child the gun
// picture, whose first child is the muzzle flash and second the muzzle point), and the aiming mark.
// The arm carries the RightHandController; the scene gives it its references.

#include <map>
#include <string>

#include "content/guns/GunPictures.h"
#include "engine/core/Math.h"
#include "engine/render/Picture.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

class TemplateJson;

struct GunArmDef {
  engine::Color armColor = engine::Color::Bytes(25, 25, 30);
  float armWidth = 0.1f;
  engine::Vector2 elbow{0.28f, 0.08f};  // from the shoulder, which is the arm's pivot
  engine::Vector2 hand{0.52f, 0.3f};    // where the grip is held
  int sortingOrder = 120;               // of the arm; the gun above it, the flash above both
  float recoil = 0.05f;                 // how far a shot kicks the gun back
  float recoilAngle = 9.f;              // and up, in degrees
  float flashLength = 0.26f;
  engine::Color flashColor = engine::Color::Bytes(255, 190, 60);
  float aimRadius = 0.16f;
  engine::Color aimColor = engine::Color::Bytes(230, 40, 40, 220);
  std::map<std::string, GunLook, std::less<>> guns;  // by gun name; a missing one takes the defaults

  // Reads the values present in a JSON object; the rest keep their defaults.
  static GunArmDef FromJson(const TemplateJson& values);
  const GunLook& Look(const std::string& gunName) const;
};

// The gun names the arm holds, in the order of its children.
inline constexpr const char* GUN_ARM_GUNS[] = {"gun1", "gun2", "gun3", "gun4", "gun5", "suv"};

// Builds the arm (active, its guns hidden until the controller shows the one in hand).
engine::GameObject* BuildGunArm(engine::Scene& scene, const GunArmDef& def);
// The icon of a gun on the heads-up display: its picture.
engine::PictureRef GunIcon(const GunArmDef& def, const std::string& gunName);

}  // namespace content
