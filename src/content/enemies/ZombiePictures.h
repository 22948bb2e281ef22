#pragma once
// The pictures of a zombie's parts, drawn from sticks, circles and polygons facing right, each around
// the joint its part turns on: the head around its centre, the torso up from the hip, arms and legs
// down from the shoulder and the hip, a weapon down from the hand, a wing up and back from the
// shoulders. The loose copies of an exploded or beheaded zombie use the same pictures.

#include "content/enemies/ZombieLook.h"
#include "engine/render/Picture.h"

namespace content {

struct ZombieArt {
  engine::PictureRef head;
  engine::PictureRef torso;
  engine::PictureRef farArm;  // a shade darker: it is behind the body
  engine::PictureRef nearArm;
  engine::PictureRef farLeg;
  engine::PictureRef nearLeg;
  engine::PictureRef weapon;   // nullptr for bare claws and talons
  engine::PictureRef farWing;  // nullptr without wings
  engine::PictureRef nearWing;
  engine::PictureRef parachute;  // canopy and strings over the figure, from its feet
  engine::PictureRef shadow;
};

class ZombiePictures {
 public:
  // The pictures of a look, made once and shared by every figure of that look.
  static const ZombieArt& ArtFor(const ZombieLook& look);
  // Made anew.
  static ZombieArt Make(const ZombieLook& look);

  // The health bar over the head.
  static constexpr engine::Color BAR_BACK = engine::Color::Bytes(20, 20, 20, 200);
  static constexpr engine::Color BAR_FILL = engine::Color::Bytes(210, 40, 40);
};

}  // namespace content
