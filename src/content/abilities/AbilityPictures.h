#pragma once
// The pictures of the ability objects, drawn from primitives in world units: the grenade, the mine,
// and the SUV's hull, wheel, mounted gun, boarding arrow and shadow (all facing right).

#include "content/abilities/AbilityDefs.h"
#include "engine/render/Picture.h"

namespace content {

class AbilityPictures {
 public:
  // Around its centre.
  static engine::PictureRef Grenade(const GrenadeDef& def);
  // The fuse's spark, at the top of the grenade.
  static engine::PictureRef GrenadeSpark(const GrenadeDef& def);
  // Around its centre, its base at half its height below.
  static engine::PictureRef Mine(const MineDef& def);
  // The light on top of the mine, around its centre.
  static engine::PictureRef MineLight(const MineDef& def);
  // A flat dark ellipse width across, around its centre.
  static engine::PictureRef Shadow(float width, float alpha = 0.35f);
  // The hull with its wheels' axles at height wheelRadius above the origin, which is on the ground.
  static engine::PictureRef SUVHull(const SUVDef& def);
  // Around the axle; its spokes show the turning.
  static engine::PictureRef SUVWheel(const SUVDef& def);
  // The heavy gun on its post, the post's foot at the origin.
  static engine::PictureRef SUVGun(const SUVDef& def);
  // Pointing down at the seat, its tip at the origin.
  static engine::PictureRef BoardingArrow(const SUVDef& def);
};

}  // namespace content
