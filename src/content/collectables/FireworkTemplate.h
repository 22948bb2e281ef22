#pragma once
// The stickgirl's firework rocket for the effect pooler, and the look of its bursts:
//   FireworkRocket   FireworkController
//     Art            the rocket, pointing up
//     StarPS         its sparkle trail, flickering

#include "content/templates/EffectTemplate.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/Picture.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

struct FireworkDef;

// What every copy of the rocket shares.
struct FireworkArt {
  engine::PictureRef rocket;
  engine::PictureRef sparkle;
  engine::AnimatorControllerRef flicker;
};
FireworkArt MakeFireworkArt(const FireworkDef& def);
// The rocket named after its tag, inactive until spawned.
engine::GameObject* BuildFireworkTemplate(engine::Scene& scene, const FireworkDef& def,
                                          const FireworkArt* art = nullptr);

// A burst of a firework: rays and stars in the colours of def and a few more, animated as def says.
EffectArt MakeFireworkBurstArt(const EffectDef& def);

}  // namespace content
