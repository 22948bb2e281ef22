#pragma once
// A stick figure made of primitives, one child object per part so an animator can pose it:
//   <name>            at the feet
//     Body            at the hip; the torso rises from it
//       Head          at the neck
//       ArmLeft       at the shoulder; hangs down
//       ArmRight
//     LegLeft         at the hip; hangs down
//     LegRight

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

struct StickFigureDef {
  engine::Color color = engine::Color::Bytes(25, 25, 30);
  float height = 1.8f;     // feet to the top of the head, in world units
  float lineWidth = 0.1f;  // of the limbs and the torso
  int sortingOrder = 10;   // of the torso; limbs on the far side draw just behind it
};

class StickFigure {
 public:
  // Builds the figure in scene with its feet at feet; returns the root object.
  static engine::GameObject* Build(engine::Scene& scene, std::string name, engine::Vector3 feet,
                                   const StickFigureDef& def = {});

  // The parts' pictures, for a figure of def's proportions (shared by every figure built with it).
  static engine::PictureRef Head(const StickFigureDef& def);
  static engine::PictureRef Torso(const StickFigureDef& def);
  static engine::PictureRef Arm(const StickFigureDef& def);
  static engine::PictureRef Leg(const StickFigureDef& def);
};

}  // namespace content
