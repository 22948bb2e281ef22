#pragma once
// The stickman's pictures, drawn from primitives in the body's local units: the hip at the origin,
// the neck NECK_Y above it, the feet FOOT_Y below it, facing right.

#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

namespace content {

// Colours of one stickman.
struct StickmanColors {
  engine::Color stick = engine::Color::Bytes(25, 25, 30);
  engine::Color face = engine::Color::Bytes(250, 250, 245);
};

class StickmanPictures {
 public:
  static constexpr float NECK_Y = 0.78f;  // top of the torso
  static constexpr float SHOULDER_Y = 0.66f;
  static constexpr float HEAD_CENTER_Y = 0.32f;  // above the neck
  static constexpr float HEAD_RADIUS = 0.3f;
  static constexpr float UPPER_ARM = 0.4f;
  static constexpr float LOWER_ARM = 0.38f;
  static constexpr float UPPER_LEG = 0.55f;
  static constexpr float LOWER_LEG = 0.55f;
  static constexpr float FOOT_Y = -(UPPER_LEG + LOWER_LEG);

  static engine::PictureRef Torso(const StickmanColors& colors, float lineWidth);
  // The face seen from the front (eye and mouth to the right), and the head seen from behind.
  static engine::PictureRef Head(const StickmanColors& colors, float lineWidth);
  static engine::PictureRef BackHead(const StickmanColors& colors, float lineWidth);
  // An arm from the shoulder, slightly bent, with the hand at its end.
  static engine::PictureRef Arm(const StickmanColors& colors, float lineWidth);
  static engine::PictureRef UpperLeg(const StickmanColors& colors, float lineWidth);
  // From the knee, with the foot pointing forward.
  static engine::PictureRef LowerLeg(const StickmanColors& colors, float lineWidth);
  static engine::PictureRef Shadow();

  // The wearables by item name ("helmet1" ... "backpack4"); an empty picture for another name.
  static engine::PictureRef Helmet(std::string_view name);
  static engine::PictureRef BackHelmet(std::string_view name);
  static engine::PictureRef Armor(std::string_view name);
  static engine::PictureRef Backpack(std::string_view name);

  // The timed states' looks.
  static engine::PictureRef Wing();
  static engine::PictureRef Shield();
  static engine::PictureRef AuraProtection();
  static engine::PictureRef ResurrectionLight();
};

}  // namespace content
