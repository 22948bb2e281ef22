#pragma once
// The pictures of the level's interface: stars, the prize wheel and its arrow, the pause sign, the
// coin and the brain.

#include "engine/render/Picture.h"

namespace content {

class LevelPictures {
 public:
  // A five-pointed star filling [-1, 1]².
  static engine::PictureRef Star(engine::Color color);
  // The prize wheel: four coloured quarters in [-1, 1]², quarter 1 from 0° to 90° and then clockwise.
  static engine::PictureRef PrizeWheel();
  // The outline of one quarter (1..4) of the wheel, in the wheel's units.
  static engine::PictureRef QuarterBorder(int quarter);
  // The arrow above the wheel, pointing down.
  static engine::PictureRef PrizeArrow();
  static engine::PictureRef PauseSign();
  static engine::PictureRef Coin();
  static engine::PictureRef Brain();
};

}  // namespace content
