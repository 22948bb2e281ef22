#pragma once
// The drops of the collectable pooler. Each is a falling body on the drops' layer (it lands on the
// ground and nothing else), a pick-up trigger child on the stickman's layer carrying the drop's tag,
// a shadow child that shows on the ground, and its art on a child that an animation spins or bobs:
//   <tag>        tag objectTag, body and landing circle, CoinController / BrainController /
//                CollectableController
//     PickUp     tag objectTag, the trigger the stickman walks into
//     Shadow     hidden until it lands
//     Art        the picture

#include "engine/anim/AnimatorController.h"
#include "engine/render/Picture.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

struct DropDef;

// What every copy of one drop shares.
struct DropArt {
  engine::PictureRef picture;
  engine::PictureRef shadow;
  engine::AnimatorControllerRef controller;  // nullptr when the art keeps still
};
DropArt MakeDropArt(const DropDef& def);

// One drop named after its tag, inactive until spawned by its pool; its art is made from def
// unless given.
engine::GameObject* BuildDropTemplate(engine::Scene& scene, const DropDef& def, int dropLayer,
                                      int pickUpLayer, const DropArt* art = nullptr);

}  // namespace content
