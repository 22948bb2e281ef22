#pragma once
// The icons of the test scene's heads-up display, drawn from primitives in a unit square.

#include "engine/render/Picture.h"

namespace content {

class HudPictures {
 public:
  static engine::PictureRef Arrow(bool pointsRight);
  static engine::PictureRef Reload();
  static engine::PictureRef Coin();
  static engine::PictureRef Brain();
  static engine::PictureRef Circle(engine::Color color);
};

}  // namespace content
