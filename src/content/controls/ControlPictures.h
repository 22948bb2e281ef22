#pragma once
// The faces of the level's on-screen controls and the tutorial's pictures, drawn from primitives
// in a unit square around the origin (a face is a disc of radius 0.5 with its icon).

#include "engine/render/Picture.h"

namespace content {

class ControlPictures {
 public:
  static engine::PictureRef MoveFace(bool pointsRight);
  static engine::PictureRef ReloadFace();
  // A wide plate with swap arrows in its corner; the gun's icon lies over it.
  static engine::PictureRef SwitchGunFace();
  static engine::PictureRef MineFace();
  static engine::PictureRef GrenadeFace();
  static engine::PictureRef SUVFace();
  static engine::PictureRef TransformFace();
  static engine::PictureRef PowerFace();
  // The cool-down overlay: a dark disc that the fill cuts into a pie.
  static engine::PictureRef CoolDownDisc();
  // A fat arrow pointing down, its tip at the bottom.
  static engine::PictureRef TutorialArrow();
  // The supply pig, side view, facing right.
  static engine::PictureRef Pig();
  // A cross on a red disc.
  static engine::PictureRef CloseFace();
};

}  // namespace content
