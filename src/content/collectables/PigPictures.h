#pragma once
// The supply pig and its egg, drawn from primitives. The pig faces left, its feet at the origin; the
// egg and its halves are drawn around their centre.

#include "engine/render/Picture.h"

namespace content {

struct PigDef;

class PigPictures {
 public:
  // Body, head with snout and ear, and the curly tail; the legs are pictures of their own.
  static engine::PictureRef Body(const PigDef& def);
  // A leg hanging from its hip at the origin down to its hoof at -legLength.
  static engine::PictureRef Leg(const PigDef& def, bool far);
  static engine::PictureRef Egg(const PigDef& def);
  // Half of a shot egg: the dome (upper) or the cup, with a zigzag broken edge at y = 0.
  static engine::PictureRef EggHalf(const PigDef& def, bool upper);

  // Hip height of the legs, as a share of the body's length.
  static constexpr float LEG_SHARE = 0.3f;
  // Where the legs hang from, as shares of the body's length (front is to the left).
  static constexpr float FRONT_LEG_X = -0.28f;
  static constexpr float BACK_LEG_X = 0.26f;
};

}  // namespace content
