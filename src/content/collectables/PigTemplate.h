#pragma once
// The supply pig with the egg on its back, and the pooled halves of a shot egg:
//   Pig            PigController, its run animation; off screen at first
//     Art          the body
//     Leg...       four legs that the run swings
//     Egg          tag "Egg", EggController, a trigger the shots meet; hidden until a run starts
//       Upper      where the dome of a shot egg appears
//       Lower      where its cup appears
//   BrokenUpperEgg / BrokenLowerEgg   BrokenEggController on a body of the drops' layer
//     Art

#include "engine/anim/AnimatorController.h"
#include "engine/render/Picture.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class PigController;

namespace content {

struct BrokenEggDef;
struct PigDef;

// The pig of collectables/companions.json, or of def.
PigController* BuildPig(engine::Scene& scene);
PigController* BuildPig(engine::Scene& scene, const PigDef& def);

// What every copy of one egg half shares.
struct BrokenEggArt {
  engine::PictureRef picture;
  engine::AnimatorControllerRef controller;  // its fade on the ground
};
BrokenEggArt MakeBrokenEggArt(const BrokenEggDef& def, const PigDef& pig);
// One half named after its tag, inactive until spawned by the effect pooler.
engine::GameObject* BuildBrokenEggTemplate(engine::Scene& scene, const BrokenEggDef& def, const PigDef& pig,
                                           int dropLayer, const BrokenEggArt* art = nullptr);

}  // namespace content
