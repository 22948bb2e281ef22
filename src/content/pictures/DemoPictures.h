#pragma once
// The demo scene's scenery and props, drawn from primitives.

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

namespace content {

class DemoPictures {
 public:
  // Earth with a strip of grass on top, width wide, from its top edge at y 0 down to -depth.
  static engine::PictureRef Ground(float width, float depth);
  // A wooden crate of side `side`, centred.
  static engine::PictureRef Crate(float side);
  static engine::PictureRef Sun();
  // Rolling hills along the horizon, width wide, rising from y 0.
  static engine::PictureRef Hills(float width);
};

}  // namespace content
