#pragma once
// The stickgirl's pictures, drawn from primitives in units of her height (def.height / 2.1): each
// part around the joint it turns about, facing right.

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

namespace content {

struct StickgirlDef;

class StickgirlPictures {
 public:
  // Joints and lengths for a figure 2.1 units tall; scaled by Unit(def).
  static constexpr float HIP_Y = 0.85f;         // above the feet
  static constexpr float NECK_Y = 0.6f;         // above the hip
  static constexpr float SHOULDER_Y = 0.52f;    // above the hip
  static constexpr float HEAD_CENTER_Y = 0.3f;  // above the neck
  static constexpr float HEAD_RADIUS = 0.26f;
  static constexpr float ARM = 0.55f;
  static constexpr float WAND = 0.36f;   // from the hand to the middle of its ring
  static constexpr float ROCKET = 0.5f;  // from the hand to the rocket's tip
  static constexpr float POLE = 0.95f;   // of the flag, beyond the hand
  static constexpr float EYE_Y = 0.33f;  // above the neck
  static constexpr float EYE_NEAR_X = 0.15f;
  static constexpr float EYE_FAR_X = 0.04f;

  static float Unit(const StickgirlDef& def);

  // The dress with the neck above it, from the hip.
  static engine::PictureRef Torso(const StickgirlDef& def);
  // Face, hair with its ponytail and bow, and mouth, from the neck.
  static engine::PictureRef Head(const StickgirlDef& def);
  static engine::PictureRef Eyes(const StickgirlDef& def);
  static engine::PictureRef HeartEyes(const StickgirlDef& def);
  static engine::PictureRef Tears(const StickgirlDef& def);
  // From the shoulder (arm) or hip (leg), hanging down.
  static engine::PictureRef Arm(const StickgirlDef& def);
  static engine::PictureRef Leg(const StickgirlDef& def);
  // Held in the hand, pointing on along the arm (the hand's -y).
  static engine::PictureRef Wand(const StickgirlDef& def);
  static engine::PictureRef Rocket(const StickgirlDef& def);
  static engine::PictureRef FlagPole(const StickgirlDef& def);
  // The cloth, from the top of the pole.
  static engine::PictureRef FlagCloth(const StickgirlDef& def);
  // A scrap of confetti.
  static engine::PictureRef ConfettiPiece(engine::Color color);
};

}  // namespace content
