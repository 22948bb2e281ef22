#pragma once
// The pictures of the landmarks that stand behind the field, a few to a level, so that the levels of
// a theme do not all look alike: a barn, a house with lit windows, a water tower, an electricity
// pylon, a pyramid, a hot-air balloon and a big wheel. Each stands on its foot at the origin, is
// height tall and is drawn in world units from the prop's two colours.

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

namespace content {

struct PropDef;

class PropPictures {
 public:
  // The whole prop but the big wheel's turning rim.
  static engine::PictureRef Prop(const PropDef& def);
  // The big wheel's rim, spokes and cabins about its hub at the origin (it turns).
  static engine::PictureRef WheelRim(const PropDef& def);
  // Where the big wheel's hub sits over its foot.
  static float WheelHubHeight(const PropDef& def);
};

}  // namespace content
