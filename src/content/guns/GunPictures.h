#pragma once
// The guns, the gun arm, the muzzle flash and the aiming mark, drawn from primitives. A gun is
// drawn with the grip at the origin and the barrel along +x.

#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

namespace content {

// How a gun looks: its colours and overall size.
struct GunLook {
  float scale = 1.f;
  engine::Color body = engine::Color::Bytes(58, 60, 66);
  engine::Color accent = engine::Color::Bytes(128, 84, 46);  // wood or trim
};

// A gun picture and where its muzzle is, in the picture's units.
struct GunShape {
  engine::PictureRef picture;
  engine::Vector2 muzzle{};
};

class GunPictures {
 public:
  // "gun1" ... "gun5" or "suv"; any other name draws the first pistol.
  static GunShape Gun(std::string_view gunName, const GunLook& look);
  // An arm from the shoulder at the origin through the elbow to the hand.
  static engine::PictureRef Arm(engine::Vector2 elbow, engine::Vector2 hand, float width,
                                engine::Color color);
  // A flash leaving the muzzle at the origin along +x.
  static engine::PictureRef MuzzleFlash(float length, engine::Color color);
  static engine::PictureRef AimMark(float radius, engine::Color color);
};

}  // namespace content
